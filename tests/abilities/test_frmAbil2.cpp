// The ability common editor through its real window, over a memory image
// written by each test: opening, entries, the JP cost and learn captions, the
// flag rows, "T?" and copying.
#include "editor_window_fixture.h"
#include "frmAbil2.h"
#include "ui.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <optional>

using namespace olv;

namespace {

// Offsets in the image lack the leading 3 of the addresses the labels show: 0x5EBF8 here reads
// 3005EBF8 in the window. Records are 8 bytes long, one byte for each row.
constexpr uint32_t kRecord0 = 0x5EBF8;  // ability id 001
// Takes a position in the entry list, not an ability id; the list starts at id 001, so position p
// shows id p + 1. Position 510 gives 0x5EBF8 + 8 * 510 = 0x5FBE8, the record of id 1FF.
uint32_t RecordAddress(int position)
{
    return kRecord0 + 8u * uint32_t(position);
}

// open(image) opens the window over `image` (no FFTMEM.BIN at all when
// absent).
class Abil2Test : public test::EditorWindowTest<frmAbil2> {
protected:
    QLabel* help(int row) const { return find<QLabel>(ArrayName("lblHelp", row)); }
};

// ------------------------------------------------------------- opening

TEST_F(Abil2Test, OpensOnAbility001WithItsLoadedRecord)
{
    // Stands before open() so that a message raised while the window is being opened would be
    // caught too.
    test::UiCapture ui;
    test::MemoryImage image;
    // Id 000's record lies just before the table and is never shown.
    image.set(kRecord0 - 8, {0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE});
    // Bytes 0 and 1 form the JP cost, low byte first: 0x32 + 256 * 0x01 = 306. The last five bytes
    // all differ, so a flag row wired to the wrong byte shows up in the checks below.
    image.set(kRecord0, {0x32, 0x01, 0x64, 0x05, 0x81, 0x40, 0x03, 0x80});
    open(image);

    EXPECT_EQ(window->objectName(), "frmAbil2");
    EXPECT_EQ(window->windowTitle(), "More Ability Codes");
    // One pixel is 15 twips: 11715 / 15 = 781 and 3630 / 15 = 242.
    EXPECT_EQ(window->size(), QSize(781, 242));  // 11715 x 3630 twips
    // Ids 001 to 1FF make 511 entries, since id 000 has none. Position 0 is therefore id 001.
    EXPECT_EQ(entries()->count(), 511);
    EXPECT_EQ(entries()->currentIndex(), 0);
    // The trailing space belongs to the item text and is compared as well.
    EXPECT_EQ(entries()->currentText(), "001 Cure ");

    const char* labels[] = {"3005EBF8", "3005EBF9", "3005EBFA", "3005EBFB",
                            "3005EBFC", "3005EBFD", "3005EBFE", "3005EBFF"};
    const char* texts[] = {"0032", "0001", "0064", "0005", "0081", "0040", "0003", "0080"};
    for (int row = 0; row < frmAbil2::kRows; ++row) {
        EXPECT_EQ(label(row)->text(), labels[row]) << row;
        EXPECT_EQ(box(row)->text(), texts[row]) << row;
        EXPECT_TRUE(isBlack(row)) << row;
    }
    // Row 0 holds only the low half of the cost, so its own caption stays empty and the sum stands
    // beside row 1.
    EXPECT_EQ(help(0)->text(), "");
    EXPECT_EQ(help(1)->text(), "306 JP");
    EXPECT_EQ(help(2)->text(), "100%");
    EXPECT_EQ(flagByte("cbByte4Flags"), 0x05);
    EXPECT_EQ(flagByte("cbTargetFlags"), 0x81);
    EXPECT_EQ(flagByte("cbByte6Flags"), 0x40);
    EXPECT_EQ(flagByte("cbByte7Flags"), 0x03);
    EXPECT_EQ(flagByte("cbElement"), 0x80);
    EXPECT_TRUE(ui.messages.isEmpty());
}

TEST_F(Abil2Test, WithoutMemoryImageEveryRowIsZero)
{
    test::UiCapture ui;
    open(std::nullopt);
    for (int row = 0; row < frmAbil2::kRows; ++row) {
        EXPECT_EQ(box(row)->text(), "0000") << row;
        EXPECT_TRUE(isBlack(row)) << row;
    }
    EXPECT_EQ(help(1)->text(), "0 JP");
    EXPECT_EQ(help(2)->text(), "0%");
    // The five bytes are joined with OR, so the result is 0 only when no box in the five flag rows
    // is ticked.
    EXPECT_EQ(flagByte("cbByte4Flags") | flagByte("cbTargetFlags") | flagByte("cbByte6Flags") |
                  flagByte("cbByte7Flags") | flagByte("cbElement"),
              0);
    EXPECT_TRUE(ui.messages.isEmpty());
    EXPECT_EQ(ui.beeps, 0);
}

TEST_F(Abil2Test, FlagBoxesCarryTheirCaptionsAndExactToolTips)
{
    open();
    struct {
        const char* name;
        int k;
        const char* caption;
        const char* toolTip;
    } const cases[] = {
        {"cbByte4Flags", 0, "T1", "Click \"T?\" for explanation"},
        {"cbByte4Flags", 4, "T5", "Click \"T?\" for explanation"},
        {"cbByte4Flags", 5, "Learn via casting", "Can be learned \"blue mage style\""},
        {"cbByte4Flags", 6, "?? (7)", "Unknown"},
        {"cbTargetFlags", 1, "Harmful", "Stuff yu usually want to cast on enemies"},
        {"cbByte6Flags", 0, "MA-based", " "},
        {"cbByte6Flags", 6, "Reflect", " "},
        {"cbByte7Flags", 6, "Flag 7", " "},
        {"cbElement", 0, "Flag 1", " "},
        {"cbElement", 7, "Flag 8", "Seems to be \"OFF\" for those abilities the AI never uses"},
    };
    // Captions and tool tips are compared character by character. A tool tip of one space is not
    // the same as an empty one, and the loop after this one checks that for the whole cbByte6Flags
    // row.
    for (const auto& c : cases) {
        QCheckBox* box = flag(c.name, c.k);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->text(), QString::fromLatin1(c.caption)) << c.name << c.k;
        EXPECT_EQ(box->toolTip(), QString::fromLatin1(c.toolTip)) << c.name << c.k;
    }
    for (int k = 0; k < 8; ++k)
        EXPECT_EQ(flag("cbByte6Flags", k)->toolTip(), " ") << k;
    // The flag rows stand in their rows' lines, "T?" in the line of row 3.
    EXPECT_EQ(flag("cbByte4Flags", 0)->geometry().top(), box(3)->geometry().top());
    EXPECT_EQ(flag("cbElement", 7)->geometry(), QRect(648, 216, 65, 17));
    EXPECT_EQ(find<QPushButton>(QStringLiteral("Command1"))->geometry(), QRect(456, 120, 41, 17));
}

// ------------------------------------------------------------- entries

TEST_F(Abil2Test, LastEntryShowsId1FFAtItsAddresses)
{
    test::MemoryImage image;
    image.set(RecordAddress(510), {1, 2, 3, 4, 5, 6, 7, 8});
    // Nines right behind the last record make an entry that is off by one visible: row 0 would
    // read 0009 instead of 0001.
    image.set(RecordAddress(511), {9, 9, 9, 9, 9, 9, 9, 9});  // read, never shown
    open(image);
    chooseEntry(510);
    EXPECT_EQ(entries()->currentText(), "1FF <unknown>");
    const char* labels[] = {"3005FBE8", "3005FBE9", "3005FBEA", "3005FBEB",
                            "3005FBEC", "3005FBED", "3005FBEE", "3005FBEF"};
    for (int row = 0; row < frmAbil2::kRows; ++row) {
        EXPECT_EQ(label(row)->text(), labels[row]) << row;
        // The record holds 1 to 8, so a row shows its own number plus one.
        EXPECT_EQ(box(row)->text(), QStringLiteral("000%1").arg(row + 1)) << row;
    }
    // Bytes 1 and 2 of the record give 1 + 256 * 2 = 513.
    EXPECT_EQ(help(1)->text(), "513 JP");
}

TEST_F(Abil2Test, ShowingAnotherEntryDropsEditsAndBlackensEveryRow)
{
    test::MemoryImage image;
    // Both entries hold 05 in row 2, so the loaded value does not change between them. The typed
    // 07 must still be replaced and turn black, which a refresh that acts only on changed bytes
    // would miss.
    image.set(RecordAddress(0) + 2, 0x05);
    image.set(RecordAddress(3) + 2, 0x05);
    open(image);
    typeInto(2, QStringLiteral("07"));
    leaveByTab();
    EXPECT_EQ(help(2)->text(), "7%");
    // This box is not left, so the flag row has not yet taken the value over and the text stays 1
    // rather than 0001. The red expected below shows that colour follows typing at once.
    typeInto(3, QStringLiteral("1"));
    EXPECT_TRUE(isRed(2));
    EXPECT_TRUE(isRed(3));

    // Re-choosing the entry that is shown changes nothing.
    entries()->setCurrentIndex(0);
    // Setting a combo box to the index it already has sends no change signal, so the record is not
    // loaded again and both edits survive.
    EXPECT_EQ(box(2)->text(), "07");
    EXPECT_EQ(box(3)->text(), "1");

    chooseEntry(3);  // id 004, whose byte +02 is again 05
    EXPECT_EQ(entries()->currentText(), "004 Cure 4 ");
    EXPECT_EQ(label(0)->text(), "3005EC10");
    for (int row = 0; row < frmAbil2::kRows; ++row)
        EXPECT_TRUE(isBlack(row)) << row;
    EXPECT_EQ(box(2)->text(), "0005");
    EXPECT_EQ(help(2)->text(), "5%");
    EXPECT_EQ(box(3)->text(), "0000");
    // The 1 typed into row 3 must not reach the flag row of the new entry, whose byte is 0.
    EXPECT_EQ(flagByte("cbByte4Flags"), 0);
}

// ------------------------------------------------------------- captions

struct JpCase {
    uint8_t low;
    uint8_t high;
    const char* caption;
};
// Loaded bytes count as unsigned, so a high byte of 0x80 gives 128 * 256 = 32768 and not a
// negative cost.
const JpCase kJpCases[] = {
    {0x32, 0x01, "306 JP"},
    {0xFF, 0xFF, "65535 JP"},
    {0x00, 0x80, "32768 JP"},
};

TEST_F(Abil2Test, LoadedJpCostShowsBesideTheHighByte)
{
    test::MemoryImage image;
    // The records go to positions 1 to 3 because the window opens on position 0. That way the
    // first choice is a real change of entry too.
    for (int p = 0; p < 3; ++p)
        image.set(RecordAddress(p + 1), {kJpCases[p].low, kJpCases[p].high});
    open(image);
    for (int p = 0; p < 3; ++p) {
        chooseEntry(p + 1);
        EXPECT_EQ(help(1)->text(), kJpCases[p].caption) << p;
        EXPECT_EQ(help(0)->text(), "") << p;
    }
}

// A box can hold four digits, and these are read as a signed 16-bit number before the cost is
// formed as low + 256 * high. High 8000 is -32768 and gives -8388608; low FFFF is -1 and gives -1
// JP. Text that is no number counts as 0, and 2G counts as 2, hence 512.
TEST_F(Abil2Test, TypedJpCostIsFormedInThirtyTwoBits)
{
    struct {
        const char* low;
        const char* high;
        const char* caption;
    } const cases[] = {
        {"0032", "0001", "306 JP"}, {"00FF", "00FF", "65535 JP"},    {"0000", "0080", "32768 JP"},
        {"ff", "1", "511 JP"},      {"0000", "8000", "-8388608 JP"}, {"FFFF", "0000", "-1 JP"},
        {"zz", "2G", "512 JP"},
    };
    open();
    for (const auto& c : cases) {
        typeInto(0, QString::fromLatin1(c.low));
        leaveByTab();
        typeInto(1, QString::fromLatin1(c.high));
        // Leaving row 1 computes the cost, so the low byte has to be typed and left before the
        // high one.
        leaveByTab();
        EXPECT_EQ(help(1)->text(), QString::fromLatin1(c.caption)) << c.low << " " << c.high;
        // Rows 0 and 1 have no flag boxes that could write back, so the typed text keeps its case
        // and length.
        EXPECT_EQ(box(0)->text(), QString::fromLatin1(c.low));
        EXPECT_EQ(box(1)->text(), QString::fromLatin1(c.high));
    }
}

TEST_F(Abil2Test, NewLowByteShowsOnlyWhenRowOneIsLeftOrAnEntryShown)
{
    test::MemoryImage image;
    image.set(RecordAddress(0), {0x32, 0x01});
    image.set(RecordAddress(1), {0x10, 0x02});
    open(image);
    ASSERT_EQ(help(1)->text(), "306 JP");

    // The cost is now stale on purpose: row 0 holds FF, but the caption still shows the sum of the
    // loaded bytes until row 1 is left.
    typeInto(0, QStringLiteral("00FF"));
    leaveByTab();  // on to row 1's box
    EXPECT_EQ(help(0)->text(), "");
    EXPECT_EQ(help(1)->text(), "306 JP");
    EXPECT_TRUE(isRed(0));

    // Leaving row 1 unchanged takes up the new low byte.
    ASSERT_EQ(QApplication::focusWidget(), box(1));
    leaveByTab();
    // 0xFF + 256 * 0x01 = 511. Leaving the box is enough; its text need not change, and the row
    // stays black.
    EXPECT_EQ(help(1)->text(), "511 JP");
    EXPECT_TRUE(isBlack(1));

    // Showing an entry writes row 0 before row 1 computes the cost.
    chooseEntry(1);
    // 0x10 + 256 * 0x02 = 528. If row 1 were refreshed while row 0 still held the typed 00FF, the
    // caption would read 767 JP.
    EXPECT_EQ(help(1)->text(), "528 JP");
}

TEST_F(Abil2Test, LearnPercentageFollowsRowTwo)
{
    open();
    typeInto(2, QStringLiteral("0064"));
    QTest::mouseClick(box(0), Qt::LeftButton);  // leave by clicking another box
    EXPECT_EQ(help(2)->text(), "100%");
    typeInto(2, QStringLiteral("FFFF"));
    leaveByTab();
    // The percentage is signed as well: FFFF reads as -1, while 0064 above reads as 100.
    EXPECT_EQ(help(2)->text(), "-1%");
    EXPECT_EQ(help(1)->text(), "0 JP");  // other captions stay
}

// ------------------------------------------------------------- flag rows

TEST_F(Abil2Test, FlagRowsFollowTheirValueBoxOnLeaving)
{
    // When the typed value moves the boxes, they write the byte back as four upper-case digits;
    // when they already show it, the text stays as typed. From more than two digits the first two
    // count: 1FF gives 1F and 8000 gives 80, not the low byte.
    struct {
        int row;
        const char* name;
        uint8_t loaded;
        const char* typed;
        const char* after;  // value box after leaving it
        int boxes;          // the byte the boxes show
    } const cases[] = {
        {6, "cbByte7Flags", 0x00, "ff", "00FF", 0xFF},  // boxes move: normalised
        {6, "cbByte7Flags", 0xFF, "ff", "ff", 0xFF},    // nothing moves: kept as typed
        {7, "cbElement", 0x00, "1FF", "001F", 0x1F},      {3, "cbByte4Flags", 0x00, "8000", "0080", 0x80},
        {4, "cbTargetFlags", 0x00, "FFFF", "00FF", 0xFF}, {5, "cbByte6Flags", 0x00, "24", "0024", 0x24},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.name << " loaded " << int(c.loaded) << " typed " << c.typed);
        // The loaded byte differs from case to case, so the window is closed and opened again over
        // a new image.
        close();
        test::MemoryImage image;
        image.set(RecordAddress(0) + uint32_t(c.row), c.loaded);
        open(image);
        ASSERT_EQ(flagByte(c.name), c.loaded);

        typeInto(c.row, QString::fromLatin1(c.typed));
        EXPECT_EQ(flagByte(c.name), c.loaded);  // typing alone moves nothing
        leaveByTab();
        EXPECT_EQ(box(c.row)->text(), QString::fromLatin1(c.after));
        EXPECT_EQ(flagByte(c.name), c.boxes);
        // Colour depends on the text, not on the number. In the second case ff stands for the
        // loaded byte 0xFF but differs from 00FF, so the row is red.
        const bool changed =
            box(c.row)->text() != QStringLiteral("%1").arg(int(c.loaded), 4, 16, QLatin1Char('0')).toUpper();
        EXPECT_EQ(isRed(c.row), changed);
        for (int row = 0; row < frmAbil2::kRows; ++row) {
            if (row != c.row) {
                EXPECT_EQ(box(row)->text(), "0000") << row;
            }
        }
    }
}

TEST_F(Abil2Test, TickingT1ThenT3WritesRowThree)
{
    open();
    // Box k stands for bit k: T1 adds 1 and T3 adds 4, which makes 0005.
    click(flag("cbByte4Flags", 0));
    EXPECT_EQ(box(3)->text(), "0001");
    EXPECT_TRUE(isRed(3));
    click(flag("cbByte4Flags", 2));
    EXPECT_EQ(box(3)->text(), "0005");
    EXPECT_TRUE(isRed(3));

    click(flag("cbByte4Flags", 0));
    click(flag("cbByte4Flags", 2));
    EXPECT_EQ(box(3)->text(), "0000");
    // Clearing both boxes brings back the loaded text, and that alone turns the row black again;
    // having been edited leaves no mark.
    EXPECT_TRUE(isBlack(3));
    for (int row = 0; row < frmAbil2::kRows; ++row) {
        if (row != 3) {
            EXPECT_EQ(box(row)->text(), "0000") << row;
        }
    }
}

TEST_F(Abil2Test, EachFlagRowWritesItsOwnRow)
{
    open();
    // Listed in row order, so names[i] belongs to row 3 + i.
    const char* names[] = {"cbByte4Flags", "cbTargetFlags", "cbByte6Flags", "cbByte7Flags", "cbElement"};
    for (int i = 0; i < 5; ++i) {
        click(flag(names[i], 7));
        // Box 7 together with box i gives the rows different values, from 0081 in row 3 to 0090 in
        // row 7, so two rows writing to each other's box would be noticed.
        click(flag(names[i], i));
    }
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(box(3 + i)->text(), QStringLiteral("%1").arg(0x80 | (1 << i), 4, 16, QLatin1Char('0')).toUpper())
            << names[i];
}

// ------------------------------------------------------------- "T?"

TEST_F(Abil2Test, TQuestionExplainsTheTFlags)
{
    test::UiCapture ui;
    open();
    auto* button = find<QPushButton>(QStringLiteral("Command1"));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text(), "T?");
    QTest::mouseClick(button, Qt::LeftButton);
    // Must hold before the first message and caption are read below, hence ASSERT.
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_EQ(ui.captions.at(0), "Explanation of Tx flags");
    EXPECT_EQ(ui.messages.at(0), "T1 = Most action abilities\r\n"
                                 "T2 = ITEM action abilities\r\n"
                                 "T1 + T2 = THROW action abilities\r\n"
                                 "T3 = JUMP action abilities\r\n"
                                 "T1 + T3 = CHARGE action abilities\r\n"
                                 "T2 + T3 = MATH SKILL action abilities\r\n"
                                 "T1 + T2 + T3 = All reaction abilities\r\n"
                                 "T4 = All support abilities\r\n"
                                 "T1 + T4 = All Movement abilities");
    // Asking for the explanation must not touch the row that holds the flags.
    EXPECT_EQ(box(3)->text(), "0000");
}

// ------------------------------------------------------------- copying

TEST_F(Abil2Test, CopiesChangedRowsInRowOrder)
{
    test::MemoryImage image;
    // Row 6 is loaded with FF so that typing ff moves no flag box. The box then keeps the short
    // text, and the copied line carries it as 3005EC06 ff.
    image.set(RecordAddress(1) + 6, 0xFF);
    open(image);
    chooseEntry(1);  // id 002 at 3005EC00
    auto* copy = find<QPushButton>(QStringLiteral("cbCopy"));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->text(), "Copy Codes");
    EXPECT_EQ(find<QLabel>(QStringLiteral("Label1(14)"))->text(),
              "This button copies the RED codes to the clipboard so you can paste them into a text file, "
              "[pec] code editor, or whatever else");

    // Edited from the last row up; the lines still follow row order.
    typeInto(6, QStringLiteral("ff"));
    leaveByTab();
    click(flag("cbByte4Flags", 0));
    typeInto(0, QStringLiteral("00ff"));
    leaveByTab();
    typeInto(2, QStringLiteral("0000"));  // the loaded text again: not copied
    QTest::mouseClick(copy, Qt::LeftButton);
    // Lines carry the box text unchanged, with its case and length, and the last one ends in a
    // line break too.
    EXPECT_EQ(QApplication::clipboard()->text(), "3005EC00 00ff\r\n3005EC03 0001\r\n3005EC06 ff\r\n");
}

// Here the loaded byte is 0, so leaving the box moves the flag row and rewrites ff as 00FF. The
// copied line must hold the rewritten text, which means the row is refreshed before the lines are
// gathered.
TEST_F(Abil2Test, CopyLeavesTheFocusedBoxFirst)
{
    open();
    typeInto(6, QStringLiteral("ff"));
    const QString copiedText = copied();
    EXPECT_EQ(box(6)->text(), "00FF");
    EXPECT_EQ(copiedText, "3005EBFE 00FF\r\n");
}

TEST_F(Abil2Test, CopyWithNoChangedRowPutsAnEmptyText)
{
    open();
    // With no red row there is no line at all, not even a lone line break.
    EXPECT_EQ(copied(), "");
}

}  // namespace
