// The item, weapon and equipment-type lists as data: sizes, texts at their
// positions, and the rules that hold for every text.
#include "equipment_names.h"

#include <QSet>
#include <gtest/gtest.h>

using namespace olv;

namespace {

// One expected text: `list` is a key for ListNamed and `position` the index in that list.
struct Case {
    const char* list;
    int position;
    const char* text;
};

// Any name other than "item" or "weapon" gives the equipment types, so a misspelt key in a case
// would be looked up there.
const QStringList& ListNamed(const std::string& name)
{
    if (name == "item")
        return ItemList();
    if (name == "weapon")
        return WeaponList();
    return EquipmentTypeList();
}

}  // namespace

TEST(EquipmentNames, TextsStandAtTheirPositions)
{
    EXPECT_EQ(ItemList().size(), 256);
    EXPECT_EQ(WeaponList().size(), 128);
    EXPECT_EQ(EquipmentTypeList().size(), 35);

    // Names used twice are told apart by a suffix: 0x63 is "Javelin" and 0x6A "Javelin (2)". The
    // blanks at 0xFE and 0xFF cover the end of the item list.
    const Case cases[] = {
        {"item", 0x00, "<BLANK>"},           {"item", 0x01, "Dagger"},
        {"item", 0x2A, "Heaven's Cloud"},    {"item", 0x4F, "Cross Bow"},
        {"item", 0x53, "Long Bow"},          {"item", 0x63, "Javelin"},
        {"item", 0x6A, "Javelin (2)"},       {"item", 0x73, "C Bag"},
        {"item", 0x80, "Escutcheon"},        {"item", 0x8F, "Escutcheon (2)"},
        {"item", 0xB9, "Maximillian"},       {"item", 0xE2, "108 Gems"},
        {"item", 0xF1, "Hi-potion"},         {"item", 0xF9, "Maiden's kiss"},
        {"item", 0xFD, "Phoenix down"},      {"item", 0xFE, "<BLANK>"},
        {"item", 0xFF, "<BLANK>"},           {"weapon", 0x00, "<BLANK>"},
        {"weapon", 0x1F, "Nagrarock"},       {"weapon", 0x7F, "Lightning Ball"},
        {"type", 0x00, "00 = ???"},          {"type", 0x0B, "0B = Crossbow"},
        {"type", 0x0C, "0C = Longbow"},      {"type", 0x13, "13 = Shield"},
        {"type", 0x22, "22 = Chemist item"},
    };
    for (const Case& c : cases) {
        const QStringList& list = ListNamed(c.list);
        // Fatal, because indexing past the end of the list on the next line would be invalid.
        ASSERT_LT(c.position, list.size()) << c.list << " " << c.position;
        EXPECT_EQ(list[c.position], QString::fromLatin1(c.text)) << c.list << " " << c.position;
    }
}

TEST(EquipmentNames, EveryTextKeepsTheListsRules)
{
    // Weapon record n bears item n's name.
    EXPECT_EQ(WeaponList(), ItemList().mid(0, 128));

    // "<BLANK>" at 00, FE and FF; every other item text occurs once.
    QSet<QString> seen;
    for (int id = 0; id < ItemList().size(); ++id) {
        const QString& text = ItemList()[id];
        EXPECT_FALSE(text.isEmpty()) << id;
        EXPECT_EQ(text, text.trimmed()) << id;
        const bool blank = id == 0x00 || id == 0xFE || id == 0xFF;
        // Compares two truth values, so it fails both for a blank at an ordinary id and for a name
        // at one of the three reserved ids.
        EXPECT_EQ(text == QLatin1String("<BLANK>"), blank) << id;
        if (!blank) {
            // Blanks are kept out of the set, as their repeats are allowed.
            EXPECT_FALSE(seen.contains(text)) << id << " " << text.toStdString();
            seen.insert(text);
        }
    }

    // Each type text is the type in two upper-case hex digits, " = " and a name.
    for (int type = 0; type < EquipmentTypeList().size(); ++type) {
        const QString& text = EquipmentTypeList()[type];
        // Type 0x0B gives "0B = ": width 2, base 16, padded with 0. toUpper() can only change the
        // hex digits, as the prefix has no other letters.
        const QString prefix = QStringLiteral("%1 = ").arg(type, 2, 16, QLatin1Char('0')).toUpper();
        EXPECT_TRUE(text.startsWith(prefix)) << type << " " << text.toStdString();
        // Longer than the prefix means that something follows it, and the trim check then rules
        // out a name made of spaces alone.
        EXPECT_GT(text.size(), prefix.size()) << type;
        EXPECT_EQ(text, text.trimmed()) << type;
    }
}
