#include "DialogWidget.h"

#include <framework/Dialog.h>
#include <system/Styles.h>

#include "Controls.h"

#include <QKeyEvent>
#include <QPushButton>

#include <cmath>

namespace {

// A dialog unit is a quarter of the font's average character width and an eighth of its height.
QSizeF DialogUnitOf(const QFontMetrics& font)
{
    // Averaged over the letters. The figure that a font declares for itself clips the labels.
    const auto letters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    const double averageWidth =
        font.horizontalAdvance(letters) / static_cast<double>(letters.size());
    return {std::ceil(averageWidth) / 4, font.height() / 8.0};
}

} // namespace

CDialogWidget::CDialogWidget(const CDialogTemplate& layout, QWidget* pParent, CCmdTarget& target)
    : QDialog(pParent), m_target(target)
{
    // Task bars tend to list plain windows only.
    const Qt::WindowType type = layout.extendedStyle & WS_EX_APPWINDOW ? Qt::Window : Qt::Dialog;
    setWindowFlags(type | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setWindowTitle(layout.caption);
    setFont(QFont(QStringLiteral("Sans Serif"), layout.pointSize));
    m_unit = DialogUnitOf(fontMetrics());
    setFixedSize(ToPixels(layout.rect).size());
}

QRect CDialogWidget::ToPixels(const QRect& units) const
{
    return {qRound(units.x() * m_unit.width()), qRound(units.y() * m_unit.height()),
            qRound(units.width() * m_unit.width()), qRound(units.height() * m_unit.height())};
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
