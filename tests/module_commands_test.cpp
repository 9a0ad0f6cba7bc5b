/*
 * Checks what the five module buttons pass to the SDK and what the dialog shows afterwards. The
 * tests type into the fields, press a button and compare the transcript that press returns: the
 * call with its arguments, followed by the error message if there is one. Results and the time-out
 * to be read back are set by the test, so no serial line is involved.
 */
#include "dialog_fixture.h"

using ModuleCommands = DialogTest;

namespace {

// The tests build the expected transcript as call, port and address, further_arguments, and
// failure where it applies: "Set(0, 0x1000, 1, 0, 0) [Config WDT error]". Get WDT Status has no
// failure text because it reports in its field.
const struct {
    const char* button;
    std::string call, further_arguments, failure;
} commands[] = {
    {"Config WDT", "Set", ", 1, 0, 0", " [Config WDT error]"},
    {"Get WDT Config", "Get", "", " [Get Module WDT Config error]"},
    {"Reset WDT", "Reset", "", " [Reset Module WDT error]"},
    {"Refresh WDT", "Refresh", "", " [Refresh Module WDT error]"},
    {"Get WDT Status", "Source", "", ""},
};

} // namespace

TEST_F(ModuleCommands, EachGoesToTheOpenPortAndTheMarkedAddress)
{
    // The number is combined with 0x1000 by OR, not by addition: 4096 is 0x1000 already and stays
    // so, and -1 keeps all its bits. Cutting twenty characters to 19 drops the final 5 and leaves
    // 1. A number beyond 32 bits becomes -1 instead of wrapping round to 1.
    const std::pair<const char*, const char*> addresses[] = {
        {"17", "0x1011"},
        {"", "0x1000"},
        {"12abc", "0x100C"},
        {"4096", "0x1000"},
        {"-1", "0xFFFFFFFF"},
        {"00000000000000000015", "0x1001"}, // cut at 19
        {"4294967297", "0xFFFFFFFF"},       // not module 1
    };
    run([&] {
        press("Open COM", 7);
        for (const auto& [typed, marked] : addresses) {
            enter(address_field, typed);
            for (const auto& command : commands) {
                EXPECT_EQ(press(command.button),
                          command.call + "(7, " + marked + command.further_arguments + ")");
                EXPECT_EQ(text_of(address_field), typed);
            }
        }
    });
}

TEST_F(ModuleCommands, OnlyTheLowByteDecidesAndAFailureChangesNothing)
{
    sdk.timeout = 5;
    run([&] {
        for (const auto& command : commands) {
            const std::string call = command.call + "(0, 0x1000" + command.further_arguments + ")";
            enter(data_field, "as typed");
            // All three have a low byte of 0 and so count as failures, though two of them are not
            // zero.
            for (const INT result : {0, 0x100, INT32_MIN})
                EXPECT_EQ(press(command.button, result), call + command.failure);
            // Checked before the successful round, in which Get WDT Config fills this field.
            EXPECT_EQ(text_of(data_field), "as typed");
            // A low byte other than 0 is success, even in a negative result.
            for (const INT result : {1, 0x80, -1})
                EXPECT_EQ(press(command.button, result), call);
            EXPECT_EQ(disabled_buttons(), "");
        }
    });
}

TEST_F(ModuleCommands, ConfigSendsTheDataAsAnIntegerAndLeavesItAsTyped)
{
    // Parsing stops at the point in 2.5. The last text is cut to its first 19 characters, which
    // are all zeros.
    const std::pair<const char*, std::string> rows[] = {
        {"2.5", "2"}, {" -7", "-7"}, {"0000000000000000000123456", "0"}};
    run([&] {
        for (const auto& [typed, sent] : rows) {
            enter(data_field, typed);
            EXPECT_EQ(press("Config WDT"), "Set(0, 0x1000, 1, " + sent + ", 0)");
            EXPECT_EQ(text_of(data_field), typed);
        }
    });
}

TEST_F(ModuleCommands, WhatGetConfigShowsGoesBackUnchanged)
{
    // The time-out is shown unsigned, and parsing keeps the 32 bits: -1 appears as 4294967295 and
    // is sent as -1 again. With no answer the field shows 0.
    const std::pair<std::optional<INT>, const char*> rows[] = {
        {5000, "5000"}, {INT32_MIN, "2147483648"}, {-1, "4294967295"}, {std::nullopt, "0"}};
    run([&] {
        for (const auto& [answer, shown] : rows) {
            sdk.timeout = answer;
            press("Get WDT Config");
            EXPECT_EQ(text_of(data_field), shown);
            EXPECT_EQ(press("Config WDT"),
                      "Set(0, 0x1000, 1, " + std::to_string(answer.value_or(0)) + ", 0)");
        }
    });
}

TEST_F(ModuleCommands, StatusNamesTheLow16BitsAndNeverShowsTheAddress)
{
    // Here 16 bits count, not 8: 0x102 is Unknown (258), although its low byte alone would mean
    // Enable. 0x10000 has only zeros in its low half and reads as Disable.
    const std::pair<INT, const char*> rows[] = {
        {0, "Disable"},           {2, "Enable"},
        {0xFFFF, "CMD Time Out"}, {0x10000, "Disable"},
        {0x7FFF0002, "Enable"},   {-1, "CMD Time Out"},
        {1, "Unknown (1)"},       {0x102, "Unknown (258)"},
        {-2, "Unknown (65534)"},
    };
    run([&] {
        enter(address_field, "1 is the pump's module");
        for (const auto& [source, shown] : rows) {
            EXPECT_EQ(press("Get WDT Status", source), "Source(0, 0x1001)");
            EXPECT_EQ(text_of(status_field), shown);
        }
    });
}
