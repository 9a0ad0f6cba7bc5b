/*
 * Checks what the keyboard does in the dialog, with keys sent to its window from scripts inside
 * run(). The result tells how the dialog ended: 1 for OK, 2 for Cancel, and still_running if the
 * keys left it open. The transcript shows whether a key also pressed a button that calls the SDK.
 */
#include "dialog_fixture.h"

#include <QAbstractItemView>
#include <QClipboard>
#include <QTest>

using DialogKeys = DialogTest;

TEST_F(DialogKeys, EnterInAFieldIsOkAndEscAndTheCloseButtonAreCancel)
{
    const auto key_in = [this](Field field, Qt::Key key) {
        return run([&] {
            edit(field).setFocus();
            press_key(key);
        });
    };
    EXPECT_EQ(key_in(address_field, Qt::Key_Return), 1);
    EXPECT_EQ(key_in(port_field, Qt::Key_Enter), 1);
    EXPECT_EQ(key_in(data_field, Qt::Key_Escape), 2);
    EXPECT_EQ(key_in(port_field, Qt::Key_Escape), 2);
    EXPECT_EQ(run([&] { window->windowHandle()->close(); }), 2);
    // Covers all five dialogs above, as nothing clears the transcript between them.
    EXPECT_EQ(sdk.transcript, "");
}

TEST_F(DialogKeys, EnterPressesTheFocusedButtonOnceHoweverLongItIsHeld)
{
    const INT result = run([&] {
        // No focus is set first, so this also shows that a new dialog starts on the button that
        // opens the port.
        press_key(Qt::Key_Return);
        for (int repeat = 0; repeat < 3; ++repeat) {
            // The last argument marks the event as an automatic repeat, which press_key() cannot
            // do.
            QKeyEvent held(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r", true);
            QApplication::sendEvent(window->focusWidget(), &held);
        }
    });
    EXPECT_EQ(result, still_running);
    EXPECT_EQ(sdk.transcript, "uart_Open(,0)");
}

TEST_F(DialogKeys, TabFollowsTheTemplateAndSkipsTheLabels)
{
    run([&] {
        // Places in controls(). The gaps, 2 to 4 and 14, are the labels, and the final 0 shows
        // that Tab wraps round.
        for (const int place : {0, 1, 5, 6, 7, 8, 9, 10, 11, 12, 13, 15, 0}) {
            EXPECT_EQ(controls().indexOf(QApplication::focusWidget()), place);
            press_key(Qt::Key_Tab);
        }
    });
}

TEST_F(DialogKeys, EnterAndEscActOnADroppedListAlone)
{
    const struct {
        std::vector<Qt::Key> keys;
        const char* chosen;
    } rows[] = {
        {{Qt::Key_End, Qt::Key_Return}, "COM5:"},
        {{Qt::Key_End, Qt::Key_Escape}, ""},
    };
    for (const auto& row : rows) {
        const INT result = run([&] {
            port_list().setFocus();
            press_key(Qt::Key_F4);
            EXPECT_TRUE(port_list().view()->isVisible());
            for (const Qt::Key key : row.keys)
                press_key(key);
            EXPECT_FALSE(port_list().view()->isVisible());
            EXPECT_EQ(text_of(port_field), row.chosen);
        });
        // Neither Return nor Esc may reach the dialog while the list is open, or the result would
        // be 1 or 2.
        EXPECT_EQ(result, still_running);
    }
}

TEST_F(DialogKeys, TypedPortNameIsNotCompletedCorrectedOrListed)
{
    // In turn: the start of a listed name, a listed name in the wrong case, and a name that is not
    // in the list.
    for (const char* typed : {"COM", "com1:", "COM42:"}) {
        run([&] {
            port_list().setFocus();
            QTest::keyClicks(&port_list(), typed);
            // Return is when an editable QComboBox would by default add the typed text to its
            // list.
            press_key(Qt::Key_Return);
            EXPECT_EQ(text_of(port_field), typed);
            EXPECT_EQ(port_list().count(), 6);
        });
    }
}

TEST_F(DialogKeys, PortListStopsAtItsWidthAndTheFieldsDoNot)
{
    const QString many(60, '8');
    run([&] {
        QTest::keyClicks(&edit(address_field), many);
        EXPECT_EQ(text_of(address_field), many.toStdString());

        QLineEdit& field = edit(port_field);
        QTest::keyClicks(&field, many);
        const std::string full = text_of(port_field);
        EXPECT_GE(full.size(), 9);
        // The limit is the visible width, not a number of characters, so the exact length depends
        // on the font.
        EXPECT_LE(field.fontMetrics().horizontalAdvance(field.text()), field.width());

        // A full field must also refuse a character typed at its start, and not push out the last
        // one.
        field.home(false);
        QTest::keyClicks(&field, "7");
        EXPECT_EQ(text_of(port_field), full);

        // Pasting 60000 digits over the whole text must be cut to the same length as typing.
        QApplication::clipboard()->setText(many.repeated(1000));
        field.selectAll();
        field.paste();
        EXPECT_EQ(text_of(port_field), full);
    });
}
