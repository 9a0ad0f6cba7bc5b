/*
 * Decodes a binary dialog template into plain structures for the code that builds the widgets. The
 * reader moves through the data field by field, so even values that are not kept must be read, and
 * in their stored order.
 */
#include "DialogTemplate.h"

#include <system/Styles.h>

namespace {

QRect ReadRect(CResourceReader& reader)
{
    // Coordinates are signed 16-bit values: 0xFFFF must become -1, not 65535.
    const auto next = [&] { return static_cast<std::int16_t>(reader.Word()); };
    return {next(), next(), next(), next()}; // braces evaluate from left to right
}

std::optional<CControlTemplate> ReadControl(CResourceReader& reader)
{
    CControlTemplate control{};
    reader.Align();
    control.style = reader.Dword();
    reader.Dword(); // extended style
    control.rect = ReadRect(reader);
    control.id = reader.Word();
    // A class without an ordinal becomes 0, which matches none of the cases below, so the control
    // is refused.
    control.controlClass = ControlClass{reader.Ordinal().value_or(0)};
    control.text = QString::fromStdU16String(reader.Text());
    reader.Take(reader.Word()); // creation data

    switch (control.controlClass) {
    case ControlClass::BUTTON:
    case ControlClass::EDIT:
    case ControlClass::STATIC:
    case ControlClass::COMBOBOX:
        return control;
    }
    return std::nullopt;
}

} // namespace

std::optional<CDialogTemplate> LoadDialogTemplate(HINSTANCE hInstance, WORD number)
{
    CResourceReader reader(FindResource(hInstance, RT_DIALOG, number).value_or(Bytes()));
    CDialogTemplate layout{};
    const DWORD style = reader.Dword();
    layout.extendedStyle = reader.Dword();
    const WORD controlCount = reader.Word();
    layout.rect = ReadRect(reader);
    reader.Ordinal(); // menu
    reader.Ordinal(); // window class
    layout.caption = QString::fromStdU16String(reader.Text());
    // Size and face are present only with this style; otherwise pointSize stays 0.
    if (style & DS_SETFONT) {
        layout.pointSize = reader.Word();
        reader.Text(); // the face, for which the default sans stands in
    }

    while (layout.controls.size() < controlCount) {
        const auto control = ReadControl(reader);
        if (!control)
            return std::nullopt;
        layout.controls.push_back(*control);
    }
    // Checked once for all the reads above, so a truncated template is never returned half filled.
    if (reader.Failed())
        return std::nullopt;
    return layout;
}
