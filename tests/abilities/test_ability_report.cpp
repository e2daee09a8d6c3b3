// The ability report FFTABIL.CSV: its bytes from a value table, and the
// "Make Report" button of the ability detail editor writing it (or saying
// why it could not).
#include "ability_report.h"
#include "data_checks.h"
#include "editor_window_fixture.h"
#include "frmAbil.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace olv {
namespace {

// Address of a 14-byte ability record. Record(380) is 0x5FBF0 + 14 * 380 = 0x610B8, where the job
// table begins, and record 511 ends at 0x617EF; the fixture sets both places by their bare
// addresses.
constexpr uint32_t Record(int id)
{
    return 0x5FBF0 + 14 * uint32_t(id);
}

// A line is the name and 15 fields, each followed by its comma, which makes 16 commas with one at
// the very end.
void ExpectShape(const QList<QByteArray>& lines)
{
    ASSERT_EQ(lines.size(), 512);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i].count(','), 16) << "line " << i + 1;
        EXPECT_TRUE(lines[i].endsWith(',')) << "line " << i + 1;
    }
}

TEST(AbilityReport, OneLinePerRecordWithNameOrNothingFirst)
{
    ValueTable values(15, 512);
    // The arguments are field, record and value: field 14 of record 511 must turn up as the last
    // column of the last line. Only two names are given for the 512 records, so from the third
    // line on the name column is empty.
    values.set(1, 0, 255);
    values.set(14, 0, 7);
    values.set(1, 2, 10);
    values.set(14, 511, 1);
    const QByteArray report = AbilityReport(values, {QStringLiteral("000 -- BLANK"), QStringLiteral("001 -- Cure")});

    const QList<QByteArray> lines = test::ReportLines(report);
    ExpectShape(lines);
    EXPECT_EQ(lines[0], "000 -- BLANK,0,255,0,0,0,0,0,0,0,0,0,0,0,0,7,");
    EXPECT_EQ(lines[1], "001 -- Cure,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,");
    EXPECT_EQ(lines[2], ",0,10,0,0,0,0,0,0,0,0,0,0,0,0,0,");
    EXPECT_EQ(lines[511], ",0,0,0,0,0,0,0,0,0,0,0,0,0,0,1,");
}

TEST(AbilityReport, UnreadTableGivesZeros)
{
    // A table that was never filled must still give all 512 lines, with zeros for the values.
    const QList<QByteArray> lines = test::ReportLines(AbilityReport(ValueTable(), {QStringLiteral("000 -- BLANK")}));
    ExpectShape(lines);
    EXPECT_EQ(lines[0], "000 -- BLANK,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,");
    EXPECT_EQ(lines[300], ",0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,");
}

class MakeReport : public test::EditorWindowTest<frmAbil> {
protected:
    void SetUp() override
    {
        test::MemoryImage image;
        // The 14 bytes of a record come out as fields 1 to 14, behind a field 0 that reads 0. The
        // 0x12 that starts record 1 is thus the 18 in the third column of its line.
        image.set(Record(0), {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14});
        image.set(Record(1), {0x12, 0x05, 0x03, 0x10, 0xFF, 0x00, 0x81, 0x00, 0x08, 0x00, 0x0C, 0x00, 0x00, 0x00});
        image.set(Record(366), 0xFF);
        image.set(Record(366) + 13, 0x63);
        image.set(Record(367), 7);         // between the last ability and the job table
        image.set(0x610B8, {0xA6, 0x01});  // the job table's first bytes: record 380
        image.set(0x617EF, 200);           // the last byte read: record 511, field 14
        open(image);
    }

    // The qualifier is needed: this press hides the base class's one, and an unqualified call with
    // an argument would not compile.
    void press() { EditorFixture::press(QStringLiteral("Command1")); }
    static QByteArray report() { return fileBytes(QStringLiteral("FFTABIL.CSV")); }

    test::UiCapture ui;
};

TEST_F(MakeReport, WritesTheLoadedTableAndSaysSo)
{
    press();
    ASSERT_EQ(ui.messages, QStringList{QStringLiteral("FFTABIL.CSV written")});
    EXPECT_EQ(ui.captions, QStringList{QStringLiteral("Olvanta")});

    const QList<QByteArray> lines = test::ReportLines(report());
    ExpectShape(lines);
    EXPECT_EQ(lines[0], "000 -- BLANK,0,1,2,3,4,5,6,7,8,9,10,11,12,13,14,");
    EXPECT_EQ(lines[1], "001 -- Cure,0,18,5,3,16,255,0,129,0,8,0,12,0,0,0,");
    EXPECT_EQ(lines[2], "002 -- Cure 2,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,");
    EXPECT_EQ(lines[366], "16E -- BLANK,0,255,0,0,0,0,0,0,0,0,0,0,0,0,99,");
    EXPECT_EQ(lines[367], ",0,7,0,0,0,0,0,0,0,0,0,0,0,0,0,");
    EXPECT_EQ(lines[380], ",0,166,1,0,0,0,0,0,0,0,0,0,0,0,0,");
    EXPECT_EQ(lines[511], ",0,0,0,0,0,0,0,0,0,0,0,0,0,0,200,");
    // The entry list's names end at 16E (366); the records behind it are written all the same,
    // without a name.
    for (qsizetype i = 367; i < 512; ++i)
        EXPECT_TRUE(lines[i].startsWith(",0,")) << "line " << i + 1;
}

TEST_F(MakeReport, IgnoresEditsAndReplacesTheEarlierFile)
{
    press();
    const QByteArray first = report();

    typeAndLeave(0, QStringLiteral("9"));
    clickFlag(QStringLiteral("cbElement"), 7);
    choose(list(QStringLiteral("cboEffect")), 9);
    // These checks make sure that the edits really reached the window; without them an equal
    // report would prove nothing.
    ASSERT_EQ(box(0)->text(), QStringLiteral("9"));
    ASSERT_EQ(box(1)->text(), QStringLiteral("0009"));
    ASSERT_TRUE(flag(QStringLiteral("cbElement"), 7)->isChecked());

    press();
    // Equal bytes also rule out that the second report was added behind the first.
    EXPECT_EQ(report(), first);

    // Another ability shown makes no difference either.
    chooseEntry(200);
    press();
    EXPECT_EQ(report(), first);
    EXPECT_EQ(ui.messages.size(), 3);
}

TEST_F(MakeReport, FileThatCannotBeWrittenIsNamedAndTheEditorGoesOn)
{
    expectReportRefusedByDirectory(QStringLiteral("FFTABIL.CSV"), QStringLiteral("Command1"), ui.messages);
    // A complete report is expected once the refusal is over, so the editor must still be able to
    // write one.
    ExpectShape(test::ReportLines(report()));
}

TEST_F(MakeReport, NameLinkedToAFifoIsRefusedAndTheFifoStays)
{
    ASSERT_EQ(::mkfifo("pipe", 0644), 0);
    // Opening a fifo for writing normally waits for a reader, so a writer that went through this
    // link could hang the test instead of failing it.
    ASSERT_EQ(::symlink("pipe", "FFTABIL.CSV"), 0);
    press();

    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_EQ(ui.messages[0].toStdString(), "FFTABIL.CSV could not be written: not a regular file");
    struct stat info;
    // lstat looks at the link itself; stat would follow it to the fifo, and S_ISLNK could not be
    // true.
    ASSERT_EQ(::lstat("FFTABIL.CSV", &info), 0);
    EXPECT_TRUE(S_ISLNK(info.st_mode));
    ASSERT_EQ(::lstat("pipe", &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode));
    // QDir::System is needed for the fifo to be listed. The full list also shows that the refused
    // write left no other file behind.
    EXPECT_EQ(QDir().entryList(QDir::Files | QDir::System | QDir::Hidden),
              (QStringList{QStringLiteral("FFTABIL.CSV"), QStringLiteral("FFTMEM.BIN"), QStringLiteral("pipe")}));
}

}  // namespace
}  // namespace olv
