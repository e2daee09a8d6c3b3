// The job-command editor through its real window, over a memory image
// written by each test: opening, the layout, the slots' nine-bit ids through
// choices and typing, ids the lists cannot show, copying, and the menu key.
#include "editor_window_fixture.h"
#include "frmAbil.h"
#include "frmCommand.h"
#include "frmMonsterCMD.h"
#include "mdiMain.h"
#include "startup.h"
#include "ui.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>

using namespace olv;
using test::kBlack;
using test::kRed;

namespace {

// Drives the job-command editor as a user would, by choosing, typing, tabbing and copying, and
// checks what its rows then show. The table has 176 records of 25 bytes: +00 to +02 hold the ninth
// bits of the 22 slot bytes at +03 to +18. Slot row r has its ninth bit in byte (r - 3) / 8 at bit
// 7 - (r - 3) % 8; row 12 gives byte +01, bit 6. Each test writes its image and then opens the
// window on it; the expected texts, colours and copied lines follow from those bytes.
constexpr uint32_t kBase = 0x64A94;
// Address of one byte of a record in the image. Record 46, byte 0 is 0x64A94 + 46 * 25 = 0x64F12,
// which the editor labels 30064F12.
uint32_t At(int record, int byte)
{
    return kBase + 25u * uint32_t(record) + uint32_t(byte);
}

// The form the editor gives a value it writes itself: upper case, padded to four digits, so 0xA5
// becomes "00A5". Typed text that was left alone can differ from it, as "a5" does, and then counts
// as changed.
QString Hex4(int value)
{
    return QString::number(value, 16).toUpper().rightJustified(4, QLatin1Char('0'));
}

class JobCommandEditor : public test::EditorWindowTest<frmCommand> {
protected:
    // Asked for rows 3 to 24. Rows 0 to 2 are the high-bit bytes, which show check boxes in place
    // of a list.
    QComboBox* slot(int row) const { return list(ArrayName("cboAbility", row)); }
};

TEST_F(JobCommandEditor, OpensOnRecord0WithEveryRowBlack)
{
    test::UiCapture ui;
    test::MemoryImage image;
    // Slot +03 holds 1A5, +04 holds 005, +0A holds 1FE, +18 holds 110;
    // bits 1 and 0 of +02 belong to no slot.
    image.set(At(0, 0), {0x81, 0x00, 0x07, 0xA5, 0x05});
    image.set(At(0, 10), 0xFE);
    image.set(At(0, 24), 0x10);
    // Fills the high-bit bytes of the next record, so that reading them for record 0 would tick
    // the wrong boxes.
    image.set(At(1, 0), {0xFF, 0xFF, 0xFF});
    open(image);

    EXPECT_EQ(window->objectName(), "frmCommand");
    EXPECT_EQ(window->windowTitle(), "Job Command Codes");
    EXPECT_EQ(window->size(), QSize(759, 383));  // 11385 x 5745 twips
    EXPECT_EQ(entries()->count(), 176);
    EXPECT_EQ(entries()->currentIndex(), 0);
    EXPECT_EQ(entries()->currentText(), "00 [none]");
    EXPECT_EQ(entries()->itemText(175), "AF Dark Magic (Ultima Demon)");
    EXPECT_EQ(entries()->toolTip(), "Set the job command for this job");

    for (int row = 0; row < frmCommand::kRows; ++row) {
        EXPECT_EQ(label(row)->text(), QStringLiteral("300") + QString::number(kBase + row, 16).toUpper()) << row;
        EXPECT_EQ(colour(row), kBlack) << row;
    }
    const char* const texts[] = {"0081", "0000", "0007", "00A5", "0005"};
    for (int row = 0; row < 5; ++row)
        EXPECT_EQ(box(row)->text(), QLatin1String(texts[row])) << row;
    EXPECT_EQ(box(10)->text(), "00FE");
    EXPECT_EQ(box(24)->text(), "0010");
    EXPECT_EQ(flagByte("cbBA00Flags"), 0x81);
    EXPECT_EQ(flagByte("cbBA01Flags"), 0x00);
    EXPECT_EQ(flagByte("cbBA02Flags"), 0x07);

    for (int row = 3; row < frmCommand::kRows; ++row) {
        // Row 3 joins 0xA5 with bit 7 of +00 to 0x1A5, and row 24 joins 0x10 with bit 2 of +02 to
        // 0x110. Row 10 holds 0x1FE, which is 510, while the 510 items run from 0 to 509; it
        // therefore stands at -1, no item.
        const int expected = row == 3 ? 0x1A5 : row == 4 ? 5 : row == 10 ? -1 : row == 24 ? 0x110 : 0;
        EXPECT_EQ(slot(row)->count(), 510) << row;
        EXPECT_EQ(slot(row)->currentIndex(), expected) << row;
    }
    EXPECT_EQ(slot(3)->currentText(), slot(3)->itemText(0x1A5));
    EXPECT_TRUE(slot(3)->itemText(0x1FD).startsWith(QStringLiteral("1FD"))) << slot(3)->itemText(0x1FD).toStdString();
    // One model serves every slot list.
    EXPECT_EQ(slot(3)->model(), slot(24)->model());
    // Opening put up no message, even with an id in the image that the list cannot show.
    EXPECT_TRUE(ui.messages.isEmpty());
}

TEST_F(JobCommandEditor, AddressLabelsFollowTheRecordShown)
{
    open();
    // Each entry gives a record, a row and the label expected there. The last byte of the last
    // record is 175 * 25 + 24 = 4399 bytes after the base, at 0x65BC3. The later entries go back
    // to a first row and then to a low record, so labels have to follow in both directions.
    expectAddressLabels({
        {0, 0, "30064A94"},
        {0x2E, 0, "30064F12"},
        {175, 24, "30065BC3"},
        {175, 0, "30065BAB"},
        {1, 14, "30064ABB"},
    });
}

TEST_F(JobCommandEditor, ControlsStandAtTheirPlacesInTheirFonts)
{
    open();
    // Places are in twips, 15 to the pixel, so the entry list's 120, 120, 3615, 330 is 8, 8, 241,
    // 22 in pixels. Slot rows are 360 twips apart in two columns, rows 3 to 13 and 14 to 24;
    // checking the first and last of a column covers its spacing, as 1680 + 10 * 360 = 5280.
    expectPlaces({
        {"cbJobCmd", {120, 120, 3615, 330}},         {"lblByteNum(0)", {120, 600, 1695, 255}},
        {"lblByteNum(2)", {120, 1320, 1695, 255}},   {"lblByteNum(3)", {120, 1680, 1695, 255}},
        {"lblGSCode(0)", {2040, 600, 1095, 255}},    {"tbJobByte(0)", {3120, 600, 615, 285}},
        {"lblGSCode(13)", {2040, 5280, 1095, 255}},  {"tbJobByte(13)", {3120, 5280, 615, 285}},
        {"lblGSCode(14)", {6720, 1680, 1095, 255}},  {"tbJobByte(14)", {7800, 1680, 615, 285}},
        {"lblGSCode(24)", {6720, 5280, 1095, 255}},  {"tbJobByte(24)", {7800, 5280, 615, 285}},
        {"cbBA00Flags(0)", {3840, 600, 615, 255}},   {"cbBA01Flags(3)", {6000, 960, 615, 255}},
        {"cbBA02Flags(7)", {8880, 1320, 615, 255}},  {"cboAbility(3)", {3840, 1680, 2655, 330}},
        {"cboAbility(13)", {3840, 5280, 2655, 330}}, {"cboAbility(14)", {8520, 1680, 2655, 330}},
        {"cboAbility(24)", {8520, 5280, 2655, 330}}, {"cbCopy", {360, 2640, 1215, 495}},
        {"Label1", {120, 3240, 1695, 1215}},
    });
    expectFont({"lblGSCode(7)", "tbJobByte(20)"}, "Courier", 9.75);
    expectFont({"cbJobCmd", "lblByteNum(1)", "cbBA01Flags(4)", "cboAbility(9)", "cbCopy", "Label1"}, "Arial", 8.25);

    const char* const captions[] = {"BA+00 - Hi/Lo 03-0A", "BA+01 - Hi/Lo 0B-12", "BA+02 - Hi/Lo 13-18",
                                    "BA+03-18 - Abilities"};
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(find<QLabel>(QStringLiteral("lblByteNum(%1)").arg(k))->text(), QLatin1String(captions[k]));
    // The caption array ends at index 3, which stands for all the slot rows together. Counting the
    // matches lets a missing control be the expected result.
    EXPECT_EQ(window->findChildren<QLabel*>(QStringLiteral("lblByteNum(4)")).size(), 0);
    EXPECT_EQ(find<QPushButton>(QStringLiteral("cbCopy"))->text(), "Copy to Clipboard");
    EXPECT_EQ(find<QLabel>(QStringLiteral("Label1"))->text(),
              "This button copies the RED codes to the clipboard so you can paste them into a text file, "
              "[pec] code editor, or whatever else");

    // Bit 0 at the left; every box disabled and without tool tip.
    const char* const bits[3][8] = {
        {"+0A", "+09", "+08", "+07", "+06", "+05", "+04", "+03"},
        {"+12", "+11", "+10", "+0F", "+0E", "+0D", "+0C", "+0B"},
        {"n/a", "n/a", "+18", "+17", "+16", "+15", "+14", "+13"},
    };
    const char* const names[3] = {"cbBA00Flags", "cbBA01Flags", "cbBA02Flags"};
    for (int r = 0; r < 3; ++r)
        for (int k = 0; k < 8; ++k) {
            QCheckBox* b = flag(names[r], k);
            EXPECT_EQ(b->text(), QLatin1String(bits[r][k])) << names[r] << k;
            EXPECT_FALSE(b->isEnabled()) << names[r] << k;
            EXPECT_TRUE(b->toolTip().isEmpty()) << names[r] << k;
        }
    // Each slot's high-bit box is the one whose caption names the slot.
    for (int row = 3; row < frmCommand::kRows; ++row)
        EXPECT_EQ(window->highBitBox(row)->text(), QStringLiteral("+") + Hex4(row).right(2)) << row;
}

TEST_F(JobCommandEditor, ClickingAHighBitBoxChangesNothing)
{
    open();
    QCheckBox* b = flag("cbBA00Flags", 7);
    // Aims at the left end, where the tick is drawn; with so short a caption the middle of the
    // widget may lie outside the part that takes clicks. The box is disabled, so neither it nor
    // the byte in row 0 may change.
    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(7, b->height() / 2));
    EXPECT_FALSE(b->isChecked());
    EXPECT_EQ(box(0)->text(), "0000");
    EXPECT_EQ(colour(0), kBlack);
}

// A choice in a slot's list writes the low byte, sets the slot's high-bit
// box and rebuilds the high-bit byte from all eight boxes.
TEST_F(JobCommandEditor, AChoiceSplitsTheIdIntoSlotByteAndHighBit)
{
    // Each case loads bytes into record 0, chooses one id and names the rows it should touch. For
    // 0x1A5 in row 3 the low byte gives "00A5" and the ninth bit ticks box 7 of +00, worth 0x80.
    // For 0x0A5 in row 12 the ninth bit is clear, so bit 6 of +01 goes: 0xFF becomes 0xBF and the
    // other seven bits stay.
    const struct {
        const char* name;
        std::vector<std::pair<int, uint8_t>> record;  // bytes of record 0
        int row;
        int position;
        const char* slotText;
        const char* flagRow;
        // Bit number within the high-bit byte, which is also the index of the check box.
        int box;
        bool ticked;
        // Row of the high-bit byte that `flagRow` belongs to, 0 to 2.
        int highRow;
        const char* highText;
    } cases[] = {
        {"1A5 into +03 of an empty record", {}, 3, 0x1A5, "00A5", "cbBA00Flags", 7, true, 0, "0080"},
        {"A5 into +0C while +0C's bit is set",
         {{1, 0x40}, {12, 0x10}},
         12,
         0xA5,
         "00A5",
         "cbBA01Flags",
         6,
         false,
         1,
         "0000"},
        {"the other bits of +01 stay", {{1, 0xFF}, {12, 0x10}}, 12, 0xA5, "00A5", "cbBA01Flags", 6, false, 1, "00BF"},
        {"the n/a bits of +02 stay", {{2, 0x03}}, 19, 0x123, "0023", "cbBA02Flags", 7, true, 2, "0083"},
        {"1FD into +18, the last id", {}, 24, 0x1FD, "00FD", "cbBA02Flags", 2, true, 2, "0004"},
        {"0FF into +0A", {{0, 0x01}}, 10, 0xFF, "00FF", "cbBA00Flags", 0, false, 0, "0000"},
    };
    for (const auto& c : cases) {
        test::MemoryImage image;
        for (const auto& [byte, value] : c.record)
            image.set(At(0, byte), value);
        // Opens the window anew, so that no case starts with the choices of the one before.
        open(image);
        choose(slot(c.row), c.position);
        EXPECT_EQ(box(c.row)->text(), QLatin1String(c.slotText)) << c.name;
        EXPECT_EQ(flag(c.flagRow, c.box)->isChecked(), c.ticked) << c.name;
        EXPECT_EQ(box(c.highRow)->text(), QLatin1String(c.highText)) << c.name;
        EXPECT_EQ(slot(c.row)->currentIndex(), c.position) << c.name;
        // A row is black while its text equals the loaded byte in four digits, and red otherwise.
        // Every case changes both the slot's row and the high-bit row, so both are expected red.
        for (int row : {c.row, c.highRow})
            EXPECT_EQ(colour(row), box(row)->text() == Hex4(image.at(At(0, row))) ? kBlack : kRed) << c.name;
    }
}

TEST_F(JobCommandEditor, TypingAnIdFrom100UpSelectsItAndMovesTheNinthBit)
{
    open();
    // 0x1A5 is 421, a position the list has. Selecting it writes the low byte back as "00A5" in
    // place of the typed text and ticks bit 2 of +02, which makes row 2 read 0004.
    typeAndLeave(24, QStringLiteral("1A5"));
    EXPECT_EQ(box(24)->text(), "00A5");
    EXPECT_EQ(slot(24)->currentIndex(), 0x1A5);
    EXPECT_TRUE(flag("cbBA02Flags", 2)->isChecked());
    EXPECT_EQ(flag("cbBA02Flags", 2)->text(), "+18");
    EXPECT_EQ(box(2)->text(), "0004");
    EXPECT_EQ(colour(24), kRed);
    EXPECT_EQ(colour(2), kRed);
}

TEST_F(JobCommandEditor, ATypedTextTheListAlreadyShowsStaysAsTyped)
{
    test::MemoryImage image;
    image.set(At(0, 5), 0xA5);
    open(image);
    ASSERT_EQ(slot(5)->currentIndex(), 0xA5);
    // The typed text reads as 0xA5, where the list already stands, so no selection changes and
    // nothing rewrites the box. Colour and copy go by the text, not the value: "a5" differs from
    // "00A5", so the row turns red and is copied just as typed.
    typeAndLeave(5, QStringLiteral("a5"));
    EXPECT_EQ(box(5)->text(), "a5");
    EXPECT_EQ(colour(5), kRed);
    EXPECT_EQ(slot(5)->currentIndex(), 0xA5);
    EXPECT_EQ(copied(), "30064A99 a5\r\n");
}

TEST_F(JobCommandEditor, ATypedHighBitByteMovesOnlyItsBoxes)
{
    test::MemoryImage image;
    image.set(At(0, 3), {0x11, 0x22});
    open(image);
    // Ticks all eight boxes of +00, among them those of slots +03 and +04, without touching the
    // slots' own rows.
    typeAndLeave(0, QStringLiteral("FF"));
    EXPECT_EQ(flagByte("cbBA00Flags"), 0xFF);
    EXPECT_EQ(box(0)->text(), "FF");
    EXPECT_EQ(colour(0), kRed);
    // The slots keep their selections until their rows are refreshed.
    EXPECT_EQ(slot(3)->currentIndex(), 0x11);
    EXPECT_EQ(slot(4)->currentIndex(), 0x22);
    EXPECT_EQ(slot(10)->currentIndex(), 0);
    EXPECT_EQ(box(3)->text(), "0011");

    // Leaving slot +04's box lifts it to its high bit; the high-bit row is
    // rewritten from the boxes.
    typeInto(4, QStringLiteral("0022"));
    leaveByTab();
    EXPECT_EQ(slot(4)->currentIndex(), 0x122);
    EXPECT_EQ(box(4)->text(), "0022");
    EXPECT_EQ(box(0)->text(), "00FF");
    EXPECT_EQ(slot(3)->currentIndex(), 0x11);
}

// 100 sets the boxes from the first eight of its twelve binary digits: box
// 4 alone; the next choice in slot +03 rewrites row 0 from the boxes.
TEST_F(JobCommandEditor, TheBoxesOfATyped100CountInTheNextChoice)
{
    // Hex 100 is 0001 0000 0000 in binary. Its first eight digits, 00010000, go to boxes 7 down to
    // 0, so box 4 is ticked and the boxes now stand for 0x10. Choosing 0x022 in slot +03 leaves
    // box 7 clear and row 0 becomes 0010; choosing 0x122 ticks it as well, 0x10 + 0x80 = 0x90.
    const struct {
        int position;
        const char* row0;
    } cases[] = {{0x22, "0010"}, {0x122, "0090"}};
    for (const auto& c : cases) {
        open();
        typeAndLeave(0, QStringLiteral("100"));
        EXPECT_EQ(flagByte("cbBA00Flags"), 0x10) << c.position;
        EXPECT_EQ(flag("cbBA00Flags", 4)->text(), "+06");
        // The typed text stays until a choice rewrites the row, although the boxes already stand
        // for another value.
        EXPECT_EQ(box(0)->text(), "100");
        choose(slot(3), c.position);
        EXPECT_EQ(box(0)->text(), QLatin1String(c.row0)) << c.position;
        EXPECT_EQ(box(3)->text(), Hex4(c.position & 0xFF)) << c.position;
    }
}

// Typed readings in a slot: a position outside 0 to 509 (also -1) leaves the
// list with no item and changes nothing else; FF00 to FFFF with the box
// ticked lift to 000 to 0FF. Row 0 stands typed as "80" (slot +03's bit
// ticked, +04's clear): a choice would rewrite it as 0080.
TEST_F(JobCommandEditor, TypedReadingsOutsideTheListShowNoItemAndChangeNothingElse)
{
    // Four-digit texts from 8000 up read as negative numbers, and a ticked box adds 256. In row 3,
    // whose box is ticked, FF10 is -240 + 256 = 16, an item, so the choice writes 0010 and clears
    // the ninth bit, taking row 0 from "80" to 0000. FE there is 254 + 256 = 510, one past the
    // last item. In row 4, whose box is clear, 1FD is 509, the last item; it adds bit 6 to row 0,
    // 0x80 + 0x40 = 0xC0.
    const struct {
        const char* typed;
        int row;
        int position;      // afterwards
        const char* text;  // of the slot's box afterwards
        bool ticked;       // the slot's high-bit box afterwards
        const char* row0;
    } cases[] = {
        {"FFFF", 4, -1, "FFFF", false, "80"},  // -1 with the box clear
        {"1FE", 4, -1, "1FE", false, "80"},       {"1FF", 4, -1, "1FF", false, "80"},
        {"8000", 4, -1, "8000", false, "80"},     {"FEFF", 3, -1, "FEFF", true, "80"},  // -257 + 256
        {"FE", 3, -1, "FE", true, "80"},                                                // 1FE through the high bit
        {"FF00", 3, 0, "0000", false, "0000"},    {"FFFF", 3, 0xFF, "00FF", false, "0000"},
        {"FF10", 3, 0x10, "0010", false, "0000"}, {"FF05", 3, 5, "FF05", true, "80"},  // the list stands at 5 already
        {"1FD", 4, 0x1FD, "00FD", true, "00C0"},
    };
    test::MemoryImage image;
    image.set(At(0, 3), {0x05, 0x05});
    for (const auto& c : cases) {
        open(image);
        // Ticks slot +03's box while its list stays at 5. The FF05 case depends on this: -251 +
        // 256 = 5 finds the list already there, so neither the text nor the ticked box is
        // rewritten.
        typeAndLeave(0, QStringLiteral("80"));
        ASSERT_TRUE(flag("cbBA00Flags", 7)->isChecked());
        typeAndLeave(c.row, QLatin1String(c.typed));
        EXPECT_EQ(slot(c.row)->currentIndex(), c.position) << c.typed << " in row " << c.row;
        EXPECT_EQ(box(c.row)->text(), QLatin1String(c.text)) << c.typed << " in row " << c.row;
        EXPECT_EQ(window->highBitBox(c.row)->isChecked(), c.ticked) << c.typed << " in row " << c.row;
        EXPECT_EQ(box(0)->text(), QLatin1String(c.row0)) << c.typed << " in row " << c.row;
        // Both slots were loaded with 5, so a text other than "0005" is red. That includes FF05,
        // although its list still stands at 5.
        EXPECT_EQ(colour(c.row), QLatin1String(c.text) == QLatin1String("0005") ? kBlack : kRed) << c.typed;
        // The other slot of the pair did not move.
        EXPECT_EQ(slot(c.row == 3 ? 4 : 3)->currentIndex(), 5) << c.typed;
    }
}

TEST_F(JobCommandEditor, LoadedIds1FEAnd1FFShowNoItem)
{
    // Record 0 holds an id the list can show. Records 1 and 2 pair a set ninth bit with 0xFE and
    // 0xFF, which makes 510 and 511, the two nine-bit ids past the end of the list.
    test::MemoryImage image;
    image.set(At(0, 3), 0x05);
    image.set(At(1, 0), 0x80);
    image.set(At(1, 3), 0xFE);
    image.set(At(2, 0), 0x80);
    image.set(At(2, 3), 0xFF);
    open(image);
    ASSERT_EQ(slot(3)->currentIndex(), 5);

    for (const auto& [entry, text] : {std::pair{1, "00FE"}, std::pair{2, "00FF"}}) {
        chooseEntry(entry);
        // Having no item must not write anything back. The byte, its ninth bit and row 0 stay as
        // loaded, which is why every row is still black.
        EXPECT_EQ(slot(3)->currentIndex(), -1) << text;
        EXPECT_EQ(box(3)->text(), QLatin1String(text));
        EXPECT_TRUE(flag("cbBA00Flags", 7)->isChecked()) << text;
        EXPECT_EQ(box(0)->text(), "0080") << text;
        for (int row = 0; row < frmCommand::kRows; ++row)
            EXPECT_EQ(colour(row), kBlack) << text << " row " << row;
    }
    // Going back brings the list from no item to 5 again and clears the box. With no row red, the
    // copied text is empty.
    chooseEntry(0);
    EXPECT_EQ(slot(3)->currentIndex(), 5);
    EXPECT_FALSE(flag("cbBA00Flags", 7)->isChecked());
    EXPECT_EQ(copied(), "");
}

TEST_F(JobCommandEditor, CopyRefreshesTheFocusedSlotFirstAndFollowsRowOrder)
{
    open();
    // The edits run against row order, right column before left, while the copied lines come out
    // by rising row. Row 2 comes first although it was not typed into: it takes the ninth bit of
    // the 1A5 in row 24, and that is read when Copy takes the focus.
    choose(slot(14), 0x31);                 // right column, first row
    typeAndLeave(13, QStringLiteral("7"));  // left column, last row
    typeInto(24, QStringLiteral("1A5"));    // still in the box when Copy is pressed
    EXPECT_EQ(copied(), "30064A96 0004\r\n"
                        "30064AA1 0007\r\n"
                        "30064AA2 0031\r\n"
                        "30064AAC 00A5\r\n");
    EXPECT_EQ(slot(24)->currentIndex(), 0x1A5);
    EXPECT_EQ(slot(13)->currentIndex(), 7);
}

// The menu keys open the editors from a value box of another editor, and
// the editors stand fixed in the workspace with the application's icon.
TEST(CommandEditorMenus, CtrlCAndCtrlMOpenTheEditorsOnTheirFirstEntries)
{
    test::WorkDir dir;
    test::MemoryImage image;
    // Both tables get id 0x1A5 in their first record, the job table in slot +03 through bit 7 of
    // its high-bit byte, the monster table in slot +04 through bit 4. The image is written before
    // the main window is built, so the editors find it when they open.
    image.set(At(0, 0), {0x80, 0x00, 0x00, 0xA5});
    image.set(0x65BC4, {0x10, 0x00, 0x00, 0x00, 0xA5});
    image.write();

    auto main = std::make_unique<mdiMain>();
    SetUpApplication(*main);
    RegisterWindows(*main);
    ASSERT_TRUE(test::ShowActive(main.get()));
    auto* abil = main->showWindow(QStringLiteral("mnuAbil"));
    ASSERT_NE(abil, nullptr);
    auto* value = abil->findChild<QLineEdit*>(QStringLiteral("tbValue(0)"));
    value->setFocus();
    // With text selected, a line edit would take Ctrl+C as its own copy. The clipboard still
    // reading "earlier" afterwards shows that the key went to the menu.
    value->selectAll();
    ASSERT_EQ(QApplication::focusWidget(), value);
    QApplication::clipboard()->setText(QStringLiteral("earlier"));

    QTest::keyClick(value, Qt::Key_C, Qt::ControlModifier);
    auto* command = qobject_cast<frmCommand*>(main->openWindow(QStringLiteral("mnuCmds")));
    ASSERT_NE(command, nullptr);
    EXPECT_EQ(QApplication::clipboard()->text(), "earlier");
    // The key goes to the control that has the focus by now, or to the main window if there is
    // none, as QTest needs a widget to send to.
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : main.get(), Qt::Key_M,
                    Qt::ControlModifier);
    auto* monster = qobject_cast<frmMonsterCMD*>(main->openWindow(QStringLiteral("cmdMonster")));
    ASSERT_NE(monster, nullptr);

    // One check serves both editors. They differ in their number of rows and in the slot that
    // holds the id: row 3 is the first slot of the job editor, row 4 the last of the monster
    // editor.
    const struct {
        QWidget* editor;
        int rows;
        const char* slotText;
        int slotRow;
        int position;
    } opened[] = {{command, frmCommand::kRows, "00A5", 3, 0x1A5}, {monster, frmMonsterCMD::kRows, "00A5", 4, 0x1A5}};
    for (const auto& o : opened) {
        const QString name = o.editor->objectName();
        EXPECT_EQ(o.editor->findChild<QComboBox*>(QStringLiteral("cbJobCmd"))->currentIndex(), 0) << name.toStdString();
        for (int row = 0; row < o.rows; ++row) {
            auto* l = o.editor->findChild<QLabel*>(QStringLiteral("lblGSCode(%1)").arg(row));
            EXPECT_EQ(l->palette().color(QPalette::WindowText), kBlack) << name.toStdString() << row;
        }
        EXPECT_EQ(o.editor->findChild<QLineEdit*>(QStringLiteral("tbJobByte(%1)").arg(o.slotRow))->text(),
                  QLatin1String(o.slotText));
        EXPECT_EQ(o.editor->findChild<QComboBox*>(QStringLiteral("cboAbility(%1)").arg(o.slotRow))->currentIndex(),
                  o.position);

        // The frame is the editor's parent widget; title, buttons, size limits and icon are
        // checked there, since that is what the workspace shows.
        auto* sub = qobject_cast<QMdiSubWindow*>(o.editor->parentWidget());
        ASSERT_NE(sub, nullptr);
        EXPECT_EQ(sub->windowTitle(), o.editor->windowTitle());
        EXPECT_FALSE(sub->windowFlags() & Qt::WindowMaximizeButtonHint) << name.toStdString();
        EXPECT_EQ(sub->minimumSize(), sub->maximumSize()) << name.toStdString();  // fixed border
        EXPECT_EQ(sub->windowIcon().cacheKey(), main->windowIcon().cacheKey()) << name.toStdString();
    }
}

}  // namespace
