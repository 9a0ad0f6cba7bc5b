// Message maps: the static tables that bind commands to member functions.
#pragma once

#include <system/Types.h>

class CCmdTarget;

constexpr UINT WM_COMMAND = 0x0111;
constexpr UINT BN_CLICKED = 0;

// The only kind of handler there is: a member function with no arguments and no result.
constexpr UINT PLAIN_HANDLER = 12;

struct AFX_MSGMAP_ENTRY {
    UINT message;
    UINT code;
    UINT firstId;
    UINT lastId;
    UINT kind;
    void (CCmdTarget::*handler)();
};

struct AFX_MSGMAP {
    const AFX_MSGMAP* pBaseMap;
    const AFX_MSGMAP_ENTRY* pEntries; // ends with an entry that is all zero
};

inline constexpr AFX_MSGMAP_ENTRY NO_ENTRIES[] = {{}};

// The entry that binds a click on the control with the given ID to a handler.
template <class Target>
constexpr AFX_MSGMAP_ENTRY OnClick(UINT id, void (Target::*handler)())
{
    return {WM_COMMAND, BN_CLICKED,    id,
            id,         PLAIN_HANDLER, static_cast<void (CCmdTarget::*)()>(handler)};
}

// An object that receives commands. A class with handlers defines a messageMap that refers to its
// base's, and returns it from GetMessageMap().
class CCmdTarget {
public:
    CCmdTarget() = default;
    CCmdTarget(const CCmdTarget&) = delete;
    CCmdTarget& operator=(const CCmdTarget&) = delete;
    virtual ~CCmdTarget() = default;

    // Runs the first handler that matches, in the class's table and then in its bases'.
    void OnCommand(UINT id, UINT code);

protected:
    virtual const AFX_MSGMAP* GetMessageMap() const { return &messageMap; }

    static const AFX_MSGMAP messageMap;
};
