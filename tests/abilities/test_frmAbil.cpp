// The ability detail editor through its real window, over a memory image
// written by the test: what a user sees after start, after typing into a
// box and leaving it, after ticking a box or choosing an item, and on the
// clipboard.
#include "editor_window_fixture.h"
#include "frmAbil.h"
#include "ui.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace olv {
namespace {

using namespace test;

constexpr uint32_t Record(int id)
{
    return 0x5FBF0 + 14 * uint32_t(id);
}

// Ability 1 holds zeros where the help captions have their words for 0 and
// lists and flag rows standing where the typing cases land; ability 2 holds
// ones in the same help rows and other values elsewhere.
MemoryImage TestImage()
{
    // Byte n of a record is the value of row n. In ability 1 the byte 0x10 at offset 3 therefore
    // ticks box 4 of the first flag row, and 0x0C at offset 10 reads "Q = 12".
    MemoryImage image;
    image.set(Record(1), {0x12, 0x05, 0x03, 0x10, 0xFF, 0x00, 0x81, 0x00, 0x08, 0x00, 0x0C, 0x00, 0x00, 0x00});
    image.set(Record(2), {0x04, 0x02, 0x00, 0x00, 0x21, 0x40, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x01, 0x01});
    image.set(Record(366), {0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x63});
    return image;
}

class AbilityEditor : public test::EditorWindowTest<frmAbil> {
protected:
    void SetUp() override { open(TestImage()); }

    QLabel* help(int row) const { return find<QLabel>(ArrayName("lblHelp", row)); }
    // Beside a row without list or flag row: its help caption.
    QString companion(int row) const override
    {
        const QString shown = EditorFixture::companion(row);
        return shown.isEmpty() ? help(row)->text() : shown;
    }

    void showAbility(int id) { chooseEntry(id); }

    UiCapture ui;
};

TEST_F(AbilityEditor, OpensOnAbilityOneWithLoadedValues)
{
    EXPECT_EQ(window->objectName(), QStringLiteral("frmAbil"));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Ability Codes"));
    EXPECT_EQ(window->size(), QSize(Twips(11715), Twips(5820)));

    QComboBox* entries = find<QComboBox>(QStringLiteral("cboAbility"));
    // Ids 0x000 to 0x16E, which is 366, make 367 items.
    EXPECT_EQ(entries->count(), 367);
    EXPECT_EQ(entries->currentText(), QStringLiteral("001 -- Cure"));
    EXPECT_EQ(label(0)->text(), QStringLiteral("3005FBFE"));
    EXPECT_EQ(label(13)->text(), QStringLiteral("3005FC0B"));

    // Loaded bytes are shown as four hex digits. This exact text, and not the number behind it, is
    // what the colour of a row is later compared with.
    const char* const loaded[] = {"0012", "0005", "0003", "0010", "00FF", "0000", "0081",
                                  "0000", "0008", "0000", "000C", "0000", "0000", "0000"};
    for (int row = 0; row < frmAbil::kRows; ++row) {
        EXPECT_EQ(label(row)->text(), QStringLiteral("300") + QString::number(0x5FBFE + row, 16).toUpper()) << row;
        EXPECT_EQ(box(row)->text(), QLatin1String(loaded[row])) << row;
        EXPECT_EQ(colour(row), kBlack) << row;
    }
    // Zero has words of its own in some captions: row 9 reads "100%" and row 12 "Fast action". The
    // other numbers are the bytes in decimal, such as 0x12 in row 0 as 18.
    const char* const companions[] = {"Range of 18", "item 5",   "Vertical effect 3", "flags 10", "flags FF",
                                      "flags 00",    "flags 81", "flags 00",          "item 8",   "100%",
                                      "Q = 12",      "item 0",   "Fast action",       "0 MP"};
    for (int row = 0; row < frmAbil::kRows; ++row)
        EXPECT_EQ(companion(row), QLatin1String(companions[row])) << row;
    for (const char* name : {"cboEffect", "cboTypeAbility", "cboAddStatus"})
        EXPECT_EQ(list(name)->count(), 256) << name;
    EXPECT_TRUE(ui.messages.isEmpty());
}

TEST_F(AbilityEditor, ControlsStandAtTheirPlacesInTheirFonts)
{
    expectPlaces({
        {"cboAbility", {120, 240, 2775, 330}},
        {"Command1", {6480, 0, 1215, 495}},
        {"cbCopy", {10440, 0, 1215, 495}},
        {"Label1(14)", {9960, 480, 1695, 1215}},
        {"Label1(13)", {120, 5400, 1815, 255}},
        {"lblCodePrefix(13)", {2040, 5400, 975, 255}},
        {"tbValue(13)", {3120, 5400, 615, 285}},
        {"lblHelp(13)", {3840, 5400, 5655, 255}},
        {"cboEffect", {3840, 1080, 2535, 330}},
        {"cboTypeAbility", {3840, 3600, 7815, 330}},
        {"cboAddStatus", {3840, 4680, 7095, 330}},
        {"cbByte4Flags(0)", {3840, 1800, 1455, 255}},
        {"cbTargetFlags(3)", {6960, 2160, 1215, 255}},
        {"cbElement(7)", {9600, 3240, 615, 255}},
    });
    expectFont({"lblCodePrefix(4)", "tbValue(4)"}, "Courier", 9.75);
    expectFont(
        {"Label1(4)", "lblHelp(0)", "cboAbility", "cboEffect", "cbTargetFlags(2)", "cbCopy", "Command1", "Label1(14)"},
        "Arial", 8.25);
    EXPECT_EQ(find<QLabel>(QStringLiteral("Label1(9)"))->text(), QStringLiteral("BA+09 - \"K\" value"));
    EXPECT_EQ(find<QPushButton>(QStringLiteral("Command1"))->text(), QStringLiteral("Make Report"));
    EXPECT_EQ(find<QPushButton>(QStringLiteral("cbCopy"))->text(), QStringLiteral("Copy Codes"));
    EXPECT_EQ(flag("cbByte4Flags", 2)->toolTip(),
              QStringLiteral("If checked and the animation uses it, equipped weapon will be shown instead of fists"));
    EXPECT_EQ(flag("cbElement", 7)->text(), QStringLiteral("Fire"));
    EXPECT_EQ(flag("cbElement", 7)->toolTip(), QStringLiteral("Fire"));
}

TEST_F(AbilityEditor, ShowingAnAbilityRewritesEveryRowFromItsRecord)
{
    // A row typed to the next ability's loaded text turns black as well.
    typeAndLeave(0, QStringLiteral("0004"));
    ASSERT_EQ(colour(0), kRed);

    // Ability 2 has 0x04 in row 0, so its loaded text equals what was just typed. The box's text
    // does not change here, and the label must turn black without a text change to trigger it.
    showAbility(2);
    EXPECT_EQ(box(0)->text(), QStringLiteral("0004"));
    for (int row = 0; row < frmAbil::kRows; ++row)
        EXPECT_EQ(colour(row), kBlack) << row;
    // The help captions at 1 (at 0 they were checked after start).
    EXPECT_EQ(companion(9), QStringLiteral("K = 1"));
    EXPECT_EQ(companion(10), QStringLiteral("Q = 0"));
    EXPECT_EQ(companion(12), QStringLiteral("1 clockticks"));
    EXPECT_EQ(companion(13), QStringLiteral("1 MP"));
    // 0x21 is bit 5 and bit 0, while ability 1 had 0xFF in this row, so boxes have to be cleared
    // as well as left ticked.
    EXPECT_EQ(companion(4), QStringLiteral("flags 21"));

    // The last item, chosen with the keyboard.
    QComboBox* entries = find<QComboBox>(QStringLiteral("cboAbility"));
    entries->setFocus(Qt::TabFocusReason);
    QTest::keyClick(entries, Qt::Key_End);
    ASSERT_EQ(entries->currentIndex(), 366);
    EXPECT_EQ(entries->currentText(), QStringLiteral("16E -- BLANK"));
    for (int row = 0; row < frmAbil::kRows; ++row) {
        // 0x30060FF4 is 0x30000000 plus Record(366). Row 13 ends at 30061001, so the addition
        // carries across several digits.
        EXPECT_EQ(label(row)->text(), QString::number(0x30060FF4 + row, 16).toUpper()) << row;
        EXPECT_EQ(colour(row), kBlack) << row;
    }
    EXPECT_EQ(label(13)->text(), QStringLiteral("30061001"));
    EXPECT_EQ(box(0)->text(), QStringLiteral("0001"));
    EXPECT_EQ(box(13)->text(), QStringLiteral("0063"));
    EXPECT_EQ(companion(13), QStringLiteral("99 MP"));
}

TEST_F(AbilityEditor, TickingFireAndClearingItWritesTheByteBack)
{
    clickFlag("cbElement", 7);
    EXPECT_TRUE(flag("cbElement", 7)->isChecked());
    // Box 7 is bit 7, so ticking it gives 0x80. Clearing it brings back the loaded text "0000",
    // and with it the black label.
    EXPECT_EQ(box(7)->text(), QStringLiteral("0080"));
    EXPECT_EQ(colour(7), kRed);

    clickFlag("cbElement", 7);
    EXPECT_FALSE(flag("cbElement", 7)->isChecked());
    EXPECT_EQ(box(7)->text(), QStringLiteral("0000"));
    EXPECT_EQ(colour(7), kBlack);
}

TEST_F(AbilityEditor, ChoosingAListItemWritesItsPosition)
{
    QComboBox* status = list("cboAddStatus");
    status->setFocus(Qt::TabFocusReason);
    // Moves from item 0 to item 1. The list's handler writes the position into the box as four hex
    // digits, so Key_Up restores the loaded text exactly.
    QTest::keyClick(status, Qt::Key_Down);
    EXPECT_EQ(box(11)->text(), QStringLiteral("0001"));
    EXPECT_EQ(colour(11), kRed);
    QTest::keyClick(status, Qt::Key_Up);
    EXPECT_EQ(box(11)->text(), QStringLiteral("0000"));
    EXPECT_EQ(colour(11), kBlack);
}

TEST_F(AbilityEditor, CopyPutsChangedRowsInRowOrder)
{
    clickFlag("cbElement", 7);              // row 7
    typeAndLeave(0, QStringLiteral("12"));  // same value as loaded, shorter text
    QComboBox* status = list("cboAddStatus");
    status->setFocus(Qt::TabFocusReason);
    QTest::keyClick(status, Qt::Key_Down);  // row 11
    typeAndLeave(10, QString());            // emptied
    typeInto(13, QStringLiteral("ff"));     // still in the box when Copy is pressed

    EXPECT_EQ(copied(), QStringLiteral("3005FBFE 12\r\n"
                                       "3005FC05 0080\r\n"
                                       "3005FC08 \r\n"
                                       "3005FC09 0001\r\n"
                                       "3005FC0B ff\r\n"));
    // Leaving the box by pressing the button refreshed its row first.
    EXPECT_EQ(companion(13), QStringLiteral("255 MP"));
    EXPECT_EQ(companion(10), QStringLiteral("Q = 0"));
}

// Typing into a box and leaving it: no other row, list, flag row or help
// caption moves.
class TypingIntoARow : public AbilityEditor, public ::testing::WithParamInterface<TypingCase> {};

TEST_P(TypingIntoARow, LeavesTheBoxAndItsCompanionAsExpected)
{
    expectTyping(GetParam(), frmAbil::kRows);
}

// Typed text is read as a signed 16-bit hex number: 8001 is 32769 - 65536 = -32767 and FFFF is -1.
// Lists hold items 0 to 255, so 0100 selects none. Flag rows show the two leading digits, so 100
// gives 10 and FFFF gives FF. The ability column decides whether the companion has to move, which
// in turn decides whether the box is rewritten.
const TypingCase kTypingCases[] = {
    // Help captions keep the typed text.
    {"RangeLoaded12", 1, 0, "12", "12", "Range of 18"},
    {"RangeLoaded4", 2, 0, "12", "12", "Range of 18"},
    {"Vertical", 1, 2, "1A", "1A", "Vertical effect 26"},
    {"KZero", 2, 9, "0", "0", "100%"},
    {"K", 1, 9, "7", "7", "K = 7"},
    {"QNegative", 1, 10, "8001", "8001", "Q = -32767"},
    {"ChargeMinusOne", 1, 12, "FFFF", "FFFF", "-1 clockticks"},
    {"ChargeFF", 1, 12, "FF", "FF", "255 clockticks"},
    {"MpEmptied", 1, 13, "", "", "0 MP"},
    // A list that moves rewrites the box; one that already shows the value
    // leaves the typed text.
    {"EffectMoves", 2, 1, "5", "0005", "item 5"},
    {"EffectAlreadyThere", 1, 1, "5", "5", "item 5"},
    {"StatusLowerCase", 1, 11, "ff", "00FF", "item 255"},
    {"EffectFFFF", 1, 1, "FFFF", "FFFF", "item -1"},
    // A value the list cannot show: no item, the typed text stays.
    {"FormulaTooLarge", 1, 8, "0100", "0100", "item -1"},
    {"StatusNegative", 1, 11, "8000", "8000", "item -1"},
    // Flag rows.
    {"FlagsMove100", 2, 3, "100", "0010", "flags 10"},
    {"FlagsAlready100", 1, 3, "100", "100", "flags 10"},
    {"FlagsMoveFFFF", 2, 4, "FFFF", "00FF", "flags FF"},
    {"FlagsAlreadyFFFF", 1, 4, "FFFF", "FFFF", "flags FF"},
    {"FlagsAlreadyZero", 2, 3, "0", "0", "flags 00"},
    {"Element80", 1, 7, "80", "0080", "flags 80"},
};

INSTANTIATE_TEST_SUITE_P(Cases, TypingIntoARow, ::testing::ValuesIn(kTypingCases),
                         [](const ::testing::TestParamInfo<TypingCase>& info) { return std::string(info.param.name); });

TEST_F(AbilityEditor, UnshowableValueLeavesTheListWithoutItemAndItsHandlerIdle)
{
    // After a value the list cannot show, FFFF keeps the list empty and the
    // text as typed; a showable value brings the list back.
    typeAndLeave(8, QStringLiteral("7FFF"));
    // The list moves from item 8 to no item. That move must not write -1 back, which would replace
    // the typed 7FFF.
    EXPECT_EQ(list("cboTypeAbility")->currentIndex(), -1);
    EXPECT_EQ(box(8)->text(), QStringLiteral("7FFF"));
    // FFFF is -1, the index the list already has, so nothing moves and the lower-case text
    // survives.
    typeAndLeave(8, QStringLiteral("ffff"));
    EXPECT_EQ(list("cboTypeAbility")->currentIndex(), -1);
    EXPECT_EQ(box(8)->text(), QStringLiteral("ffff"));
    // From no item to item 8 is a real move, so the box is rewritten as 0008. That is ability 1's
    // loaded text for this row, hence the black label.
    typeAndLeave(8, QStringLiteral("8"));
    EXPECT_EQ(list("cboTypeAbility")->currentIndex(), 8);
    EXPECT_EQ(box(8)->text(), QStringLiteral("0008"));
    EXPECT_EQ(colour(8), kBlack);
}

class AbilityEditorStart : public test::EditorWindowTest<frmAbil> {};

TEST_F(AbilityEditorStart, WithoutMemoryImageShowsZerosSilently)
{
    UiCapture ui;
    open(std::nullopt);
    for (int row = 0; row < frmAbil::kRows; ++row) {
        EXPECT_EQ(box(row)->text(), QStringLiteral("0000")) << row;
        EXPECT_EQ(colour(row), kBlack) << row;
    }
    EXPECT_EQ(find<QLabel>(QStringLiteral("lblHelp(12)"))->text(), QStringLiteral("Fast action"));
    EXPECT_TRUE(ui.messages.isEmpty());
}

TEST_F(AbilityEditorStart, ProgramStartsOnItInsideTheMainWindow)
{
    UiCapture ui;
    startProgram(TestImage());

    EXPECT_TRUE(main->action(QStringLiteral("mnuAbil"))->isEnabled());
    takeOpened();
    EXPECT_EQ(entries()->currentText(), QStringLiteral("001 -- Cure"));
    EXPECT_EQ(sub->windowTitle(), QStringLiteral("Ability Codes"));
    EXPECT_EQ(window->size(), QSize(Twips(11715), Twips(5820)));
    EXPECT_EQ(window->minimumSize(), window->maximumSize());

    // The menu entry brings the open window forward, edits kept.
    box(0)->setText(QStringLiteral("77"));
    EXPECT_EQ(main->showWindow(QStringLiteral("mnuAbil")), window);
    EXPECT_EQ(box(0)->text(), QStringLiteral("77"));
}

}  // namespace
}  // namespace olv
