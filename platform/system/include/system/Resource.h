// The program's compiled-in resources. They belong to the executable and last as long as the
// process; everything here is a view of them.
#pragma once

#include <system/Types.h>

#include <optional>
#include <string>

// A program instance is known by its resources: the contents of a .res file.
using HINSTANCE = Bytes;

enum ResourceType : WORD {
    RT_ICON = 3,
    RT_DIALOG = 5,
    RT_GROUP_ICON = 14,
    RT_DLGINIT = 240,
};

// Defined in the program, by target_resource_script() in its build.
HINSTANCE GetProgramInstance();

// The data of a resource in whichever language it has, or nothing if it is missing or cut short.
std::optional<Bytes> FindResource(HINSTANCE hInstance, ResourceType type, WORD number);

// Reads little-endian fields in sequence. A read past the end yields zero or nothing and marks the
// reader as failed for good, so that a caller can read a whole record and check once.
class CResourceReader {
public:
    explicit CResourceReader(Bytes data) : m_data(data) {}

    Bytes Take(std::size_t count);
    WORD Word();
    DWORD Dword();
    std::u16string Text();

    // Reads a field that holds either a number or a name. A name gives nothing.
    std::optional<WORD> Ordinal();

    // Skips to the next multiple of 4 bytes.
    void Align();

    bool Failed() const { return m_failed; }

private:
    Bytes m_data;
    std::size_t m_position = 0;
    bool m_failed = false;
};
