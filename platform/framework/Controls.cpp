#include "Controls.h"

#include <system/Styles.h>

#include "DialogWidget.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QValidator>

#include <algorithm>

namespace {

// Keeps a field's text within its width, by dropping as much as need be of what was just entered.
class CWidthLimit : public QValidator {
public:
    explicit CWidthLimit(QLineEdit& field) : QValidator(&field), m_field(field) {}

    State validate(QString& text, int& cursor) const override
    {
        constexpr int MARGINS = 5; // a QLineEdit keeps 2 pixels on each side, and 1 for the cursor
        const int room = m_field.width() - MARGINS;

        // A character takes a pixel at least, so there is no need to measure all of a long paste.
        while (cursor > 0 &&
               (text.size() > room || m_field.fontMetrics().horizontalAdvance(text) > room)) {
            const int units = cursor > 1 && text.at(cursor - 1).isLowSurrogate() ? 2 : 1;
            cursor -= units;
            text.remove(cursor, units);
        }
        return Acceptable;
    }

private:
    const QLineEdit& m_field;
};

// Its text is only ever what the operator typed or chose, and typing never changes its list.
class CComboBox : public QComboBox {
public:
    CComboBox(DWORD style, QWidget* pDialog) : QComboBox(pDialog), m_sorted(style & CBS_SORT)
    {
        setEditable(true);
        setCompleter(nullptr);
        setInsertPolicy(NoInsert);
        if (!(style & CBS_AUTOHSCROLL))
            setValidator(new CWidthLimit(*lineEdit()));
        view()->installEventFilter(this);
    }

    // The template's height covers the closed box and its dropped list together.
    void Place(QRect rect)
    {
        const int closedHeight = sizeHint().height();
        setMaxVisibleItems(std::max(1, (rect.height() - closedHeight) / fontMetrics().height()));
        rect.setHeight(closedHeight);
        setGeometry(rect);
    }

    int Add(const QString& item)
    {
        int index = count();
        while (m_sorted && index > 0 && item.compare(itemText(index - 1), Qt::CaseInsensitive) < 0)
            --index;
        insertItem(index, item);
        if (count() == 1)
            setCurrentIndex(-1); // Qt selects the first item that a list gets
        return index;
    }

private:
    // Qt closes the dropped list as soon as Enter or Esc is offered as a shortcut, and the key
    // press that follows can then reach the dialog and end it. So the list closes on the press
    // itself.
    bool eventFilter(QObject* /*pList*/, QEvent* pEvent) override
    {
        const auto* pKey = dynamic_cast<QKeyEvent*>(pEvent);
        if (!pKey || (!IsEnter(*pKey) && pKey->key() != Qt::Key_Escape))
            return false;
        if (pEvent->type() == QEvent::KeyPress) {
            if (IsEnter(*pKey) && view()->currentIndex().isValid())
                setCurrentIndex(view()->currentIndex().row());
            hidePopup();
        }
        pEvent->accept();
        return true;
    }

    bool m_sorted;
};

std::unique_ptr<QWidget> CreateWidget(const CControlTemplate& control, QWidget* pDialog,
                                      CCmdTarget& target)
{
    switch (control.controlClass) {
    case ControlClass::BUTTON: {
        auto pButton = std::make_unique<QPushButton>(control.text, pDialog);
        pButton->setAutoDefault(false); // or Enter in a field would press the first button
        QObject::connect(pButton.get(), &QPushButton::clicked,
                         [&target, id = control.id] { target.OnCommand(id, BN_CLICKED); });
        return pButton;
    }
    case ControlClass::EDIT:
        return std::make_unique<QLineEdit>(control.text, pDialog);
    case ControlClass::COMBOBOX:
        return std::make_unique<CComboBox>(control.style, pDialog);
    case ControlClass::STATIC:
        break;
    }
    return std::make_unique<QLabel>(control.text, pDialog);
}

} // namespace

std::unique_ptr<QWidget> CreateControl(const CControlTemplate& control, CDialogWidget& dialog,
                                       CCmdTarget& target)
{
    auto pWidget = CreateWidget(control, &dialog, target);
    const QRect rect = dialog.ToPixels(control.rect);
    if (auto* pComboBox = dynamic_cast<CComboBox*>(pWidget.get()))
        pComboBox->Place(rect);
    else
        pWidget->setGeometry(rect);
    pWidget->setFocusPolicy(control.style & WS_TABSTOP ? Qt::StrongFocus : Qt::NoFocus);
    return pWidget;
}

bool IsEnter(const QKeyEvent& event)
{
    return event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
}

QLineEdit* TextFieldOf(QWidget* pControl)
{
    const auto* pComboBox = qobject_cast<QComboBox*>(pControl);
    return pComboBox ? pComboBox->lineEdit() : qobject_cast<QLineEdit*>(pControl);
}

int AddString(QWidget* pControl, UINT message, const QString& item)
{
    auto* pComboBox = dynamic_cast<CComboBox*>(pControl);
    return pComboBox && message == CB_ADDSTRING ? pComboBox->Add(item) : -1;
}
