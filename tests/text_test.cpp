/*
 * Checks how text is read as an integer, including overflow, and how FormatText behaves at the
 * edge of its buffer and with arguments that do not match the format.
 */
#include <system/Text.h>

#include <gtest/gtest.h>

TEST(Text, ConvertsToAnInteger)
{
    // Values up to 4294967295 keep their 32 bits, so 2147483648 becomes INT32_MIN; larger ones
    // give -1.
    const struct {
        const char* name;
        LPCWSTR text;
        INT value;
    } rows[] = {
        {"empty", u"", 0},
        {"blanks and a sign", u" \t+384", 384},
        {"negative", u"-96", -96},
        {"two signs", u"+-1", 0},
        {"a blank after the sign", u"- 1", 0},
        {"not hexadecimal", u"0x25", 0},
        {"not octal", u"010", 10},
        {"digits up to another character", u"12 3", 12},
        {"another script's digits", u"\u0661", 0},
        {"unsigned keeps its bits", u"2147483648", INT32_MIN},
        {"too large", u"4294967297", -1},
        {"too large for 64 bits", u"18446744073709551617", -1},
        {"too small", u"-4294967295", INT32_MIN},
    };
    for (const auto& row : rows)
        EXPECT_EQ(TextToInt(row.text), row.value) << row.name;
}

TEST(Text, IsPrintedWholeOrNotAtAll)
{
    // Exactly enough: two bytes for é, three for ",-1" and one for the end. With -12 it would take
    // seven.
    char narrow[6];
    EXPECT_TRUE(FormatText(narrow, "%ls,%d", {u"é", -1}));
    EXPECT_STREQ(narrow, "é,-1");
    EXPECT_FALSE(FormatText(narrow, "%ls,%d", {u"é", -12}));
    EXPECT_STREQ(narrow, "");

    WCHAR wide[4];
    EXPECT_TRUE(FormatText(wide, u"%u", {999U}));
    EXPECT_EQ(std::u16string(wide), u"999");
    EXPECT_FALSE(FormatText(wide, u"%u", {1000U}));
    EXPECT_EQ(std::u16string(wide), u"");

    // A number for %ls, too few arguments and too many all fail.
    EXPECT_FALSE(FormatText(wide, u"%ls", {1}));
    EXPECT_FALSE(FormatText(wide, u"%d"));
    EXPECT_FALSE(FormatText(wide, u"a", {1}));
}
