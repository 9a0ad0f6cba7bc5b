// The four classes of control, as ordinary Qt widgets.
#pragma once

#include <framework/CmdTarget.h>

#include "DialogTemplate.h"

#include <QLineEdit>

#include <memory>

class CDialogWidget;

constexpr UINT CB_ADDSTRING = 0x0143;
constexpr UINT LB_ADDSTRING = 0x0180;

// Creates a child of the dialog. A button sends its clicks to the target, which must outlive it.
std::unique_ptr<QWidget> CreateControl(const CControlTemplate& control, CDialogWidget& dialog,
                                       CCmdTarget& target);

// Either of the two Enter keys.
bool IsEnter(const QKeyEvent& event);

// An edit field itself, the text field of a combo box, and otherwise null.
QLineEdit* TextFieldOf(QWidget* pControl);

// Adds an item to a combo box, by CB_ADDSTRING, and returns its index. Any other control or message
// is refused with -1: there are no list boxes to answer LB_ADDSTRING.
int AddString(QWidget* pControl, UINT message, const QString& item);
