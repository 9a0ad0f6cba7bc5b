// Runs the real dialog, off screen, over an SDK that only records its calls.
#pragma once

#include <TolvaneDlg.h>
#include <system/Resource.h>

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

#include <functional>

// The fields, by their place in the template.
enum Field {
    address_field = 5,
    baud_field = 6,
    status_field = 12,
    port_field = 13,
    data_field = 15
};

struct RecordingSdk {
    INT result = 1;             // of every call
    std::optional<INT> timeout; // what the configuration query writes, if anything

    // The calls and the message boxes, in order, as in: uart_Close(7) [Close Port Error]
    std::string transcript;
};

extern RecordingSdk sdk;

class DialogTest : public testing::Test, private QObject {
protected:
    DialogTest();

    // Runs a new dialog, and the script inside its modal loop. Returns the dialog's result, which
    // is `still_running` if the script did not end it.
    INT run(const std::function<void()>& script);
    static constexpr INT still_running = 0;

    // Runs the script in the modal loop of the next dialog, whoever starts that.
    void when_shown(const std::function<void()>& script);

    // Clicks the button, dismisses any message box, and returns the transcript of that click.
    std::string press(const QString& button, INT sdk_result = 1);

    // Sends a key to the dialog's window, as the window system would.
    void press_key(Qt::Key key);

    void enter(Field field, const QString& text) { edit(field).setText(text); }
    std::string text_of(Field field) const { return edit(field).text().toStdString(); }
    std::string disabled_buttons() const;
    std::string port_names() const;

    QWidgetList controls() const;
    QLineEdit& edit(Field field) const;
    QComboBox& port_list() const { return *window->findChild<QComboBox*>(); }

    // Gives the program other data for one of its resources, or takes that resource away.
    void replace_resource(ResourceType type, WORD number, std::optional<Bytes> data);

    QDialog* window = nullptr;

private:
    bool eventFilter(QObject* object, QEvent* event) override;

    std::vector<BYTE> resources_;
};
