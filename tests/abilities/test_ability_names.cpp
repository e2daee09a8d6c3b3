/*
 * Checks the four ability lists against fixed counts, texts and ids, and against each other. The
 * lists start at different ids, so the tests go between position and id through the mapping
 * functions of the common and innate lists; in the name and detail lists the position is the id.
 * The name list serves as the reference: detail and innate texts must repeat its names, while the
 * common list may differ from it only in a pinned number of places.
 */
#include "ability_names.h"
#include "data_checks.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>

using namespace olv;

namespace {

// Writes an id as the lists do, with three upper-case hex digits filled up with zeros: 26 gives
// "01A".
QString IdDigits(int id)
{
    return QString::number(id, 16).toUpper().rightJustified(3, QLatin1Char('0'));
}

// Ids (by the list's own position mapping) whose text ends as asked.
std::set<int> IdsWhere(const QStringList& list, const std::function<int(int)>& idOf,
                       const std::function<bool(const QString&)>& test)
{
    std::set<int> ids;
    for (int p = 0; p < list.size(); ++p)
        if (test(list[p]))
            ids.insert(idOf(p));
    return ids;
}

}  // namespace

TEST(AbilityNames, CountsAndEnds)
{
    // The counts follow from the ids: 000 to 16E are 367 texts, 001 to 1FF are 511, and the innate
    // list has the 88 texts 1A6 to 1FD after its "[none]" row, 89 in all.
    test::ExpectCountsAndEnds({
        {"name", AbilityNameList(), 510, "000 BLANK", "1FD Move-Find Item"},
        {"detail", AbilityDetailList(), 367, "000 -- BLANK", "16E -- BLANK"},
        {"common", AbilityCommonList(), 511, "001 Cure ", "1FF <unknown>"},
        {"innate", InnateAbilityList(), 89, "000 [none]", "1FD Move-Find Item"},
    });
    EXPECT_EQ(InnateAbilityList()[1], "1A6 A Save");
}

// Every text starts with the id that its position stands for, so a text
// that slipped by one place or a lost item shows up here.
TEST(AbilityNames, EveryTextStartsWithTheIdOfItsPosition)
{
    // The separator belongs to the expected prefix: position 1 of the detail list must start with
    // "001 -- ", position 1 of the innate list, which is id 1A6, with "1A6 ".
    const struct {
        const char* name;
        const QStringList& list;
        std::function<int(int)> idOf;
        const char* separator;
    } cases[] = {
        {"name", AbilityNameList(), [](int p) { return p; }, " "},
        {"detail", AbilityDetailList(), [](int p) { return p; }, " -- "},
        {"common", AbilityCommonList(), AbilityCommonId, " "},
        {"innate", InnateAbilityList(), InnateAbilityId, " "},
    };
    // ASSERT stops at the first wrong position, since one lost item shifts every text behind it.
    for (const auto& c : cases)
        for (int p = 0; p < c.list.size(); ++p)
            ASSERT_TRUE(c.list[p].startsWith(IdDigits(c.idOf(p)) + QLatin1String(c.separator)))
                << c.name << " position " << p << ": " << c.list[p].toStdString();
}

TEST(AbilityNames, DetailAndInnateTextsAreTheNameListsNames)
{
    const QStringList& names = AbilityNameList();
    // mid(7) cuts off "16E -- " and mid(4) cuts off "16E ", which leaves the bare names to
    // compare.
    for (int id = 0; id <= 0x16E; ++id)
        ASSERT_EQ(AbilityDetailList()[id].mid(7), names[id].mid(4)) << IdDigits(id).toStdString();
    // Position 0, "[none]", does not come from the name list, so the loop starts at 1, which is id
    // 1A6, and ends at 88, id 1FD.
    for (int p = 1; p < 89; ++p)
        ASSERT_EQ(InnateAbilityList()[p], names[0x1A5 + p]) << p;
}

TEST(AbilityNames, NameListTexts)
{
    // These texts are pinned letter for letter, shortened words and the blank at the end of 1D0
    // included, so tidying a spelling in the list fails here.
    const QStringList& names = AbilityNameList();
    const struct {
        int id;
        const char* text;
    } cases[] = {
        {0x001, "001 Cure"},
        {0x025, "025 Don't Move"},
        {0x050, "050 Heaven's Cloud"},
        {0x072, "072 Steal Accessry"},
        {0x0AF, "0AF Heaven Blt Back"},
        {0x0CA, "0CA Bio (Darkness)"},
        {0x0FA, "0FA Thnder Brcelet"},
        {0x100, "100 Shock!"},
        {0x139, "139 Pooh-"},
        {0x16F, "16F Attack"},
        {0x18F, "18F Vertical Jump2"},
        {0x1A3, "1A3 5 (math)"},
        {0x1BB, "1BB (nothing)"},
        {0x1CF, "1CF Gained Jp UP"},
        {0x1D0, "1D0 Gained Exp UP "},
        {0x1E4, "1E4 ????"},
        {0x1F1, "1F1 Cannot enter water"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(names[c.id], QLatin1String(c.text));

    const auto idOf = [](int p) { return p; };
    // mid(4) drops the id and its blank. The expected set is complete, so one more "BLANK" in the
    // list fails as well as one less.
    EXPECT_EQ(IdsWhere(names, idOf, [](const QString& t) { return t.mid(4) == "BLANK"; }),
              (std::set<int>{0x000, 0x028, 0x02D, 0x0B8, 0x0DB, 0x0DC, 0x165, 0x166, 0x167, 0x168, 0x169, 0x16A, 0x16B,
                             0x16C, 0x16D, 0x16E}));
    EXPECT_EQ(IdsWhere(names, idOf, [](const QString& t) { return t.mid(4) == "Small Bomb"; }),
              (std::set<int>{0x0E1, 0x0E2, 0x114}));
}

TEST(AbilityNames, TrailingBlanks)
{
    const auto endsBlank = [](const QString& t) { return t.endsWith(QLatin1Char(' ')); };
    const auto idOf = [](int p) { return p; };
    // The name list: 1D0 alone ends with a blank; the innate list keeps it.
    EXPECT_EQ(IdsWhere(AbilityNameList(), idOf, endsBlank), std::set<int>{0x1D0});
    EXPECT_EQ(IdsWhere(InnateAbilityList(), InnateAbilityId, endsBlank), std::set<int>{0x1D0});
    EXPECT_EQ(InnateAbilityList()[43], "1D0 Gained Exp UP ");
    EXPECT_TRUE(IdsWhere(AbilityDetailList(), idOf, endsBlank).empty());

    // The common list: all but 23 texts end with a blank, one with two.
    const QStringList& common = AbilityCommonList();
    // The first 15 of these ids are the name list's "BLANK" ids without 000, which the common list
    // does not hold.
    EXPECT_EQ(IdsWhere(common, AbilityCommonId, [&](const QString& t) { return !endsBlank(t); }),
              (std::set<int>{0x028, 0x02D, 0x0B8, 0x0DB, 0x0DC, 0x165, 0x166, 0x167, 0x168, 0x169, 0x16A, 0x16B,
                             0x16C, 0x16D, 0x16E, 0x1BB, 0x1CF, 0x1E1, 0x1E4, 0x1E5, 0x1F1, 0x1FE, 0x1FF}));
    EXPECT_EQ(IdsWhere(common, AbilityCommonId, [](const QString& t) { return t.endsWith("  "); }),
              std::set<int>{0x1A5});
    EXPECT_EQ(common[AbilityCommonPosition(0x1A5)], "1A5 3  ");
    EXPECT_EQ(common[AbilityCommonPosition(0x1D0)], "1D0 Gained Exp-UP ");
    EXPECT_EQ(common[AbilityCommonPosition(0x002)], "002 Cure 2 ");
}

TEST(AbilityNames, CommonListsOwnTexts)
{
    const QStringList& names = AbilityNameList();
    const QStringList& common = AbilityCommonList();
    // Outside its own 44 texts the common list reads "<name list text> ".
    std::set<int> differing;
    // The loop ends at 1FD, the name list's last id. 1FE and 1FF stand only in the common list and
    // are the other two of its 44 own texts, hence 42 below.
    for (int id = 1; id <= 0x1FD; ++id)
        if (common[AbilityCommonPosition(id)] != names[id] + QLatin1Char(' '))
            differing.insert(id);
    EXPECT_EQ(differing.size(), 42u);

    const struct {
        int id;
        const char* text;
    } cases[] = {
        {0x028, "028 <unknown>"},
        {0x0CA, "0CA Bio "},
        {0x0D3, "0D3 Bio 3 "},
        {0x16E, "16E <unknown>"},
        {0x1A3, "1A3 5 "},
        {0x1BB, "1BB <unknown>"},
        {0x1C9, "1C9 Equip Knife "},
        {0x1CF, "1CF Gained JP-UP"},
        {0x1D1, "1D1 Attack Up "},
        {0x1F0, "1F0 Move-Get JP "},
        {0x1F1, "1F1 <cannot enter water>"},
        {0x1F9, "1F9 Move Undrwater "},
        {0x1FE, "1FE <unknown>"},
        {0x016F, "16F Attack "},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(common[AbilityCommonPosition(c.id)], QLatin1String(c.text));
        // Each sample must also be among the differing ids, except 16F, which is the name list's
        // text plus a blank, and 1FE, which the loop above does not reach.
        EXPECT_EQ(differing.count(c.id) == 1, c.id < 0x1FE && c.id != 0x16F) << c.text;
    }
}

// 1AF and 1B0 carry each other's names in the common list.
TEST(AbilityNames, RestoreNamesSwappedInCommonList)
{
    EXPECT_EQ(AbilityNameList()[0x1AF], "1AF MP Restore");
    EXPECT_EQ(AbilityNameList()[0x1B0], "1B0 HP Restore");
    // The common list begins at 001, so position 1AE holds id 1AF. Bare positions are used here,
    // which keeps this check apart from the mapping function.
    EXPECT_EQ(AbilityCommonList()[0x1AE], "1AF HP Restore ");
    EXPECT_EQ(AbilityCommonList()[0x1AF], "1B0 MP Restore ");
    EXPECT_EQ(InnateAbilityList()[InnateAbilityPosition(0x1AF)], "1AF MP Restore");
    EXPECT_EQ(InnateAbilityList()[InnateAbilityPosition(0x1B0)], "1B0 HP Restore");
}

TEST(AbilityNames, PositionsAndIds)
{
    // Past position 0 the innate id is the position + 1A5: position 43 (2B) gives 1D0.
    const struct {
        int position;
        int id;
    } innate[] = {{0, 0}, {1, 0x1A6}, {9, 0x1AE}, {43, 0x1D0}, {88, 0x1FD}};
    for (const auto& c : innate) {
        EXPECT_EQ(InnateAbilityId(c.position), c.id) << c.position;
        EXPECT_EQ(InnateAbilityPosition(c.id), c.position) << c.id;
    }
    // Ids 1 to 1A5 lie between "[none]" and the first innate ability; both ends of that gap must
    // give -1, as must ids past 1FD.
    for (int id : {-1, 1, 0x1A5, 0x1FE, 0x1FF, 0x200})
        EXPECT_EQ(InnateAbilityPosition(id), -1) << id;
    for (int position : {-1, 89})
        EXPECT_EQ(InnateAbilityId(position), -1) << position;

    const struct {
        int position;
        int id;
    } common[] = {{0, 1}, {0x1AE, 0x1AF}, {509, 0x1FE}, {510, 0x1FF}};
    for (const auto& c : common) {
        EXPECT_EQ(AbilityCommonId(c.position), c.id) << c.position;
        EXPECT_EQ(AbilityCommonPosition(c.id), c.position) << c.id;
    }
    for (int id : {-1, 0, 0x200})
        EXPECT_EQ(AbilityCommonPosition(id), -1) << id;
    for (int position : {-1, 511})
        EXPECT_EQ(AbilityCommonId(position), -1) << position;
}
