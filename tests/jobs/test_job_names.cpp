/*
 * Checks the text lists of jobs, job commands and monsters against counts, sample texts and sets
 * of positions written out by hand. A text's position is its number, except in the monster list,
 * which begins at 5E; Digits turns that number into the two digits a text must start with. Where
 * collects the positions that pass a test, so that a whole group of texts is compared as one set.
 * The tests change none of the lists and can run in any order.
 */
#include "data_checks.h"
#include "job_names.h"

#include <gtest/gtest.h>

#include <set>

using namespace olv;

namespace {

// Upper-case hex, padded on the left to two digits: 5 gives "05" and 0x9F gives "9F". Two is only
// the least width, so a number above 0xFF would come out longer.
QString Digits(int number)
{
    return QString::number(number, 16).toUpper().rightJustified(2, QLatin1Char('0'));
}

// Positions of a list whose text satisfies `test`.
template <class Test>
std::set<int> Where(const QStringList& list, Test test)
{
    std::set<int> positions;
    for (int p = 0; p < list.size(); ++p)
        if (test(list[p]))
            positions.insert(p);
    return positions;
}

}  // namespace

TEST(JobNames, CountsAndEnds)
{
    // The counts agree with the ends: 5E to 8D is 141 - 94 + 1 = 48 monsters, and 00 to AF is 176
    // command names.
    test::ExpectCountsAndEnds({
        {"job", JobList(), 160, "00 - BLANK", "9F - Mage Masher"},
        {"command name", JobCommandNameList(), 176, "00 [none]", "AF Dark Magic (Ultima Demon)"},
        {"command value", JobCommandValueList(), 256, "00 [none]", "FF ????"},
        {"monster", MonsterNameList(), 48, "5E - Chocobo", "8D - Tiamat"},
    });
}

// Every text starts with the number its position stands for and has no
// leading, trailing or doubled blank, so a text that slipped by one place,
// a lost item or a stray blank shows up here.
TEST(JobNames, EveryTextStartsWithTheNumberOfItsPosition)
{
    const struct {
        const char* name;
        const QStringList& list;
        int firstNumber;
        const char* separator;
    } cases[] = {
        {"job", JobList(), 0, " - "},
        {"command name", JobCommandNameList(), 0, " "},
        {"command value", JobCommandValueList(), 0, " "},
        {"monster", MonsterNameList(), 0x5E, " - "},
    };
    for (const auto& c : cases)
        for (int p = 0; p < c.list.size(); ++p) {
            const QString& text = c.list[p];
            // Stops the whole test at the first wrong number, because one lost item shifts each
            // text after it and would repeat the failure down the list. Monster position 2 must
            // start with 0x5E + 2, so "60 - ".
            ASSERT_TRUE(text.startsWith(Digits(c.firstNumber + p) + QLatin1String(c.separator)))
                << c.name << " position " << p << ": " << text.toStdString();
            EXPECT_EQ(text, text.trimmed()) << c.name << " " << p;
            EXPECT_FALSE(text.contains(QLatin1String("  "))) << c.name << " " << p;
            EXPECT_FALSE(text.endsWith(QLatin1String(" - "))) << c.name << " " << p;
        }
}

TEST(JobNames, JobListTexts)
{
    const QStringList& jobs = JobList();
    const struct {
        int job;
        const char* text;
    } cases[] = {
        {0x01, "01 - Squire (Ramza ch. 1)"},
        {0x14, "14 - Cleric (Alma??\?)"},
        {0x1C, "1C - Delita's Sis (Teta)"},
        {0x2F, "2F - Divine Knight (Enemy Meliadoul)"},
        {0x35, "35 - Chemist (??\?)"},
        {0x4A, "4A - Squire"},
        {0x5D, "5D - Mime"},
        {0x72, "72 - Revnant"},
        {0x9A, "9A - Ultima Demon"},
        {0x9C, "9C - Dagger"},
        {0x9D, "9D - Mythril Knife"},
        {0x9E, "9E - Blind Knife"},
        {0x9F, "9F - Mage Masher"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(jobs[c.job], QLatin1String(c.text));
    // Compares the whole set, so a BLANK at an extra position fails just as a lost one does.
    EXPECT_EQ(Where(jobs, [](const QString& t) { return t.endsWith(QLatin1String("BLANK")); }),
              (std::set<int>{0x00, 0x39, 0x3A, 0x3B, 0x8E, 0x8F, 0x92, 0x93, 0x94, 0x95, 0x9B}));
}

TEST(JobNames, MonsterListIsTheJobListFrom5ETo8D)
{
    // mid takes a start and a length, not an end: 48 items from 0x5E reach 0x5E + 47 = 0x8D.
    EXPECT_EQ(MonsterNameList(), JobList().mid(0x5E, 48));
    EXPECT_FALSE(MonsterNameList().contains(QStringLiteral("8E - BLANK")));
}

TEST(JobNames, CommandNameListTexts)
{
    const QStringList& names = JobCommandNameList();
    const struct {
        int command;
        const char* text;
    } cases[] = {
        {0x01, "01 Attack"},
        {0x04, "04 [blank]"},
        {0x17, "17 Dance"},
        {0x19, "19 Guts (Ramza 1)"},
        {0x2E, "2E Un-truth (Malak)"},
        {0x35, "35 Punch Skill (Wiegraf 3's secondary)"},
        {0x4C, "4C Holy Magic (Alma)"},
        {0x59, "59 Programmer error (should be 7B)"},
        {0x68, "68 Warlock Summon (Velius' secondary)"},
        {0x78, "78 All Magic (Adramelk's secondary)"},
        {0x86, "86 (lots of cool commands)"},
        {0x89, "89 (some Dimension Magic)"},
        {0x9B, "9B Sword Skill (Undead Knight)"},
        {0xA4, "A4 Yin-Yang Magic (Undead secondary)"},
        {0xAA, "AA Byblos (Byblos)"},
        {0xAF, "AF Dark Magic (Ultima Demon)"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(names[c.command], QLatin1String(c.text));

    // The 65 commands without a name: 18, 4D-58, 5A-66, 69-6A, 6D-6E,
    // 71-72, 75-76, 79-7A, 7F-85, 8A-9A and A5-A9.
    std::set<int> unnamed{0x18};
    // Both ends of a range belong to it. The first element spells out std::pair so that the type
    // of the braced list can be deduced; the others convert to it.
    for (const auto& [from, to] : {std::pair{0x4D, 0x58},
                                   {0x5A, 0x66},
                                   {0x69, 0x6A},
                                   {0x6D, 0x6E},
                                   {0x71, 0x72},
                                   {0x75, 0x76},
                                   {0x79, 0x7A},
                                   {0x7F, 0x85},
                                   {0x8A, 0x9A},
                                   {0xA5, 0xA9}})
        for (int c = from; c <= to; ++c)
            unnamed.insert(c);
    // Guards the ranges above against a slip: the set drops duplicates, so overlapping ranges
    // would also give a wrong size.
    ASSERT_EQ(unnamed.size(), 65u);
    EXPECT_EQ(Where(names, [](const QString& t) { return t.mid(2) == QLatin1String(" ????"); }), unnamed);
}

TEST(JobNames, ValueListDiffersFromTheNameListInSixRows)
{
    const QStringList& names = JobCommandNameList();
    const QStringList& values = JobCommandValueList();
    const struct {
        int position;
        const char* value;
    } differing[] = {
        {0x2E, "2E Un-Truth (Malak)"},
        {0x78, "78 All Magic (Adramelk's seoncary)"},
        {0x86, "86 ????"},
        {0x87, "87 ????"},
        {0x88, "88 ????"},
        {0x89, "89 ????"},
    };
    std::set<int> expected;
    for (const auto& d : differing) {
        EXPECT_EQ(values[d.position], QLatin1String(d.value));
        expected.insert(d.position);
    }
    std::set<int> got;
    // Walks the full name list, so a seventh difference fails too. It ends with the names because
    // the value list has 80 further rows without a partner.
    for (int p = 0; p < names.size(); ++p)
        if (values[p] != names[p])
            got.insert(p);
    EXPECT_EQ(got, expected);

    EXPECT_EQ(values[0x59], QLatin1String("59 Programmer error (should be 7B)"));
    EXPECT_EQ(values[0xB0], QLatin1String("B0 ????"));
    // 0xB0 is 176, the first position past the name list.
    for (int v = 0xB0; v <= 0xFF; ++v)
        EXPECT_EQ(values[v], Digits(v) + QLatin1String(" ????"));
}
