/*
 * Checks three lists of 256 texts, one for each value of a byte, and the functions that give the
 * text of a single id. The first test holds lists and functions together at every position, so the
 * later ones can use whichever is handier. PositionsOf and Range give sets of ids, and IsDefault
 * tells filler texts from real ones, so that a test can state exactly which ids share a text or
 * have one of their own.
 */
#include "description_lists.h"

#include <gtest/gtest.h>

#include <set>

using namespace olv;

namespace {

// Compares the whole text, so "Nothing" does not find "Nothing?" and "Effect 6" does not find
// "Effect 60".
std::set<int> PositionsOf(const QStringList& list, const QString& text)
{
    std::set<int> positions;
    for (int p = 0; p < list.size(); ++p)
        if (list[p] == text)
            positions.insert(p);
    return positions;
}

// Both ends belong to the range: Range(0x1C, 0x1F) gives four ids. With first above last the set
// is empty.
std::set<int> Range(int first, int last)
{
    std::set<int> ids;
    for (int id = first; id <= last; ++id)
        ids.insert(id);
    return ids;
}

bool IsDefault(const QString& text)
{
    return text.startsWith(QLatin1String("???? ["));
}

}  // namespace

TEST(DescriptionLists, ListsHoldTheTextOfEveryByteValue)
{
    const struct {
        const char* name;
        const QStringList& list;
        QString (*text)(int);
        const char* first;
        const char* last;
    } cases[] = {
        {"effect area", EffectAreaList(), EffectAreaText, "Affects one unit", "Effect 256"},
        {"formula", FormulaList(), FormulaText, "???? [0]", "???? [FF]"},
        {"add status", StatusList(), StatusText, "Nothing", "???? [FF]"},
    };
    for (const auto& c : cases) {
        // The size has to hold before the loop below reads positions up to 255, so a wrong size
        // ends the test here.
        ASSERT_EQ(c.list.size(), 256) << c.name;
        EXPECT_EQ(c.list.first(), QLatin1String(c.first)) << c.name;
        EXPECT_EQ(c.list.last(), QLatin1String(c.last)) << c.name;
        for (int p = 0; p < 256; ++p) {
            ASSERT_EQ(c.list[p], c.text(p)) << c.name << " " << p;
            // No description starts or ends with a blank.
            EXPECT_EQ(c.list[p], c.list[p].trimmed()) << c.name << " " << p;
        }
    }
}

// The two named areas keep their own number; all others read id + 1, so
// 5 and 8 stand twice and 6 and 9 nowhere.
TEST(DescriptionLists, EffectAreaNumbers)
{
    const char* const expected[] = {
        "Affects one unit", "Effect 2",  "Effect 3",
        "Effect 4",         "Effect 5",  "Effect 5 (Holy Explosion)",
        "Effect 7",         "Effect 8",  "Effect 8 (Earth Slash)",
        "Effect 10",        "Effect 11",
    };
    for (int id = 0; id < static_cast<int>(std::size(expected)); ++id)
        EXPECT_EQ(EffectAreaText(id), QLatin1String(expected[id])) << id;
    // The number in these texts is decimal, while the default texts of the other two lists show
    // the id in hex.
    EXPECT_EQ(EffectAreaText(99), "Effect 100");
    EXPECT_TRUE(PositionsOf(EffectAreaList(), "Effect 6").empty());
    EXPECT_TRUE(PositionsOf(EffectAreaList(), "Effect 9").empty());
}

TEST(DescriptionLists, DefaultTextIsTheHexIdWithoutLeadingZeros)
{
    const struct {
        QString (*text)(int);
        int id;
        const char* expected;
    } cases[] = {
        {FormulaText, 0x00, "???? [0]"},  {FormulaText, 0x02, "???? [2]"},  {FormulaText, 0x07, "???? [7]"},
        {FormulaText, 0x64, "???? [64]"}, {FormulaText, 0xFF, "???? [FF]"}, {FormulaText, 0x100, "???? [100]"},
        {StatusText, 0x7A, "???? [7A]"},  {StatusText, 0xFF, "???? [FF]"},
    };
    // The cases include 0x100, one past the end of the lists: the function must still give its
    // default text there, with three digits.
    for (const auto& c : cases)
        EXPECT_EQ(c.text(c.id), QLatin1String(c.expected)) << c.id;

    // Which ids have a text of their own, and how many different texts.
    const struct {
        const char* name;
        const QStringList& list;
        std::set<int> own;
        std::size_t different;
    } lists[] = {
        {"formula", FormulaList(),
         [] {
             // insert does not return the set, so a lambda called on the spot builds 08 to 63 plus
             // the single id 01.
             auto s = Range(0x08, 0x63);
             s.insert(0x01);
             return s;
         }(),
         89},
        {"add status", StatusList(), Range(0x00, 0x79), 105},
    };
    for (const auto& l : lists) {
        std::set<int> own;
        std::set<QString> texts;
        for (int p = 0; p < 256; ++p)
            if (!IsDefault(l.list[p])) {
                own.insert(p);
                texts.insert(l.list[p]);
            }
        EXPECT_EQ(own, l.own) << l.name;
        // Formula: 01 and 08 to 63 are 93 ids; "No effect" stands four times and "Success% = MA +
        // K" twice, which leaves 93 - 3 - 1 = 89 texts. Add status: 00 to 79 are 122 ids, 17 of
        // which repeat another id's text, which leaves 105.
        EXPECT_EQ(texts.size(), l.different) << l.name;
    }
}

TEST(DescriptionLists, FormulaTexts)
{
    const struct {
        int id;
        const char* text;
    } cases[] = {
        {0x01, "HP Damage = PA * [PA * (Br/100)] (MOD 2, may critical)"},
        {0x0B, "Success% = [CFa/100 * TFa/100 * (MA + K)] (MOD 6, ignores Shell and Magic DefendUP)"},
        {0x1C, "{SING} Success% = K (MOD 0)"},
        {0x1F,
         "HP Damage = [(1 - CFa/100) * (1 - TFa/100) * [(MA + Q) / 2] * MA], Strikes = (1..K) (MOD 5, Untruth effect)"},
        {0x3C, "Target HP Recovery = RU{C.MaxHP * 2/5}, Caster HP Damage = {C.MaxHP * 1/5} {Wish effect}"},
        {0x46, "??? {46}"},
        {0x4B, "Recovers HP and adds a status effect, 00% if target already has it"},
        {0x52, "Damage: (MaxHP - CurHP), kills user?"},
        {0x63, "Unknown damage formula 4"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormulaText(c.id), QLatin1String(c.text)) << c.id;

    // Both sets are complete: these are the only texts that more than one formula id shares, which
    // the count of 89 different texts above relies on.
    EXPECT_EQ(PositionsOf(FormulaList(), "No effect"), (std::set<int>{0x11, 0x13, 0x18, 0x19}));
    EXPECT_EQ(PositionsOf(FormulaList(), "Success% = MA + K"), (std::set<int>{0x29, 0x3D}));
}

TEST(DescriptionLists, StatusTexts)
{
    const struct {
        int id;
        const char* text;
    } cases[] = {
        {0x00, "Nothing"},
        {0x1A, "Cancel drk, sil, oil, frg, psn, slow, stop, dm, da"},
        {0x26, "Cancel: conf, drk, da, dm, frg, pet, psn, sil, slp, bserk (WM)"},
        {0x5E, "Cancel: drk, cnf, sil, oil, bsrk, frog, psn, stop, slp, dm, da (Dragon Care)"},
        {0x68, "Add: Sleep (Pooh-)"},
        {0x69, "Add: Petrify, Darkness, Confusion, Silence, Oil, Poison, Frog, Sleep (25% each)"},
        {0x72, "Petrify (FEAR, BIO)"},
        {0x79, "Add: Confusion (25%) (HS)"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StatusText(c.id), QLatin1String(c.text)) << c.id;

    // Thirteen ids read "Nothing?": 01 to 08, 1C to 1F and 40. That makes 12 repeats; Darkness,
    // Sleep, Frog and Poison below add 1 + 2 + 1 + 1, the 17 repeats behind the 105 different
    // status texts.
    std::set<int> nothing = Range(0x01, 0x08);
    nothing.merge(Range(0x1C, 0x1F));
    nothing.insert(0x40);
    const struct {
        const char* text;
        std::set<int> ids;
    } shared[] = {
        {"Nothing?", nothing},  {"Darkness", {0x09, 0x15}}, {"Sleep", {0x0C, 0x0F, 0x1B}},
        {"Frog", {0x10, 0x73}}, {"Poison", {0x13, 0x16}},   {"Nothing", {0x00}},
    };
    for (const auto& s : shared)
        EXPECT_EQ(PositionsOf(StatusList(), QLatin1String(s.text)), s.ids) << s.text;
}
