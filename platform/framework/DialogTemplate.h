// A dialog template, read from its resource. Places and sizes are in dialog units.
#pragma once

#include <system/Resource.h>

#include <QRect>
#include <QString>

#include <vector>

enum class ControlClass : WORD {
    BUTTON = 0x0080,
    EDIT = 0x0081,
    STATIC = 0x0082,
    COMBOBOX = 0x0085,
};

struct CControlTemplate {
    DWORD style;
    QRect rect;
    WORD id;
    ControlClass controlClass;
    QString text;
};

struct CDialogTemplate {
    DWORD extendedStyle;
    QRect rect;
    QString caption;
    WORD pointSize;
    std::vector<CControlTemplate> controls;
};

// Gives nothing if the template is missing, is cut short or has a control of another class.
std::optional<CDialogTemplate> LoadDialogTemplate(HINSTANCE hInstance, WORD number);
