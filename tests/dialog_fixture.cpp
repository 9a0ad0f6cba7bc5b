/*
 * Replaces the SDK with functions that write their calls into one transcript, and drives the real
 * dialog from inside its modal loop. run() queues a script and starts the dialog; the script
 * presses buttons or keys, the dialog calls the SDK functions, and these return the result the
 * test has set. Message boxes are caught by an event filter, which adds their text to the same
 * transcript, so the order of calls and boxes can be checked.
 */
#include "dialog_fixture.h"

#include <framework/WinApp.h>
#include <pacsdk.h>

#include <QMessageBox>
#include <QTest>
#include <QTimer>

RecordingSdk sdk;

namespace {

INT record(const QString& event)
{
    sdk.transcript += (sdk.transcript.empty() ? "" : " ") + event.toStdString();
    return sdk.result;
}

// `rest` brings its own leading comma: handle 7, address 1 and ", 1, 500, 0" give "Set(7, 0x1, 1,
// 500, 0)".
INT record(const char* name, INT handle, INT address, const QString& rest = {})
{
    return record(QString::asprintf("%s(%d, 0x%X%s)", name, handle, address, qPrintable(rest)));
}

} // namespace

INT uart_Open(const char* text)
{
    return record(QString("uart_Open(%1)").arg(text));
}

INT uart_Close(INT handle)
{
    return record(QString("uart_Close(%1)").arg(handle));
}

INT pac_SetModuleWDTConfig(INT handle, INT address, INT enabled, INT timeout, INT options)
{
    return record("Set", handle, address,
                  QString::asprintf(", %d, %d, %d", enabled, timeout, options));
}

INT pac_GetModuleWDTConfig(INT handle, INT address, INT* enabled, INT* timeout, INT* options)
{
    // The dialog must pass in zeros, so that a time-out left unwritten has a known value. The
    // values written are distinct, so that a mix-up shows.
    EXPECT_EQ(std::tuple(*enabled, *timeout, *options), std::tuple(0, 0, 0));
    *enabled = 111;
    *timeout = sdk.timeout.value_or(*timeout);
    *options = 333;
    return record("Get", handle, address);
}

INT pac_ResetModuleWDT(INT handle, INT address)
{
    return record("Reset", handle, address);
}

INT pac_RefreshModuleWDT(INT handle, INT address)
{
    return record("Refresh", handle, address);
}

INT pac_GetModuleLastOutputSource(INT handle, INT address)
{
    return record("Source", handle, address);
}

DialogTest::DialogTest()
{
    // The recorder, the port and the resources are global, so each test puts them back to a known
    // state.
    sdk = {};
    hPort = 0;
    CWinApp::Current()->m_hInstance = GetProgramInstance();
    qApp->installEventFilter(this);
}

INT DialogTest::run(const std::function<void()>& script)
{
    bool ended_by_fixture = false;
    when_shown([&] {
        script();
        // Still visible means that the script did not end the dialog; hiding it afterwards will,
        // and that result of DoModal() is not the dialog's own.
        ended_by_fixture = window->isVisible();
    });
    const INT result = CTolvaneDlg(nullptr).DoModal();
    EXPECT_TRUE(window) << "the dialog was never shown";
    // Lets the check above work for the next run in the same test, and drops the pointer to a
    // dialog that is gone.
    window = nullptr;
    return ended_by_fixture ? still_running : result;
}

void DialogTest::when_shown(const std::function<void()>& script)
{
    // The timer fires once the modal loop handles events, though it is set before the dialog
    // exists. The script is copied because the caller's may be gone by then.
    QTimer::singleShot(0, this, [this, script] {
        window = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        EXPECT_TRUE(QTest::qWaitForWindowActive(window));
        script();
        // Hiding a QDialog ends its modal loop; without this a script that leaves the dialog open
        // would hang the test.
        window->hide();
    });
}

std::string DialogTest::press(const QString& button, INT sdk_result)
{
    sdk.result = sdk_result;
    // Leaves only what this click causes. A message box runs its loop inside the click, so its
    // text is recorded before the return.
    sdk.transcript.clear();
    for (QPushButton* candidate : window->findChildren<QPushButton*>()) {
        if (candidate->text() == button)
            QTest::mouseClick(candidate, Qt::LeftButton);
    }
    return sdk.transcript;
}

void DialogTest::press_key(Qt::Key key)
{
    // Goes to the window and not to a widget, so that Qt itself picks the focused widget or an
    // open list.
    QTest::keyClick(window->windowHandle(), key);
}

std::string DialogTest::disabled_buttons() const
{
    QStringList texts;
    for (const QPushButton* button : window->findChildren<QPushButton*>()) {
        if (!button->isEnabled())
            texts << button->text();
    }
    return texts.join(", ").toStdString();
}

std::string DialogTest::port_names() const
{
    QStringList names;
    for (int i = 0; i < port_list().count(); ++i)
        names << port_list().itemText(i);
    return names.join(" ").toStdString();
}

QWidgetList DialogTest::controls() const
{
    // Direct children only: the line edit inside the port list would shift the places that Field
    // counts.
    return window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
}

QLineEdit& DialogTest::edit(Field field) const
{
    // The reference cast throws if the place holds something other than a line edit.
    return field == port_field ? *port_list().lineEdit()
                               : dynamic_cast<QLineEdit&>(*controls().at(field));
}

// Builds a new set of resources from the program's own, so a second call does not keep the first
// one's change. Empty `data` leaves the chosen resource out.
void DialogTest::replace_resource(ResourceType type, WORD number, std::optional<Bytes> data)
{
    constexpr std::pair<ResourceType, WORD> all[] = {
        {RT_ICON, 1}, {RT_ICON, 2}, {RT_GROUP_ICON, 128}, {RT_DIALOG, 102}, {RT_DLGINIT, 102}};
    resources_.clear();
    for (const auto& key : all) {
        const bool replaced = key == std::pair(type, number);
        const auto bytes =
            replaced ? data : FindResource(GetProgramInstance(), key.first, key.second);
        if (!bytes)
            continue;
        // Eight words, 16 bytes: the size of the data, the size of this header, then type and
        // number, each after 0xFFFF.
        const WORD header[] = {
            static_cast<WORD>(bytes->size()), 0, 16, 0, 0xFFFF, key.first, 0xFFFF, key.second};
        std::copy_n(reinterpret_cast<const BYTE*>(header), 16, std::back_inserter(resources_));
        std::ranges::copy(*bytes, std::back_inserter(resources_));
        // Pads to a multiple of 4, where the next header starts: 21 bytes become 24, and 24 stay
        // 24.
        resources_.resize((resources_.size() + 3) / 4 * 4);
    }
    CWinApp::Current()->m_hInstance = resources_;
}

// Checks, records and dismisses every message box.
bool DialogTest::eventFilter(QObject* object, QEvent* event)
{
    auto* box = qobject_cast<QMessageBox*>(object);
    if (!box || event->type() != QEvent::Show)
        return false;

    // The box is only about to be shown here. The timer waits until its own loop runs, when its
    // window can be checked and accept() can end it.
    QTimer::singleShot(0, box, [this, box] {
        EXPECT_EQ(box->windowTitle().toStdString(), "Tolvane");
        EXPECT_EQ(box->icon(), QMessageBox::NoIcon);
        EXPECT_EQ(box->standardButtons(), QMessageBox::Ok);
        EXPECT_EQ(box->parent(), nullptr);
        EXPECT_EQ(box->windowModality(), Qt::ApplicationModal);
        EXPECT_EQ(box->windowHandle()->transientParent(), window->windowHandle());
        record("[" + box->text() + "]");
        box->accept();
    });
    return false;
}

int main(int argc, char* argv[])
{
    testing::InitGoogleTest(&argc, argv);
    // Must be set before the QApplication is made, which is when Qt chooses its platform.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QApplication toolkit(argc, argv);
    return RUN_ALL_TESTS();
}
