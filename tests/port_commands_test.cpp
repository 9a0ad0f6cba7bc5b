/*
 * Checks the two port buttons: the text that Open COM builds from the name and rate fields, and
 * how hPort and the disabled buttons follow the results. The second test plays stories whose steps
 * build on each other, since the handle and the buttons carry over from press to press.
 */
#include "dialog_fixture.h"

using PortCommands = DialogTest;

TEST_F(PortCommands, OpenTextIsTheNameAndTheParsedRate)
{
    // Both fields are cut before use: the twenty characters ending in 96 lose the 6, which leaves
    // a rate of 9. The joined text must fit whole, and nine euro signs with the longest rate take
    // 27 + 12 = 39 bytes in UTF-8.
    const struct {
        const char *name, *port, *baud, *text;
    } rows[] = {
        {"plain", "COM1:", "96", "COM1:,96"},
        {"empty fields", "", "", ",0"},
        {"the rate is parsed", "COM1:", " +384 baud", "COM1:,384"},
        {"the name is cut at 9", "abcdefghij", "1", "abcdefghi,1"},
        {"the rate is cut at 19", "COM1:", "00000000000000000096", "COM1:,9"},
        {"the text is never cut", "abcdefghi", "-2147483648", "abcdefghi,-2147483648"},
        {"nor at three bytes a character", "€€€€€€€€€", "-2147483648", "€€€€€€€€€,-2147483648"},
        {"U+0131 does not become 1", "COMı:", "9600", "COMı:,9600"},
        {"the name is not a format", "%d%n", "1", "%d%n,1"},
    };
    run([&] {
        for (const auto& row : rows) {
            SCOPED_TRACE(row.name);
            enter(port_field, row.port);
            enter(baud_field, row.baud);
            // A failed opening leaves Open COM enabled, so the next row can press it again.
            EXPECT_EQ(press("Open COM", -1),
                      std::string("uart_Open(") + row.text + ") [Open Port Error]");
            EXPECT_EQ(text_of(port_field), row.port);
            EXPECT_EQ(text_of(baud_field), row.baud);
        }
    });
}

TEST_F(PortCommands, ButtonsAndHandleFollowEachOutcome)
{
    const char* start = "";
    const char* open = "Open COM";
    const char* closed = "Close COM, Config WDT";
    struct Step {
        const char* button;
        INT result;
        const char *transcript, *disabled;
        INT handle;
    };
    // Only -1 means that opening failed; -2 is kept as a handle. Closing goes by the low byte, so
    // 0x100 fails and 0xFF succeeds. A successful close sets hPort to -1 only if this dialog had
    // opened the port: the first story keeps its 0. Pressing a disabled button makes no call.
    const std::vector<Step> stories[] = {
        {{"Close COM", 0, "uart_Close(0) [Close Port Error]", start, 0},
         {"Close COM", 1, "uart_Close(0)", closed, 0},
         {"Config WDT", 1, "", closed, 0}},

        {{"Open COM", -1, "uart_Open(,0) [Open Port Error]", start, -1},
         {"Close COM", 1, "uart_Close(-1)", closed, -1}},

        {{"Open COM", 7, "uart_Open(,0)", open, 7},
         {"Open COM", 8, "", open, 7},
         {"Close COM", 0x100, "uart_Close(7) [Close Port Error]", open, 7},
         {"Close COM", 0xFF, "uart_Close(7)", closed, -1},
         {"Reset WDT", 1, "Reset(-1, 0x1000)", closed, -1},
         {"Open COM", -1, "uart_Open(,0) [Open Port Error]", closed, -1},
         {"Open COM", -2, "uart_Open(,0)", open, -2}},

        {{"Open COM", 0, "uart_Open(,0)", open, 0}, // 0 is a handle like any other
         {"Close COM", 1, "uart_Close(0)", closed, -1}},
    };
    for (const auto& story : stories) {
        // hPort outlives the dialog, so each story has to set it back.
        hPort = 0;
        run([&] {
            for (const Step& step : story) {
                SCOPED_TRACE(step.transcript);
                EXPECT_EQ(press(step.button, step.result), step.transcript);
                EXPECT_EQ(disabled_buttons(), step.disabled);
                EXPECT_EQ(hPort, step.handle);
            }
        });
    }
}
