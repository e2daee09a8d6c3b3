/*
 * Checks the conversions between numbers and their decimal, hex and binary texts against fixed
 * expected strings; the tests share no state.
 */
#include "conversions.h"

#include <gtest/gtest.h>

using namespace olv;

TEST(ZeroPad, PadsInFrontAndNeverCuts)
{
    // The width is a minimum: 1FF gains one zero, twelve digits stay twelve at width 8, and a
    // width of zero or less adds nothing.
    const struct {
        const char* text;
        int width;
        const char* expected;
    } cases[] = {
        {"FF", 4, "00FF"},     {"", 4, "0000"},          {"1FF", 4, "01FF"},
        {"12345", 4, "12345"}, {"ff", 4, "00ff"},        {"ABC", 0, "ABC"},
        {"ABC", -3, "ABC"},    {"11111", 8, "00011111"}, {"000111111111", 8, "000111111111"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ZeroPad(QString::fromLatin1(c.text), c.width), QString::fromLatin1(c.expected))
            << c.text << " to " << c.width;
}

TEST(TrimStr, DecimalWithoutBlank)
{
    EXPECT_EQ(TrimStr(0), "0");
    EXPECT_EQ(TrimStr(255), "255");
    EXPECT_EQ(TrimStr(65535), "65535");
    EXPECT_EQ(TrimStr(-5), "-5");
    EXPECT_EQ(TrimStr(-32768), "-32768");
    EXPECT_EQ(TrimStr(2147483647), "2147483647");
}

TEST(Hex2Bin, FourDigitsPerHexDigitOtherCharactersSkipped)
{
    // Leading zeros stay, so the length is four times the count of hex digits: 100 gives twelve,
    // and G1 gives just the four for 1.
    const struct {
        const char* text;
        const char* expected;
    } cases[] = {
        {"1F", "00011111"}, {"1f", "00011111"}, {"FF", "11111111"}, {"100", "000100000000"}, {"0", "0000"},
        {"", ""},           {"G1", "0001"},     {"-A", "1010"},     {"9aB", "100110101011"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Hex2Bin(QString::fromLatin1(c.text)), QString::fromLatin1(c.expected)) << c.text;
}

TEST(Hex16, TwosComplementForNegatives)
{
    EXPECT_EQ(Hex16(0), "0");
    EXPECT_EQ(Hex16(0x1FF), "1FF");
    // Negative values wrap to 16 bits: 65536 - 1 is FFFF, not eight digits.
    EXPECT_EQ(Hex16(-1), "FFFF");
    EXPECT_EQ(Hex16(-32768), "8000");
    EXPECT_EQ(HexText4(255), "00FF");
    EXPECT_EQ(HexText4(-1), "FFFF");
}
