// "Make Report" of the job editor: FFTJOBS.CSV from the loaded table,
// whatever was edited, replaced whole or not at all.
#include "fixtures.h"
#include "frmJobs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace olv {
namespace {

using test::MemoryImage;
using test::ShowActive;
using test::UiCapture;
using test::WorkDir;

constexpr uint32_t Record(int job) { return 0x610B8 + 48 * uint32_t(job); }

class MakeJobReport : public ::testing::Test {
protected:
    void SetUp() override
    {
        MemoryImage image;
        image.set(Record(0x4A), {0x05, 0xA6, 0x01, 0xFF, 0xFF, 0x00, 0x00, 0x23, 0x01, 0x81});
        image.set(Record(0x4A) + 45, {0x11, 0x22, 0x33});
        image.set(Record(0x9F) + 44, {0x40, 0x01, 0x02, 0x03});
        image.set(Record(0xA0), 0x77);  // the item table's first byte
        image.write();
        window = std::make_unique<frmJobs>();
        ASSERT_TRUE(ShowActive(window.get()));
    }

    void press() { QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("Command1")), Qt::LeftButton); }

    static QByteArray report()
    {
        QFile file(QStringLiteral("FFTJOBS.CSV"));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    }

    WorkDir dir;
    UiCapture ui;
    std::unique_ptr<frmJobs> window;
};

TEST_F(MakeJobReport, WritesTheLoadedTableAndSaysSo)
{
    press();
    ASSERT_EQ(ui.messages, QStringList{QStringLiteral("FFTJOBS.CSV written")});
    EXPECT_EQ(ui.captions, QStringList{QStringLiteral("Olvanta")});

    const QByteArray bytes = report();
    EXPECT_EQ(bytes.count("\r\n"), 160);
    EXPECT_EQ(bytes.count('\n'), 160);
    EXPECT_TRUE(bytes.endsWith(",\r\n"));
    const QList<QByteArray> lines = bytes.split('\n');
    const QByteArray zero("0,");
    EXPECT_EQ(lines[0], "00 - BLANK," + zero.repeated(46) + "\r");
    EXPECT_EQ(lines[0x4A], "4A - Squire,0,5,422,65535,0,291,129," + zero.repeated(39) + "\r");
    EXPECT_EQ(lines[0x9F], "9F - Mage Masher," + zero.repeated(41) + "64," + zero.repeated(4) + "\r");
}

TEST_F(MakeJobReport, IgnoresEditsAndCopiesAndReplacesTheEarlierFile)
{
    {
        QFile stale(QStringLiteral("FFTJOBS.CSV"));
        ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
        stale.write(QByteArray(20000, '#'));
    }
    press();
    const QByteArray first = report();
    ASSERT_TRUE(first.startsWith("00 - BLANK,"));
    ASSERT_FALSE(first.contains('#'));

    auto* command = window->findChild<QLineEdit*>(QStringLiteral("tbJobByte(0)"));
    QTest::mouseClick(command, Qt::LeftButton);
    QTest::keyClicks(command, QStringLiteral("9"));
    QTest::keyClick(command, Qt::Key_Tab);
    auto* rod = window->findChild<QCheckBox*>(QStringLiteral("cbEquip1(0)"));
    QTest::mouseClick(rod, Qt::LeftButton, {}, QPoint(8, rod->height() / 2));
    window->findChild<QComboBox*>(QStringLiteral("cboAbility(1)"))->setCurrentIndex(9);
    ASSERT_EQ(window->findChild<QLineEdit*>(QStringLiteral("tbJobByte(2)"))->text(), QStringLiteral("01AE"));
    QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("cbCopy")), Qt::LeftButton);

    press();
    EXPECT_EQ(report(), first);

    // Another job shown makes no difference either.
    window->findChild<QComboBox*>(QStringLiteral("cbJobs"))->setCurrentIndex(0x9F);
    press();
    EXPECT_EQ(report(), first);
    EXPECT_EQ(ui.messages, QStringList(3, QStringLiteral("FFTJOBS.CSV written")));
}

TEST_F(MakeJobReport, FileThatCannotBeWrittenIsNamedAndNothingIsLeftHalfWritten)
{
    // A directory stands where the report should go: no user, root
    // included, can replace it by a file.
    ASSERT_TRUE(QDir().mkdir(QStringLiteral("FFTJOBS.CSV")));
    press();

    ASSERT_EQ(ui.messages.size(), 1);
    const QString message = ui.messages.first();
    const QString prefix = QStringLiteral("FFTJOBS.CSV could not be written: ");
    EXPECT_TRUE(message.startsWith(prefix)) << message.toStdString();
    EXPECT_GT(message.size(), prefix.size()) << "no reason given";
    EXPECT_TRUE(QFileInfo(QStringLiteral("FFTJOBS.CSV")).isDir());
    EXPECT_TRUE(QDir(QStringLiteral("FFTJOBS.CSV")).isEmpty());
    EXPECT_EQ(QDir().entryList(QDir::Files), QStringList{QStringLiteral("FFTMEM.BIN")}) << "no file left behind";

    // The editor goes on, and once the way is free it writes the report.
    ASSERT_TRUE(QDir().rmdir(QStringLiteral("FFTJOBS.CSV")));
    press();
    EXPECT_EQ(ui.messages.last(), QStringLiteral("FFTJOBS.CSV written"));
    EXPECT_EQ(report().count("\r\n"), 160);
}

}  // namespace
}  // namespace olv
