// The job editor through its real window, over a memory image written by
// the test: what a user sees after opening it, after typing into a box and
// leaving it, after ticking a box or choosing an item, and on the clipboard.
#include "editor_window_fixture.h"
#include "frmJobs.h"
#include "ui.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace olv {
namespace {

using namespace test;

// A job's record is 48 bytes long. Job 4A starts at 610B8 + 4A * 30 hex = 61E98. Rows do not match
// bytes one to one: row 0 is byte 0, rows 1 to 4 take two bytes each, and from row 5 on, row n is
// byte n + 4.
constexpr uint32_t Record(int job)
{
    return 0x610B8 + 48 * uint32_t(job);
}

// Job 4A: command 05, innate abilities 01A6, 01FD, 0000 and 0123 (which the
// list cannot show), equipment 00 00 10 FF, a status byte and non-zero
// bytes 45 to 47, which are never loaded. Job 4B: command 01, innate 0123
// and FFFF.
MemoryImage TestImage()
{
    MemoryImage image;
    // The two-byte abilities are stored low byte first, so A6 01 is 01A6. The values after them
    // are single bytes: four for equipment and then 0A for row 9.
    image.set(Record(0x4A), {0x05, 0xA6, 0x01, 0xFD, 0x01, 0x00, 0x00, 0x23, 0x01, 0x00, 0x00, 0x10, 0xFF, 0x0A});
    // Byte 26 is row 22, the first row of the permanent status block.
    image.set(Record(0x4A) + 26, 0x21);
    // Byte 44 is row 40, the last flag row. The three bytes after it belong to rows 41 to 43,
    // which must read 0000 despite them.
    image.set(Record(0x4A) + 44, {0x07, 0x11, 0x22, 0x33});
    image.set(Record(0x4B), {0x01, 0x23, 0x01, 0xFF, 0xFF});
    return image;
}

// Where each flag row stands: its array, its row.
struct FlagArray {
    const char* name;
    // The value row that the eight boxes of this array stand for, with box k as bit k.
    int row;
};
// 23 rows of eight boxes make the 184 tick boxes counted further down. Rows 0 to 4 have lists
// instead, and rows 9 to 21 and 41 to 43 have nothing beside them.
const FlagArray kFlagArrays[] = {
    {"cbEquip1", 5},       {"cbEquip2", 6},       {"cbEquip3", 7},       {"cbEquip4", 8},       {"cbPermStat1", 22},
    {"cbPermStat2", 23},   {"cbPermStat3", 24},   {"cbPermStat4", 25},   {"cbPermStat5", 26},   {"cbImmuneStat1", 27},
    {"cbImmuneStat2", 28}, {"cbImmuneStat3", 29}, {"cbImmuneStat4", 30}, {"cbImmuneStat5", 31}, {"cbInitStat1", 32},
    {"cbInitStat2", 33},   {"cbInitStat3", 34},   {"cbInitStat4", 35},   {"cbInitStat5", 36},   {"cbAbsorbElement", 37},
    {"cbNullElement", 38}, {"cbHalfElement", 39}, {"cbWeakElement", 40},
};

// Opens the editor over the test image before each test, so the tests start on job 4A with its
// loaded values. The capture is a member and therefore exists before SetUp runs, which lets it
// record messages from opening too.
class JobEditor : public test::EditorWindowTest<frmJobs> {
protected:
    void SetUp() override { open(TestImage()); }
    // List i belongs to value row i + 1, because row 0 is the job command.
    QComboBox* innate(int i) const { return list(ArrayName("cboAbility", i)); }

    UiCapture ui;
};

TEST_F(JobEditor, OpensOnSquireWithItsLoadedValues)
{
    // The editor opens on position 74, which is 4A hex, and not on the first job of the list.
    EXPECT_EQ(list(QStringLiteral("cbJobs"))->currentIndex(), 74);
    EXPECT_EQ(list(QStringLiteral("cbJobs"))->currentText(), QStringLiteral("4A - Squire"));
    const struct {
        int row;
        // The first digit follows the width of the value: 8 for the two-byte abilities in rows 1
        // to 4, 3 for single bytes.
        const char* label;
        const char* text;
        // What stands beside the row, written as text: the position of a list, the byte of a flag
        // row, or nothing. Item -1 is a list without a selection, as for 0123, which has no place
        // in the ability list.
        const char* companion;
    } rows[] = {
        {0, "30061E98", "0005", "item 5"},    {1, "80061E99", "01A6", "item 1"},    {2, "80061E9B", "01FD", "item 88"},
        {3, "80061E9D", "0000", "item 0"},    {4, "80061E9F", "0123", "item -1"},   {5, "30061EA1", "0000", "flags 00"},
        {7, "30061EA3", "0010", "flags 10"},  {8, "30061EA4", "00FF", "flags FF"},  {9, "30061EA5", "000A", ""},
        {22, "30061EB2", "0021", "flags 21"}, {40, "30061EC4", "0007", "flags 07"}, {41, "30061EC5", "0000", ""},
        {42, "30061EC6", "0000", ""},         {43, "30061EC7", "0000", ""},
    };
    for (const auto& r : rows) {
        EXPECT_EQ(label(r.row)->text(), QLatin1String(r.label)) << r.row;
        EXPECT_EQ(box(r.row)->text(), QLatin1String(r.text)) << r.row;
        EXPECT_EQ(companion(r.row), QLatin1String(r.companion)) << r.row;
    }
    for (int row = 0; row < frmJobs::kRows; ++row)
        EXPECT_EQ(colour(row), kBlack) << row;
    EXPECT_EQ(list(QStringLiteral("cbJobCmd"))->currentText(), QStringLiteral("05 Basic Skill"));
    // Position 0 is no ability and position 1 is 01A6, so 01FD stands at 1FD - 1A6 + 1 = 88.
    EXPECT_EQ(innate(1)->currentText(), QStringLiteral("1FD Move-Find Item"));
    EXPECT_TRUE(ui.messages.isEmpty());
}

TEST_F(JobEditor, ControlsStandAtTheirPlacesWithTheirTexts)
{
    // Left, top, width and height in twips. The numbers of captions and rows drift apart because
    // rows 5 to 8 share a caption, and so do each five status rows: caption 18 stands beside row
    // 21. Rows 41 to 43 stand above rows 37 to 40.
    expectPlaces({
        {"cbJobs", {120, 120, 3015, 315}},          {"Command1", {7800, 240, 1215, 495}},
        {"cbCopy", {13200, 120, 1215, 495}},        {"Label1(14)", {12720, 720, 1695, 1215}},
        {"lblByteNum(0)", {120, 600, 1935, 255}},   {"lblGSCode(0)", {2040, 600, 1095, 255}},
        {"tbJobByte(0)", {3120, 600, 615, 285}},    {"cbJobCmd", {3840, 600, 3615, 315}},
        {"cboAbility(0)", {3840, 960, 2055, 315}},  {"cboAbility(3)", {3840, 2040, 2055, 315}},
        {"tbJobByte(4)", {3120, 2040, 615, 285}},   {"lblByteNum(5)", {120, 2400, 1935, 255}},
        {"tbJobByte(8)", {3120, 3120, 615, 285}},   {"lblByteNum(18)", {120, 6240, 1935, 255}},
        {"lblGSCode(21)", {2040, 6240, 1095, 255}}, {"lblByteNum(26)", {120, 6480, 1935, 255}},
        {"tbJobByte(41)", {3120, 6480, 615, 285}},  {"lblGSCode(43)", {2040, 6960, 1095, 255}},
        {"lblByteNum(22)", {120, 7320, 1935, 255}}, {"tbJobByte(37)", {3120, 7320, 615, 285}},
        {"tbJobByte(40)", {3120, 8040, 615, 285}},  {"lblByteNum(19)", {3840, 3480, 975, 1095}},
        {"lblByteNum(20)", {3840, 4800, 975, 615}}, {"lblByteNum(21)", {3840, 6120, 975, 615}},
        {"lblGSCode(22)", {4800, 3480, 1095, 255}}, {"tbJobByte(26)", {5880, 4440, 615, 285}},
        {"tbJobByte(27)", {5880, 4800, 615, 285}},  {"lblGSCode(36)", {4800, 7080, 1095, 255}},
    });
    EXPECT_EQ(window->size(), QSize(Twips(14445), Twips(8655)));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Job Codes"));

    expectFont({"lblGSCode(1)", "tbJobByte(1)", "lblGSCode(43)", "tbJobByte(30)"}, "Courier", 9.75);
    expectFont(
        {"lblByteNum(20)", "cbJobs", "cbJobCmd", "cboAbility(2)", "cbInitStat3(4)", "cbCopy", "Command1", "Label1(14)"},
        "Arial", 8.25);

    const struct {
        const char* name;
        // The captions count bytes from 1 while the records count from 0: row 21 is byte 25 of the
        // record and its caption says Byte 26.
        const char* text;
    } texts[] = {
        {"lblByteNum(0)", "Byte 1 - Job Command"},
        {"lblByteNum(4)", "Bytes 8/9 - Ability #4"},
        {"lblByteNum(5)", "Bytes 10-13 - Equipment"},
        {"lblByteNum(6)", "Byte 14 - HP Bonus"},
        {"lblByteNum(18)", "Byte 26 - Evade"},
        {"lblByteNum(19)", "Bytes 27-31 - Perm. Status"},
        {"lblByteNum(20)", "Bytes 32-36 - Immune Status"},
        {"lblByteNum(21)", "Bytes 37-41 - Initial Status"},
        {"lblByteNum(22)", "Byte 42 - Absorb Element"},
        {"lblByteNum(28)", "Byte 48 - Monster Graphic"},
        {"Command1", "Make Report"},
        {"cbCopy", "Copy Codes"},
        {"Label1(14)", "This button copies the RED codes to the clipboard so you can paste them into a text file, "
                       "[pec] code editor, or whatever else"},
    };
    for (const auto& t : texts) {
        QWidget* w = find<QWidget>(QLatin1String(t.name));
        // The table names labels and push buttons only. Another kind of control would fail both
        // casts and lead to a null pointer here.
        const QString text =
            qobject_cast<QLabel*>(w) ? qobject_cast<QLabel*>(w)->text() : qobject_cast<QPushButton*>(w)->text();
        EXPECT_EQ(text, QLatin1String(t.text)) << t.name;
    }
    // The captions end at 28; there are fewer than rows, as several rows can share one.
    EXPECT_EQ(window->findChild<QLabel*>(QStringLiteral("lblByteNum(29)")), nullptr);

    const struct {
        const char* name;
        const char* toolTip;
    } tips[] = {
        {"cbJobs", "Pick a job, any job..."},
        {"cbJobCmd", "Set the job command for this job"},
        {"cboAbility(0)", "Allows you to set \"innate\" or \"inherent\" abilities"},
        {"cboAbility(3)", "Allows you to set \"innate\" or \"inherent\" abilities"},
    };
    for (const auto& t : tips)
        EXPECT_EQ(find<QWidget>(QLatin1String(t.name))->toolTip(), QLatin1String(t.toolTip)) << t.name;
}

TEST_F(JobEditor, FlagBoxesCarryTheirCaptionsAndToolTips)
{
    const struct {
        const char* name;
        // The box's index in its array, counted from the lowest bit.
        int bit;
        const char* caption;
        const char* toolTip;  // "" for none
    } boxes[] = {
        {"cbEquip1", 0, "Rod", "Allows this job to equip Rods"},
        {"cbEquip1", 7, "Flag 8", ""},
        {"cbEquip2", 1, "Dict", "Allows this job to equip a Dictionary"},
        {"cbEquip3", 1, "Ribbon", "Allows this job to equip womens' ribbons"},
        {"cbEquip4", 7, "Clothes", "Allows this job to equip Clothes"},
        {"cbPermStat1", 5, "Dead", "Always dead (how useless)"},
        {"cbImmuneStat1", 5, "Dead", "Cancel instant death attacks"},
        {"cbInitStat1", 5, "Dead", "Start Dead (better revive!)"},
        {"cbPermStat1", 7, "Flag 8", ""},
        {"cbInitStat2", 1, "Flag 2", ""},
        {"cbImmuneStat2", 6, "Invite", "Can't be invited (enemies don't invite anyway)"},
        {"cbPermStat3", 7, "Oil", "Always soaked in oil... stay away from fire."},
        {"cbInitStat4", 4, "Shell", "Begin w/Shell"},
        {"cbInitStat5", 5, "Charm", "Saw a hot-looking member of the opposite sex on the enemy team"},
        {"cbPermStat5", 6, "Innocent", "Always immune to faith-based abilities (Worker 8)"},
        {"cbAbsorbElement", 0, "Dark", ""},
        {"cbWeakElement", 7, "Fire", ""},
    };
    for (const auto& b : boxes) {
        EXPECT_EQ(flag(b.name, b.bit)->text(), QLatin1String(b.caption)) << b.name << " " << b.bit;
        EXPECT_EQ(flag(b.name, b.bit)->toolTip(), QLatin1String(b.toolTip)) << b.name << " " << b.bit;
    }

    // The three status sets share their captions, never their tool tips; the
    // placeholders and every element box have none.
    int withTip = 0;
    for (int byte = 1; byte <= 5; ++byte)
        for (int k = 0; k < 8; ++k) {
            QCheckBox* perm = flag(qPrintable(QStringLiteral("cbPermStat%1").arg(byte)), k);
            QCheckBox* immune = flag(qPrintable(QStringLiteral("cbImmuneStat%1").arg(byte)), k);
            QCheckBox* init = flag(qPrintable(QStringLiteral("cbInitStat%1").arg(byte)), k);
            EXPECT_EQ(immune->text(), perm->text());
            EXPECT_EQ(init->text(), perm->text());
            // A caption that starts with this prefix marks a placeholder, which must have no tool
            // tip in any of the three sets.
            if (perm->text().startsWith(QLatin1String("Flag "))) {
                EXPECT_TRUE(perm->toolTip().isEmpty() && immune->toolTip().isEmpty() && init->toolTip().isEmpty());
            } else {
                // All three pairs are compared, since two differing from the first could still be
                // equal to each other.
                EXPECT_NE(perm->toolTip(), immune->toolTip()) << perm->objectName().toStdString();
                EXPECT_NE(perm->toolTip(), init->toolTip()) << perm->objectName().toStdString();
                EXPECT_NE(immune->toolTip(), init->toolTip()) << perm->objectName().toStdString();
            }
        }
    for (const FlagArray& a : kFlagArrays)
        for (int k = 0; k < 8; ++k)
            withTip += flag(a.name, k)->toolTip().isEmpty() ? 0 : 1;
    // 184 boxes: 32 element boxes, one equipment and six status placeholders without.
    EXPECT_EQ(withTip, 184 - 32 - 1 - 6);
}

// Every flag row stands on its row's line from its block's left edge, bit 0
// first, with the same gap between boxes; every box is as wide as its
// caption needs within 495 to 1335 twips, and every row ends inside the
// window.
TEST_F(JobEditor, FlagRowsArePackedInBitOrderInsideTheWindow)
{
    for (const FlagArray& a : kFlagArrays) {
        // Rows 22 to 36 hold the three status sets and stand in the right block; the equipment and
        // element rows stand in the left one.
        const bool status = a.row >= 22 && a.row <= 36;
        int left = Twips(status ? 6600 : 3840);
        for (int k = 0; k < 8; ++k) {
            QCheckBox* b = flag(a.name, k);
            const QString where = QStringLiteral("%1(%2)").arg(QLatin1String(a.name)).arg(k);
            EXPECT_EQ(b->x(), left) << where.toStdString();
            EXPECT_EQ(b->y(), box(a.row)->y()) << where.toStdString();
            EXPECT_EQ(b->height(), Twips(255)) << where.toStdString();
            EXPECT_GE(b->width(), Twips(495)) << where.toStdString();
            EXPECT_LE(b->width(), Twips(1335)) << where.toStdString();
            // The size hint is the width the style needs for the tick square and the whole
            // caption.
            EXPECT_GE(b->width(), b->sizeHint().width()) << where.toStdString() << ": caption cut";
            // QRect::right is the last pixel inside the box, so the next free pixel is one
            // further, and the gap is added to that. A box at 256 that is 33 wide has its right at
            // 288, and with a gap of 4 the next one starts at 293.
            left = b->geometry().right() + 1 + Twips(60);
        }
        EXPECT_LE(flag(a.name, 7)->geometry().right() + 1, window->width()) << a.name;
    }
    // The captions left of the rows show their whole text on one line.
    for (int i = 0; i <= 28; ++i) {
        const QLabel* caption = find<QLabel>(ArrayName("lblByteNum", i));
        // Captions that wrap are left out, because they may use several lines and need not fit on
        // one.
        if (!caption->wordWrap()) {
            EXPECT_LE(caption->sizeHint().width(), caption->width()) << caption->text().toStdString();
        }
    }
}

TEST_F(JobEditor, ShowingAnotherJobRewritesEveryRow)
{
    typeAndLeave(9, QStringLiteral("77"));
    clickFlag("cbEquip1", 3);
    chooseByKeys(list(QStringLiteral("cbJobCmd")), 2);
    // The edits have to be there before the switch, or the black rows afterwards would prove
    // nothing. The command list went from 05 to 07.
    ASSERT_EQ(colour(9), kRed);
    ASSERT_EQ(colour(5), kRed);
    ASSERT_EQ(box(0)->text(), QStringLiteral("0007"));

    // 4B: a loaded 0123 right after 4A's 01A6 shows no item, as loaded.
    showEntry(0x4B);
    // One record further: 61E98 + 30 hex = 61EC8.
    EXPECT_EQ(label(0)->text(), QStringLiteral("30061EC8"));
    EXPECT_EQ(box(0)->text(), QStringLiteral("0001"));
    EXPECT_EQ(companion(0), QStringLiteral("item 1"));
    EXPECT_EQ(box(1)->text(), QStringLiteral("0123"));
    // The list stood at 1 for the job before, so it has to be cleared actively and must not keep
    // that item.
    EXPECT_EQ(innate(0)->currentIndex(), -1);
    EXPECT_EQ(box(2)->text(), QStringLiteral("FFFF"));
    EXPECT_EQ(innate(1)->currentIndex(), -1);
    EXPECT_EQ(box(5)->text(), QStringLiteral("0000"));
    EXPECT_EQ(companion(5), QStringLiteral("flags 00"));
    EXPECT_EQ(box(9)->text(), QStringLiteral("0000"));
    for (int row = 0; row < frmJobs::kRows; ++row)
        EXPECT_EQ(colour(row), kBlack) << row;

    const struct {
        int job;
        const char* first;
        // The second row's address is one byte after the first, with the 8 prefix of a two-byte
        // value. The last row is byte 47, so job 9F ends at 62E88 + 2F = 62EB7.
        const char* second;
        const char* last;
    } jobs[] = {{0x00, "300610B8", "800610B9", "300610E7"},
                {0x9F, "30062E88", "80062E89", "30062EB7"},
                {0x4A, "30061E98", "80061E99", "30061EC7"}};
    for (const auto& j : jobs) {
        showEntry(j.job);
        EXPECT_EQ(label(0)->text(), QLatin1String(j.first)) << j.job;
        EXPECT_EQ(label(1)->text(), QLatin1String(j.second)) << j.job;
        EXPECT_EQ(label(43)->text(), QLatin1String(j.last)) << j.job;
    }
    // Back on 4A the list shows 4A's values again.
    EXPECT_EQ(companion(1), QStringLiteral("item 1"));
    EXPECT_EQ(box(4)->text(), QStringLiteral("0123"));
}

// Typing into a box and leaving it: no other row, list or flag row moves.
class TypingIntoARow : public JobEditor, public ::testing::WithParamInterface<TypingCase> {};

TEST_P(TypingIntoARow, LeavesTheBoxAndItsCompanionAsExpected)
{
    // The shared check types into the row and leaves it; the row count lets it look at the other
    // rows as well.
    expectTyping(GetParam(), frmJobs::kRows);
}

// Each case gives its name, job, row, typed text, the text after leaving, and the companion.
// Typing 1 as the command moves 4A's list from 5 to 1 and becomes 0001; in 4B the list is at 1
// already, so the 1 stays. For flags, 0100 counts as hex 100, or 0001 0000 0000; its first eight
// digits are 10 hex.
const TypingCase kTypingCases[] = {
    // The job command: position = value; a list that moves rewrites the box,
    // one that already shows the value keeps the typed text.
    {"CommandMoves", 0x4A, 0, "1", "0001", "item 1"},
    {"CommandAlreadyThere", 0x4B, 0, "1", "1", "item 1"},
    {"CommandFF", 0x4A, 0, "ff", "00FF", "item 255"},
    {"CommandFFFF", 0x4A, 0, "FFFF", "FFFF", "item -1"},
    {"CommandLowerFFFF", 0x4A, 0, "ffff", "ffff", "item -1"},
    {"Command0100", 0x4A, 0, "0100", "0100", "item -1"},
    {"Command8000", 0x4A, 0, "8000", "8000", "item -1"},
    // Innate abilities: 0000 is position 0, 01A6 to 01FD positions 1 to 88.
    {"InnateMovesTo01A6", 0x4A, 3, "01A6", "01A6", "item 1"},
    {"InnateMovesTo01FD", 0x4A, 1, "01FD", "01FD", "item 88"},
    {"InnateMovesToZero", 0x4A, 1, "0000", "0000", "item 0"},
    {"InnateLowerCaseMoves", 0x4A, 3, "1a6", "01A6", "item 1"},
    {"InnateLowerCaseAlreadyThere", 0x4A, 1, "1a6", "1a6", "item 1"},
    {"InnateFromNoItem", 0x4A, 4, "1FD", "01FD", "item 88"},
    // A value the list cannot show: no item, the typed text stays.
    {"Innate01A5", 0x4A, 1, "01A5", "01A5", "item -1"},
    {"Innate01FE", 0x4A, 2, "01FE", "01FE", "item -1"},
    {"Innate0123", 0x4A, 1, "0123", "0123", "item -1"},
    {"Innate8000", 0x4A, 3, "8000", "8000", "item -1"},
    {"InnateFFFF", 0x4A, 1, "FFFF", "FFFF", "item -1"},
    // Flag rows: the first eight binary digits of the value's hex text.
    {"EquipmentFF", 0x4A, 6, "ff", "00FF", "flags FF"},
    {"Equipment0100", 0x4A, 6, "0100", "0010", "flags 10"},
    {"Equipment0100AlreadyThere", 0x4A, 7, "0100", "0100", "flags 10"},
    {"StatusFF", 0x4A, 31, "ff", "00FF", "flags FF"},
    {"StatusCleared", 0x4A, 22, "0", "0000", "flags 00"},
    {"Element80", 0x4A, 37, "80", "0080", "flags 80"},
    // Rows with nothing beside them keep what was typed.
    {"Stat", 0x4A, 9, "12", "12", ""},
    {"MonsterByte", 0x4A, 41, "ff", "ff", ""},
    {"MonsterByteZeroAsLoaded", 0x4A, 43, "0", "0", ""},
};

// Names each test after its case. GoogleTest needs these names to be unique and made of letters
// and digits, which a new case must respect.
INSTANTIATE_TEST_SUITE_P(Cases, TypingIntoARow, ::testing::ValuesIn(kTypingCases),
                         [](const ::testing::TestParamInfo<TypingCase>& info) { return std::string(info.param.name); });

TEST_F(JobEditor, ChoosingAListItemWritesItsValue)
{
    // cbJobCmd stands at 05: up to 01 "01 Attack".
    chooseByKeys(list(QStringLiteral("cbJobCmd")), -4);
    EXPECT_EQ(list(QStringLiteral("cbJobCmd"))->currentText(), QStringLiteral("01 Attack"));
    // The choice is written as four digits: position 1 gives 0001. It differs from the loaded
    // 0005, so the row turns red.
    EXPECT_EQ(box(0)->text(), QStringLiteral("0001"));
    EXPECT_EQ(colour(0), kRed);

    // cboAbility(0) stands at 1: to 0, to 88 and back to 1.
    chooseByKeys(innate(0), -1);
    EXPECT_EQ(box(1)->text(), QStringLiteral("0000"));
    EXPECT_EQ(colour(1), kRed);
    // Jumps to the last item, so both ends of the list are tried: position 88 must write 01FD, and
    // position 0 wrote 0000 just before.
    QTest::keyClick(innate(0), Qt::Key_End);
    EXPECT_EQ(innate(0)->currentIndex(), 88);
    EXPECT_EQ(box(1)->text(), QStringLiteral("01FD"));
    QTest::keyClick(innate(0), Qt::Key_Home);
    chooseByKeys(innate(0), 1);
    EXPECT_EQ(box(1)->text(), QStringLiteral("01A6"));
    // Back at the loaded value the row is black again, although the list was moved several times
    // in between.
    EXPECT_EQ(colour(1), kBlack);

    // A list showing no item for an unshowable value takes a choice again.
    chooseByKeys(innate(3), 1);
    // One step down from no selection reaches the first item, and its 0000 replaces the 0123 that
    // the list could not show.
    EXPECT_EQ(innate(3)->currentIndex(), 0);
    EXPECT_EQ(box(4)->text(), QStringLiteral("0000"));
    EXPECT_EQ(colour(4), kRed);
}

TEST_F(JobEditor, TickingBoxesWritesTheirByte)
{
    clickFlag("cbEquip1", 7);
    EXPECT_EQ(box(5)->text(), QStringLiteral("0080"));
    EXPECT_EQ(colour(5), kRed);
    // Takes bit 7 off again, so only bits 0 and 1 count in the next check: 01 + 02 = 03.
    clickFlag("cbEquip1", 7);
    clickFlag("cbEquip1", 0);
    clickFlag("cbEquip1", 1);
    EXPECT_EQ(box(5)->text(), QStringLiteral("0003"));
    EXPECT_EQ(companion(5), QStringLiteral("flags 03"));

    // A status row of the right block, loaded 21: clearing both bits is 00.
    clickFlag("cbPermStat1", 0);
    // The loaded 21 is 20 + 01, that is bits 5 and 0. Both have to be ticked at the start for
    // these clicks to clear them.
    clickFlag("cbPermStat1", 5);
    EXPECT_EQ(box(22)->text(), QStringLiteral("0000"));
    EXPECT_EQ(colour(22), kRed);
    clickFlag("cbPermStat1", 5);
    clickFlag("cbPermStat1", 0);
    EXPECT_EQ(box(22)->text(), QStringLiteral("0021"));
    // Ticked again in the other order, the bits give the loaded text, and with it the black
    // colour.
    EXPECT_EQ(colour(22), kBlack);
}

TEST_F(JobEditor, CopyPutsChangedRowsInRowOrder)
{
    // Copying with no red row has to give an empty text, without a stray line end.
    EXPECT_EQ(copied(), QString()) << "nothing changed: an empty text";

    // The edits are made out of row order on purpose, starting with row 41, so that a copy in the
    // order of editing or of the screen would fail.
    typeAndLeave(41, QStringLiteral("11"));   // on screen above row 37
    clickFlag("cbAbsorbElement", 7);          // row 37
    chooseByKeys(innate(0), 1);               // row 1: 01A7
    typeAndLeave(2, QStringLiteral("01fd"));  // the list already shows it: kept as typed
    clickFlag("cbInitStat5", 0);              // row 32 + 4
    // Typed but not left, so the copy must take the text from the box and not wait for the row to
    // be refreshed.
    typeInto(43, QStringLiteral("3"));        // still in the box when Copy is pressed

    // One line for each changed row: address label, space, the box's text as it stands, and CR LF.
    // 01fd counts as changed because it differs in case from the loaded 01FD. Row 36 is byte 40,
    // hence 61E98 + 28 = 61EC0.
    EXPECT_EQ(copied(), QStringLiteral("80061E99 01A7\r\n"
                                       "80061E9B 01fd\r\n"
                                       "30061EC0 0001\r\n"
                                       "30061EC1 0080\r\n"
                                       "30061EC5 11\r\n"
                                       "30061EC7 3\r\n"));
}

TEST_F(JobEditor, WithoutMemoryImageEveryListAtItsFirstItemAndEveryBoxClear)
{
    // SetUp has already opened the editor over the image, so it is closed and the file removed
    // before the program starts again without it.
    close();
    ASSERT_TRUE(QFile::remove(QStringLiteral("FFTMEM.BIN")));
    open(std::nullopt);
    for (int row = 0; row < frmJobs::kRows; ++row) {
        EXPECT_EQ(box(row)->text(), QStringLiteral("0000")) << row;
        EXPECT_EQ(colour(row), kBlack) << row;
    }
    EXPECT_EQ(list(QStringLiteral("cbJobCmd"))->currentText(), QStringLiteral("00 [none]"));
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(innate(i)->currentText(), QStringLiteral("000 [none]"));
    const QList<QCheckBox*> boxes = window->findChildren<QCheckBox*>();
    // Confirms that the loop below looks at every box of the 23 flag rows and not at an empty
    // list.
    EXPECT_EQ(boxes.size(), 184);
    for (const QCheckBox* b : boxes)
        EXPECT_FALSE(b->isChecked()) << b->objectName().toStdString();
    EXPECT_TRUE(ui.messages.isEmpty());

    // "1A6 A Save" for the first innate ability gives one code line.
    chooseByKeys(innate(0), 1);
    ASSERT_EQ(innate(0)->currentText(), QStringLiteral("1A6 A Save"));
    // The address is still that of job 4A, so the editor opens on Squire without an image too, and
    // 01A6 differs from the zero that stands in for it.
    EXPECT_EQ(copied(), QStringLiteral("80061E99 01A6\r\n"));
}

// Has no SetUp of its own, unlike the class above: here opening the editor by its shortcut is
// itself what is tested.
class JobEditorStart : public test::EditorWindowTest<frmJobs> {};

TEST_F(JobEditorStart, CtrlJOpensItInsideTheMainWindow)
{
    UiCapture ui;
    // Starts the main window over the image but opens no editor yet; the key press below does
    // that.
    startProgram(TestImage());

    QTest::keyClick(main.get(), Qt::Key_J, Qt::ControlModifier);
    // Has to follow the key press and come before the checks, which use the opened window and its
    // frame.
    takeOpened();
    EXPECT_EQ(main->action(QStringLiteral("mnuJobs"))->text(), QStringLiteral("&Jobs"));
    EXPECT_EQ(entries()->currentText(), QStringLiteral("4A - Squire"));
    EXPECT_EQ(sub->windowTitle(), QStringLiteral("Job Codes"));
    EXPECT_EQ(window->size(), QSize(Twips(14445), Twips(8655)));
    // Equal limits fix the size, and in keeping with that the frame has no maximise button.
    EXPECT_EQ(window->minimumSize(), window->maximumSize());
    EXPECT_FALSE(sub->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    // Its own icon, not the program's.
    EXPECT_FALSE(sub->windowIcon().isNull());
    // Compares the drawn pixels, so two icons that look the same would fail even if they were
    // separate objects.
    EXPECT_NE(sub->windowIcon().pixmap(16).toImage(), main->windowIcon().pixmap(16).toImage());
    EXPECT_TRUE(ui.messages.isEmpty());

    // The menu entry brings the open window forward, edits kept; closed and
    // opened again it starts afresh.
    box(9)->setText(QStringLiteral("77"));
    // The same pointer comes back, so no second editor is created and the typed 77 is still in its
    // box.
    EXPECT_EQ(main->showWindow(QStringLiteral("mnuJobs")), window);
    EXPECT_EQ(box(9)->text(), QStringLiteral("77"));
    sub->close();
    // Lets the close take effect. The next line then requires that no open window is left, since
    // otherwise showWindow could return the old one with its edits.
    QCoreApplication::processEvents();
    ASSERT_EQ(main->openWindow(QStringLiteral("mnuJobs")), nullptr);
    ASSERT_NE(main->showWindow(QStringLiteral("mnuJobs")), nullptr);
    // The fixture still refers to the closed window, so the new one has to be taken over before
    // its boxes are read.
    takeOpened();
    // The value from the image again: byte 13 of job 4A is 0A, and the typed 77 is gone.
    EXPECT_EQ(box(9)->text(), QStringLiteral("000A"));
}

}  // namespace
}  // namespace olv
