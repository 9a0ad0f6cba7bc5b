#include "DialogWidget.h"

#include <framework/Dialog.h>
#include <system/Styles.h>

#include "Controls.h"

#include <QKeyEvent>
#include <QPushButton>

CDialogWidget::CDialogWidget(const CDialogTemplate& layout, QWidget* pParent, CCmdTarget& target)
    : QDialog(pParent), m_target(target)
{
    // Task bars tend to list plain windows only.
    const Qt::WindowType type = layout.extendedStyle & WS_EX_APPWINDOW ? Qt::Window : Qt::Dialog;
    setWindowFlags(type | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setWindowTitle(layout.caption);
    setFont(QFont(QStringLiteral("Sans Serif"), layout.pointSize));
    setFixedSize(ToPixels(layout.rect, fontMetrics()).size());
}

// Qt would mark the focus only after the first Tab, but Enter acts on it from the start.
void CDialogWidget::showEvent(QShowEvent* pEvent)
{
    QDialog::showEvent(pEvent);
    setAttribute(Qt::WA_KeyboardFocusChange);
}

void CDialogWidget::keyPressEvent(QKeyEvent* pEvent)
{
    // A held key would act on whatever its first press left in focus, and soon end the dialog.
    if (pEvent->isAutoRepeat())
        return;

    if (!IsEnter(*pEvent))
        QDialog::keyPressEvent(pEvent);
    else if (auto* pButton = qobject_cast<QPushButton*>(focusWidget()))
        pButton->click();
    else
        m_target.OnCommand(IDOK, BN_CLICKED);
}

// QDialog calls this for Esc and for the close button.
void CDialogWidget::reject()
{
    m_target.OnCommand(IDCANCEL, BN_CLICKED);
}
