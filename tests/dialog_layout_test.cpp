/*
 * Checks the dialog as Qt lays it out: the kind, text, place and size of its controls, the
 * window's title, font, fixed size and icons, and the state in which the port list starts. Each
 * test hands its checks to run as a lambda, which works on the open window.
 */
#include "dialog_fixture.h"

#include <QScreen>

using DialogLayout = DialogTest;

TEST_F(DialogLayout, ShowsSixteenEnabledControlsInTheirPlacesWithNoTextClipped)
{
    // The order matters: the loop below pairs row i with controls().at(i). Places and sizes are in
    // units of a window 228 wide and 133 high, not in pixels.
    const struct {
        const char *kind, *text;
        int x, y, width, height;
    } rows[] = {
        {"QPushButton", "Open COM", 141, 11, 74, 34},
        {"QPushButton", "Close COM", 141, 49, 74, 34},
        {"QLabel", "COM Port", 10, 12, 32, 8},
        {"QLabel", "Address", 10, 30, 27, 8},
        {"QLabel", "Baud Rate", 10, 48, 34, 8},
        {"QLineEdit", "", 72, 30, 63, 14},
        {"QLineEdit", "", 72, 49, 63, 14},
        {"QPushButton", "Config WDT", 7, 87, 63, 14},
        {"QPushButton", "Get WDT Config", 73, 87, 63, 14},
        {"QPushButton", "Reset WDT", 8, 106, 63, 14},
        {"QPushButton", "Refresh WDT", 73, 106, 63, 14},
        {"QPushButton", "Get WDT Status", 142, 86, 74, 14},
        {"QLineEdit", "", 142, 106, 74, 14},
        {"QComboBox", "", 72, 12, 63, 13}, // closed
        {"QLabel", "Write data ( float )", 10, 67, 61, 8},
        {"QLineEdit", "", 72, 67, 63, 14},
    };
    run([&] {
        // Ends the lambda on a mismatch, since pairing by index would mean nothing after it.
        ASSERT_EQ(controls().size(), std::size(rows));
        // In a window 456 pixels wide, across is 2, so Open COM is expected at x 282 with a width
        // of 148, each within a pixel for rounding.
        const double across = window->width() / 228.0;
        const double down = window->height() / 133.0;
        for (int i = 0; const auto& row : rows) {
            SCOPED_TRACE(i);
            const QWidget& control = *controls().at(i++);
            EXPECT_STREQ(control.metaObject()->className(), row.kind);
            EXPECT_EQ(control.property("text").toString().toStdString(), row.text);
            EXPECT_TRUE(control.isVisible() && control.isEnabled());
            EXPECT_NEAR(control.x(), row.x * across, 1);
            EXPECT_NEAR(control.y(), row.y * down, 1);
            EXPECT_NEAR(control.width(), row.width * across, 1);
            EXPECT_NEAR(control.height(), row.height * down, &control == &port_list() ? 3 : 1);
            EXPECT_LE(control.fontMetrics().horizontalAdvance(row.text), control.width());
        }
    });
}

TEST_F(DialogLayout, IsCentredFixedInSizeAndBearsItsNameAndIcons)
{
    run([&] {
        EXPECT_EQ(window->windowTitle().toStdString(), "Tolvane");
        EXPECT_EQ(window->font().pointSize(), 8);
        EXPECT_EQ(window->minimumSize(), window->maximumSize());
        // Whole-pixel centres may be off by one on either axis, hence the 2.
        const QPoint off = window->geometry().center() - window->screen()->geometry().center();
        EXPECT_LE(off.manhattanLength(), 2);

        // Qt's own reader of icon files is the witness for the pixels.
        for (const int size : {16, 32}) {
            const auto pixels = [size](const QIcon& icon) {
                return icon.pixmap(size).toImage().convertToFormat(QImage::Format_RGB32);
            };
            // Two empty images would compare equal, so the width is checked before the pixels.
            EXPECT_EQ(pixels(window->windowIcon()).width(), size);
            EXPECT_TRUE(pixels(window->windowIcon()) == pixels(QIcon(ICON_FILE)));
        }
    });
}

TEST_F(DialogLayout, PortListOffersSixPortsAndSelectsNone)
{
    run([&] {
        EXPECT_EQ(port_names(), "COM0: COM1: COM2: COM3: COM4: COM5:");
        EXPECT_EQ(port_list().currentIndex(), -1);
        EXPECT_EQ(text_of(port_field), "");
    });
}
