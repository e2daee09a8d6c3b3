// "Make Report" of the job editor: FFTJOBS.CSV from the loaded table,
// whatever was edited, replaced whole or not at all.
#include "editor_window_fixture.h"
#include "frmJobs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace olv {
namespace {

using test::MemoryImage;
using test::ShowActive;
using test::UiCapture;
using test::WorkDir;

// Address of a job's 48-byte record in the image: job 0x4A is 74 * 48 = 0xDE0 further on, at
// 0x61E98. Job 0xA0 gives the first address past the 160 jobs.
constexpr uint32_t Record(int job)
{
    return 0x610B8 + 48 * uint32_t(job);
}

class MakeJobReport : public test::EditorWindowTest<frmJobs> {
protected:
    void SetUp() override
    {
        MemoryImage image;
        image.set(Record(0x4A), {0x05, 0xA6, 0x01, 0xFF, 0xFF, 0x00, 0x00, 0x23, 0x01, 0x81});
        // Bytes 45 to 47 are filled so that a report that showed them would break the zeros
        // expected at the line's end.
        image.set(Record(0x4A) + 45, {0x11, 0x22, 0x33});
        image.set(Record(0x9F) + 44, {0x40, 0x01, 0x02, 0x03});
        image.set(Record(0xA0), 0x77);  // the item table's first byte
        open(image);
    }

    // Hides the base class's press, so the call has to name the class it comes from.
    void press() { EditorFixture::press(QStringLiteral("Command1")); }
    static QByteArray report() { return fileBytes(QStringLiteral("FFTJOBS.CSV")); }

    UiCapture ui;
};

TEST_F(MakeJobReport, WritesTheLoadedTableAndSaysSo)
{
    press();
    ASSERT_EQ(ui.messages, QStringList{QStringLiteral("FFTJOBS.CSV written")});
    EXPECT_EQ(ui.captions, QStringList{QStringLiteral("Olvanta")});

    const QByteArray bytes = report();
    EXPECT_EQ(bytes.count("\r\n"), 160);
    // The same count as for CR LF pairs, so no line feed stands alone.
    EXPECT_EQ(bytes.count('\n'), 160);
    EXPECT_TRUE(bytes.endsWith(",\r\n"));
    // Splitting at the line feed leaves the carriage return on each line, which is why the
    // expected texts end in "\r".
    const QList<QByteArray> lines = bytes.split('\n');
    const QByteArray zero("0,");
    EXPECT_EQ(lines[0], "00 - BLANK," + zero.repeated(46) + "\r");
    EXPECT_EQ(lines[0x4A], "4A - Squire,0,5,422,65535,0,291,129," + zero.repeated(39) + "\r");
    EXPECT_EQ(lines[0x9F], "9F - Mage Masher," + zero.repeated(41) + "64," + zero.repeated(4) + "\r");
}

TEST_F(MakeJobReport, IgnoresEditsAndCopiesAndReplacesTheEarlierFile)
{
    {
        // The block closes the file, and so flushes it, before the report is written to the same
        // name. Any '#' found later is left over from this content.
        QFile stale(QStringLiteral("FFTJOBS.CSV"));
        ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
        stale.write(QByteArray(20000, '#'));
    }
    press();
    const QByteArray first = report();
    ASSERT_TRUE(first.startsWith("00 - BLANK,"));
    ASSERT_FALSE(first.contains('#'));

    typeAndLeave(0, QStringLiteral("0009"));
    clickFlag(QStringLiteral("cbEquip1"), 0);
    // Makes sure that the click took hold: 81 without its lowest bit is 80. Had the edits not
    // changed anything, an equal report would prove nothing.
    ASSERT_EQ(flagByte(QStringLiteral("cbEquip1")), 0x80);  // loaded 81
    choose(list(QStringLiteral("cboAbility(1)")), 9);
    ASSERT_EQ(box(2)->text(), QStringLiteral("01AE"));
    copied();

    press();
    EXPECT_EQ(report(), first);

    // Another job shown makes no difference either.
    chooseEntry(0x9F);
    press();
    EXPECT_EQ(report(), first);
    // The messages add up over the test, one for each of the three presses.
    EXPECT_EQ(ui.messages, QStringList(3, QStringLiteral("FFTJOBS.CSV written")));
}

TEST_F(MakeJobReport, FileThatCannotBeWrittenIsNamedAndNothingIsLeftHalfWritten)
{
    expectReportRefusedByDirectory(QStringLiteral("FFTJOBS.CSV"), QStringLiteral("Command1"), ui.messages);
    // The file read back here must be a full report of 160 lines, not one cut short.
    EXPECT_EQ(report().count("\r\n"), 160);
}

}  // namespace
}  // namespace olv
