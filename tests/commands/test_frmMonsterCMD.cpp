// The monster-command editor through its real window, over a memory image
// written by each test: opening, the layout with its two-line high-bit row,
// and the four slots' nine-bit ids.
#include "editor_window_fixture.h"
#include "frmMonsterCMD.h"
#include "ui.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace olv;
using test::kBlack;
using test::kRed;

namespace {

// Runs the monster-command editor through opening, choosing, typing and copying over images the
// tests write. A record is five bytes: +00 carries the ninth bits of the four slot bytes after it,
// slot row r at bit 8 - r, and its bits 3 to 0 belong to no slot but have to survive each edit.
// Tests open the window after setting their bytes and compare its rows with them.
constexpr uint32_t kBase = 0x65BC4;
// Address of one byte of a record: entry 47, byte 4 is 0x65BC4 + 47 * 5 + 4 = 0x65CB3.
uint32_t At(int record, int byte)
{
    return kBase + 5u * uint32_t(record) + uint32_t(byte);
}

class MonsterCommandEditor : public test::EditorWindowTest<frmMonsterCMD> {
protected:
    // Asked for rows 1 to 4; row 0 is the high-bit byte and has check boxes in place of a list.
    QComboBox* slot(int row) const { return list(ArrayName("cboAbility", row)); }
};

TEST_F(MonsterCommandEditor, OpensOnTheChocoboWithEveryRowBlack)
{
    test::UiCapture ui;
    test::MemoryImage image;
    // 0x9F is 1001 1111: bits 7 and 4 lift +01 and +04, bits 6 and 5 leave +02 and +03 below
    // 0x100, and the low four bits belong to no slot.
    image.set(At(0, 0), {0x9F, 0x25, 0x26, 0x27, 0xFF});   // +01 is 125, +04 is 1FF
    image.set(At(48, 0), {0x77, 0x66, 0x55, 0x44, 0x33});  // after the last entry
    open(image);

    EXPECT_EQ(window->objectName(), "frmMonsterCMD");
    EXPECT_EQ(window->windowTitle(), "Monster Abilities");
    EXPECT_EQ(window->size(), QSize(457, 244));  // 6855 x 3660 twips
    EXPECT_EQ(entries()->count(), 48);
    EXPECT_EQ(entries()->currentText(), "5E - Chocobo");
    EXPECT_EQ(entries()->itemText(47), "8D - Tiamat");
    EXPECT_EQ(entries()->toolTip(), "Set the job command for this job");

    const char* const texts[] = {"009F", "0025", "0026", "0027", "00FF"};
    // The first number is a filler, as row 0 has no list. 0x1FF is 511, past the last position
    // 509, so row 4 shows no item.
    const int positions[] = {0, 0x125, 0x26, 0x27, -1};
    for (int row = 0; row < frmMonsterCMD::kRows; ++row) {
        EXPECT_EQ(label(row)->text(), QStringLiteral("300") + QString::number(kBase + row, 16).toUpper()) << row;
        EXPECT_EQ(box(row)->text(), QLatin1String(texts[row])) << row;
        EXPECT_EQ(colour(row), kBlack) << row;
        if (row > 0) {
            EXPECT_EQ(slot(row)->count(), 510) << row;
            EXPECT_EQ(slot(row)->currentIndex(), positions[row]) << row;
        }
    }
    EXPECT_EQ(flagByte("cbBA00Flags"), 0x9F);

    // The record after entry 47 is read and never shown.
    EXPECT_EQ(window->valueTable().records(), 49);
    EXPECT_EQ(window->valueTable().at(0, 48), 0x77);
    EXPECT_EQ(window->valueTable().at(4, 48), 0x33);
    EXPECT_TRUE(ui.messages.isEmpty());
}

TEST_F(MonsterCommandEditor, AddressLabelsFollowTheEntry)
{
    open();
    expectAddressLabels({{0, 0, "30065BC4"}, {0, 4, "30065BC8"}, {47, 0, "30065CAF"}, {47, 4, "30065CB3"}});
    EXPECT_EQ(entries()->currentText(), "8D - Tiamat");
}

TEST_F(MonsterCommandEditor, ControlsStandAtTheirPlacesInTheWindowsFontAndTheirCaptionsFit)
{
    open();
    // The eight boxes stand in two lines of four, 0 to 3 at 600 twips and 4 to 7 at 840, with the
    // same left edges in both lines.
    expectPlaces({
        {"cbJobCmd", {120, 120, 3615, 315}},
        {"lblByteNum(0)", {120, 600, 1695, 255}},
        {"lblByteNum(3)", {120, 1200, 1695, 255}},
        {"lblGSCode(0)", {2040, 600, 1095, 255}},
        {"tbJobByte(0)", {3120, 600, 615, 285}},
        {"lblGSCode(1)", {2040, 1200, 1095, 255}},
        {"tbJobByte(4)", {3120, 2280, 615, 285}},
        {"cbBA00Flags(0)", {3840, 600, 615, 255}},
        {"cbBA00Flags(3)", {6000, 600, 615, 255}},
        {"cbBA00Flags(4)", {3840, 840, 615, 255}},
        {"cbBA00Flags(7)", {6000, 840, 615, 255}},
        {"cboAbility(1)", {3840, 1200, 2655, 315}},
        {"cboAbility(4)", {3840, 2280, 2655, 315}},
        {"Label2", {3840, 2760, 2655, 255}},
        {"cbCopy", {360, 1680, 1215, 495}},
        {"Label1", {120, 2280, 1695, 1215}},
    });
    EXPECT_EQ(find<QLabel>(QStringLiteral("lblByteNum(0)"))->text(), "BA+00 - Hi/Lo 01-04");
    EXPECT_EQ(find<QLabel>(QStringLiteral("lblByteNum(3)"))->text(), "BA+01-04 - Abilities");
    EXPECT_EQ(find<QLabel>(QStringLiteral("Label2"))->text(), "Monster Skill required for 4th ability");
    EXPECT_EQ(find<QPushButton>(QStringLiteral("cbCopy"))->text(), "Copy to Clipboard");
    EXPECT_TRUE(find<QLabel>(QStringLiteral("Label1"))->text().startsWith("This button copies the RED codes"));
    EXPECT_EQ(window->findChildren<QLabel*>(QStringLiteral("lblByteNum(1)")).size(), 0);

    expectFont({"lblGSCode(2)", "tbJobByte(3)"}, "Courier", 9.75);
    // The other controls have no font of their own: they take the window's,
    // Arial 8.25 as in the other editors, in which every caption fits.
    EXPECT_EQ(window->font().family(), "Arial");
    EXPECT_DOUBLE_EQ(window->font().pointSizeF(), 8.25);
    // Qt sets WA_SetFont on a widget given a font of its own; with it clear, the font comes from
    // the window.
    for (const char* name : {"cbJobCmd", "lblByteNum(0)", "cbBA00Flags(5)", "cboAbility(2)", "Label2", "cbCopy"})
        EXPECT_FALSE(find<QWidget>(QLatin1String(name))->testAttribute(Qt::WA_SetFont)) << name;
    for (const char* name : {"lblByteNum(0)", "lblByteNum(3)", "Label2"}) {
        const auto* caption = find<QLabel>(QLatin1String(name));
        // Measures the caption in the font really in use. The first two labels are 1695 twips
        // wide, 113 pixels, so a wider fallback font could cut their text off.
        EXPECT_LE(caption->fontMetrics().horizontalAdvance(caption->text()), caption->width()) << name;
    }

    const char* const captions[8] = {"n/a", "n/a", "n/a", "n/a", "+04", "+03", "+02", "+01"};
    for (int k = 0; k < 8; ++k) {
        EXPECT_EQ(flag("cbBA00Flags", k)->text(), QLatin1String(captions[k])) << k;
        EXPECT_FALSE(flag("cbBA00Flags", k)->isEnabled()) << k;
        EXPECT_TRUE(flag("cbBA00Flags", k)->toolTip().isEmpty()) << k;
    }
    for (int row = 1; row <= 4; ++row)
        EXPECT_EQ(window->highBitBox(row)->text(), QStringLiteral("+0%1").arg(row)) << row;
}

TEST_F(MonsterCommandEditor, SlotsTakeNineBitIdsAndKeepTheBitsOfNoSlot)
{
    // A case either chooses a position or types a text. Choosing 0x130 in +02 over 0x0F adds bit
    // 6, giving 0x4F. Choosing 0x030 in +03 over 0xFF takes bit 5 away, giving 0xDF. FF00 typed
    // into +01 is -256, plus 256 for the ticked box, so it selects item 0 and clears bit 7.
    const struct {
        const char* name;
        uint8_t highByte;  // loaded byte +00
        int row;
        int position;  // chosen; -1: `typed` is typed into the row's box and left
        const char* typed;
        const char* slotText;
        int box;
        bool ticked;
        const char* highText;
    } cases[] = {
        {"1A5 chosen in +04", 0x00, 4, 0x1A5, nullptr, "00A5", 4, true, "0010"},
        {"1A5 typed into +01", 0x00, 1, -1, "1A5", "00A5", 7, true, "0080"},
        {"bits 3 to 0 kept", 0x0F, 2, 0x130, nullptr, "0030", 6, true, "004F"},
        {"a high bit cleared, bits 3 to 0 kept", 0xFF, 3, 0x30, nullptr, "0030", 5, false, "00DF"},
        {"FF00 typed with the box ticked", 0x80, 1, -1, "FF00", "0000", 7, false, "0000"},
    };
    for (const auto& c : cases) {
        test::MemoryImage image;
        image.set(At(0, 0), c.highByte);
        open(image);
        // The text decides which way a case goes; the position -1 is not used when there is one.
        if (c.typed)
            typeAndLeave(c.row, QLatin1String(c.typed));
        else
            choose(slot(c.row), c.position);
        EXPECT_EQ(box(c.row)->text(), QLatin1String(c.slotText)) << c.name;
        EXPECT_EQ(flag("cbBA00Flags", c.box)->isChecked(), c.ticked) << c.name;
        EXPECT_EQ(box(0)->text(), QLatin1String(c.highText)) << c.name;
        // Red as soon as the high-bit byte differs from the loaded one in four digits, which holds
        // for all the cases here.
        EXPECT_EQ(colour(0), box(0)->text() == QString::asprintf("%04X", c.highByte) ? kBlack : kRed) << c.name;
    }
}

TEST_F(MonsterCommandEditor, CopyPutsTheChangedRowsOfTheEntryShown)
{
    open();
    chooseEntry(47);
    // One choice changes two rows: +04 takes 0xA5, and its ninth bit puts 0x10 into +00. Both are
    // copied, the lower address first.
    choose(slot(4), 0x1A5);
    EXPECT_EQ(copied(), "30065CAF 0010\r\n30065CB3 00A5\r\n");
    // Colours and copying concern the entry shown. Entry 46 was not edited, so its rows are black
    // and nothing is copied, in spite of the change made to entry 47.
    chooseEntry(46);
    for (int row = 0; row < frmMonsterCMD::kRows; ++row)
        EXPECT_EQ(colour(row), kBlack) << row;
    EXPECT_EQ(copied(), "");
}

}  // namespace
