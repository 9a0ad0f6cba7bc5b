#pragma once

#include <framework/CmdTarget.h>

#include "DialogTemplate.h"

#include <QDialog>

// A dialog's top-level widget. It never ends itself: it turns Enter, Esc and the close button into
// commands for the target, which must outlive it.
class CDialogWidget : public QDialog {
public:
    CDialogWidget(const CDialogTemplate& layout, QWidget* pParent, CCmdTarget& target);

    QRect ToPixels(const QRect& units) const;
    void FocusFirstTabStop() { focusNextChild(); }

protected:
    void showEvent(QShowEvent* pEvent) override;
    void keyPressEvent(QKeyEvent* pEvent) override;
    void reject() override;

private:
    CCmdTarget& m_target;
    QSizeF m_unit; // one dialog unit, in pixels
};
