#pragma once

#include <framework/Wnd.h>

#include <optional>

constexpr INT IDOK = 1;
constexpr INT IDCANCEL = 2;

// A modal dialog, built from a template among the program's resources.
//
// A push button sends the command with its own ID. Enter presses the focused push button and
// anywhere else sends IDOK; Esc and the window's close button send IDCANCEL.
class CDialog : public CWnd {
public:
    CDialog(WORD templateNumber, CWnd* pParentWnd);

    // Creates the window, runs it until EndDialog(), destroys it and returns the result: IDOK,
    // IDCANCEL, or -1 if the template is missing or damaged or the initialisation fails.
    virtual INT DoModal();

protected:
    const AFX_MSGMAP* GetMessageMap() const override { return &messageMap; }

    // WM_INITDIALOG: the controls exist and the window is not yet shown. The result says whether
    // the first tab stop is to get the focus.
    virtual bool OnInitDialog();

    virtual void OnOK();
    virtual void OnCancel();
    void EndDialog(INT result);

    static const AFX_MSGMAP messageMap;

    CWnd* m_pParentWnd;

private:
    static const AFX_MSGMAP_ENTRY messageEntries[];

    WORD m_templateNumber;
    std::optional<INT> m_result;
};
