// The character table as data: conversions and the count of substitutes.
#include "char_table.h"

#include <gtest/gtest.h>

using namespace olv;

TEST(CharTable, ConversionsCountTheirSubstitutes)
{
    // A blank's own code is FA too, so only the count tells a substituted "0" from a real blank.
    const struct {
        const char16_t* text;
        const char* codes;
        int substituted;
    } toCodes[] = {
        {u"ab", "2425", 0},       {u"Z#1 ", "23FE01FA", 0},
        {u"0", "FA", 1},          {u"a\U0001F600b", "24FA25", 1},  // one character of two units, one substitute
        {u"\t\r\n", "FAFAFA", 3}, {u"", "", 0},
    };
    for (const auto& c : toCodes) {
        // Starting at -1 makes a conversion that leaves the count unset fail, even where 0 is
        // expected.
        int substituted = -1;
        EXPECT_EQ(CodesOfText(QString::fromUtf16(c.text), &substituted), QLatin1String(c.codes)) << c.codes;
        EXPECT_EQ(substituted, c.substituted) << c.codes;
    }

    const struct {
        const char* codes;
        const char* text;
        // "ZZ00FF" is three pairs without a character; in "FE1" the odd last digit is dropped and
        // not counted.
        int substituted;
    } toText[] = {{"2425", "ab", 0}, {"0b3d", "Bz", 0}, {"ZZ00FF", "???", 3}, {"FE1", "#", 0}};
    for (const auto& c : toText) {
        int substituted = -1;
        EXPECT_EQ(TextOfCodes(QLatin1String(c.codes), &substituted), QLatin1String(c.text)) << c.codes;
        EXPECT_EQ(substituted, c.substituted) << c.codes;
    }
}

TEST(CharTable, EveryCodeOfTheTableComesBack)
{
    int named = 0;
    for (int code = -1; code <= 0x100; ++code) {
        const char16_t c = CodeCharacter(code);
        if (c == u'\0')
            continue;
        ++named;
        EXPECT_EQ(CharacterCode(c), code) << code;
    }
    // The loop skips codes without a character, so only this total shows a lost one.
    EXPECT_EQ(named, 63);
    EXPECT_EQ(CharacterCode(U'0'), -1);
    // The substitute "?" has no code itself, so substituted text cannot give its old codes back.
    EXPECT_EQ(CharacterCode(U'?'), -1);
}
