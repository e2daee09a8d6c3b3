/*
 * Checks the table loader against single bytes placed at known addresses and the fields they must
 * reach. The loading tests first make a WorkDir, then write the image or put something else under
 * its name, and only then call LoadTable. That call takes a region but no path, so the file must
 * already stand in the working folder. A record byte lies at base + record size * record + byte.
 * Its field has the same number in four tables and is one higher in the two ability tables, while
 * job records mix bytes and words. Where messages are checked, UiCapture is made before the load.
 */
#include "fixtures.h"
#include "memory_image.h"
#include "table_loader.h"

#include <QDir>
#include <QFile>
#include <atomic>
#include <chrono>
#include <future>
#include <gtest/gtest.h>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace olv;
using olv::test::MemoryImage;
using olv::test::UiCapture;
using olv::test::WorkDir;

namespace {
const TableRegion kAll[] = {regions::AbilityCommon, regions::AbilityDetail, regions::Jobs,           regions::Items,
                            regions::Weapons,       regions::JobCommands,   regions::MonsterCommands};
}

TEST(MemoryImage, RegionsAsLaidOut)
{
    // end() is the first address after the region, base + record size * records: 0x5EBF8 + 8 * 512
    // = 0x5FBF8. That is 8 bytes past the start of AbilityDetail, so neighbouring regions may
    // overlap.
    EXPECT_EQ(regions::AbilityCommon.end(), 0x5FBF8u);
    EXPECT_EQ(regions::AbilityDetail.end(), 0x617F0u);
    EXPECT_EQ(regions::Jobs.end(), 0x62EB8u);
    EXPECT_EQ(regions::Items.end(), 0x63AC4u);
    EXPECT_EQ(regions::Weapons.end(), 0x63EC0u);
    EXPECT_EQ(regions::JobCommands.end(), 0x65BC4u);
    EXPECT_EQ(regions::MonsterCommands.end(), 0x65CB9u);  // 416,953 bytes hold every table
}

TEST(MemoryImage, MissingFileReadsZerosWithoutMessage)
{
    WorkDir dir;
    UiCapture ui;
    for (const TableRegion& region : kAll) {
        const ValueTable table = LoadTable(region);
        ASSERT_EQ(table.records(), region.recordsRead);
        for (int r = 0; r < table.records(); ++r)
            for (int f = 0; f < table.fields(); ++f)
                ASSERT_EQ(table.at(f, r), 0);
    }
    // An absent image is a normal state, unlike one that is there but can't be read, so no message
    // may appear. Loading must not create the file either.
    EXPECT_TRUE(ui.messages.isEmpty());
    EXPECT_FALSE(QFile::exists(QString::fromLatin1(kMemoryImageName)));
}

TEST(MemoryImage, ByteLayoutsShiftByOneInTheAbilityTables)
{
    WorkDir dir;
    MemoryImage image;
    // Record 1 starts 14 bytes after the base. Its bytes 0, 1 and 13 belong in fields 1, 2 and 14,
    // and field 0 gets no byte and stays 0.
    image.set(0x5FBF0 + 14 * 1, {0x12, 0x34}).set(0x5FBF0 + 14 * 1 + 13, 0xAB);
    image.set(0x5EBF8, 0x77);                  // ability id 1 in the common table
    image.set(0x64A94 + 25 * 175 + 24, 0xFE);  // last job-command byte
    image.write();

    const ValueTable detail = LoadTable(regions::AbilityDetail);
    EXPECT_EQ(detail.at(0, 1), 0);
    EXPECT_EQ(detail.at(1, 1), 0x12);
    EXPECT_EQ(detail.at(2, 1), 0x34);
    EXPECT_EQ(detail.at(14, 1), 0xAB);
    EXPECT_EQ(LoadTable(regions::AbilityCommon).at(1, 0), 0x77);
    EXPECT_EQ(LoadTable(regions::JobCommands).at(24, 175), 0xFE);
}

TEST(MemoryImage, JobWordsAreLittleEndianAndLastThreeBytesDropped)
{
    WorkDir dir;
    MemoryImage image;
    const uint32_t job0 = 0x610B8, job1 = job0 + 48;
    // Byte 0 goes to field 1, then four low-byte-first pairs fill fields 2 to 5: A6 01 gives
    // 0x01A6 = 422. FF FF and 00 80 must come out as 65535 and 32768, which a signed 16-bit read
    // would turn negative.
    image.set(job0, {0x05, 0xA6, 0x01, 0xFF, 0xFF, 0x00, 0x80, 0x34, 0x12, 0x09});
    // From byte 9 on, the field is the byte number less 3, so byte 44 lands in field 41. Bytes 45
    // to 47 are non-zero here so that a loader storing them would be noticed.
    image.set(job0 + 44, {0x44, 0x45, 0x46, 0x47});
    image.set(job1, 0x99);
    image.write();

    const ValueTable jobs = LoadTable(regions::Jobs);
    EXPECT_EQ(jobs.at(1, 0), 0x05);
    EXPECT_EQ(jobs.at(2, 0), 0x1A6);
    EXPECT_EQ(jobs.at(3, 0), 65535);
    EXPECT_EQ(jobs.at(4, 0), 32768);
    EXPECT_EQ(jobs.at(5, 0), 0x1234);
    EXPECT_EQ(jobs.at(6, 0), 0x09);   // byte 9
    EXPECT_EQ(jobs.at(41, 0), 0x44);  // byte 44
    for (int f : {0, 42, 43, 44, 45})
        EXPECT_EQ(jobs.at(f, 0), 0) << "field " << f;
    EXPECT_EQ(jobs.at(1, 1), 0x99);  // the next record starts at byte 48
}

TEST(MemoryImage, OverlappingRegionsSeeTheSameBytes)
{
    WorkDir dir;
    MemoryImage image;
    // Since 7 is odd, the low byte of a * 7 differs for all 256 addresses that share the same
    // higher bits, so a read shifted by a few bytes shows up as a mismatch.
    for (uint32_t a = 0x5EBF8; a < 0x65CB9; ++a)
        image.set(a, uint8_t((a * 7) ^ (a >> 8)));
    image.write();

    const ValueTable common = LoadTable(regions::AbilityCommon);
    const ValueTable detail = LoadTable(regions::AbilityDetail);
    const ValueTable jobs = LoadTable(regions::Jobs);
    const ValueTable items = LoadTable(regions::Items);
    const ValueTable weapons = LoadTable(regions::Weapons);
    // Common record 511 starts at 0x5EBF8 + 8 * 511 = 0x5FBF0, the base of the detail table. Both
    // tables shift by one, hence k + 1 on both sides.
    for (int k = 0; k < 8; ++k)
        EXPECT_EQ(common.at(k + 1, 511), detail.at(k + 1, 0)) << k;
    // 0x5FBF0 + 14 * 380 = 0x610B8, the start of job 0.
    EXPECT_EQ(detail.at(1, 380), jobs.at(1, 0));
    // Item record 256 starts at 0x62EB8 + 12 * 256 = 0x63AB8, where weapon record 0 begins.
    for (int k = 0; k < 8; ++k)
        EXPECT_EQ(items.at(k, 256), weapons.at(k, 0)) << k;
}

TEST(MemoryImage, ShortImagesReadZeroFromTheirEnd)
{
    WorkDir dir;
    MemoryImage full(0x65CB9);
    for (uint32_t a = 0x65BC4; a < 0x65CB9; ++a)
        full.set(a, 0xC3);
    full.write();
    // Record 48, byte 4 is at 0x65BC4 + 5 * 48 + 4 = 0x65CB8, the last byte of the full image. The
    // image one byte shorter loses just this field.
    EXPECT_EQ(LoadTable(regions::MonsterCommands).at(4, 48), 0xC3);

    MemoryImage shorter(0x65CB8);
    for (uint32_t a = 0x65BC4; a < 0x65CB8; ++a)
        shorter.set(a, 0xC3);
    shorter.write();
    const ValueTable monsters = LoadTable(regions::MonsterCommands);
    EXPECT_EQ(monsters.at(4, 48), 0);
    EXPECT_EQ(monsters.at(3, 48), 0xC3);
    EXPECT_EQ(monsters.at(5, 0), 0);  // never filled

    // Ending inside the ability detail table: record 2 is cut after byte 3.
    MemoryImage cut(0x5FBF0 + 14 * 2 + 4);
    for (uint32_t a = 0x5FBF0; a < cut.bytes().size(); ++a)
        cut.set(a, 0x11);
    cut.write();
    const ValueTable detail = LoadTable(regions::AbilityDetail);
    EXPECT_EQ(detail.at(4, 2), 0x11);
    EXPECT_EQ(detail.at(5, 2), 0);
    EXPECT_EQ(detail.at(1, 3), 0);
}

TEST(MemoryImage, UnreadableImageReadsZerosAndIsReportedOnce)
{
    WorkDir dir;
    // A folder under the image's name can't be read as a file by any user, root included, whereas
    // removed permissions would not stop root.
    ASSERT_TRUE(QDir().mkdir(QString::fromLatin1(kMemoryImageName)));
    UiCapture ui;
    const ValueTable table = LoadTable(regions::Weapons);
    EXPECT_EQ(table.at(0, 0), 0);
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_TRUE(ui.messages[0].contains(QLatin1String("FFTMEM.BIN")));
    EXPECT_TRUE(ui.messages[0].contains(QLatin1String("directory")));
    EXPECT_EQ(ui.captions[0], "Olvanta");
}

TEST(MemoryImage, FifoImageIsNotWaitedForAndIsReportedOnce)
{
    using namespace std::chrono_literals;
    WorkDir dir;
    const QByteArray fifo = QFile::encodeName(dir.file(QString::fromLatin1(kMemoryImageName)));
    ASSERT_EQ(::mkfifo(fifo.constData(), 0644), 0);
    UiCapture ui;

    // Should the loader wait in open(), a writer lets it go after a second
    // and the test fails instead of hanging.
    std::promise<void> loaded;
    std::atomic<bool> blocked{false};
    // The thread borrows `fifo` and `blocked`, so it must be joined before they go out of scope.
    // No ASSERT may stand between here and join(): its early return would destroy a joinable
    // thread and end the program.
    std::thread watchdog([&blocked, &fifo, done = loaded.get_future()] {
        if (done.wait_for(1s) == std::future_status::ready)
            return;
        blocked = true;
        while (done.wait_for(100ms) != std::future_status::ready) {
            // With O_NONBLOCK this open fails at once while nobody has the FIFO open for reading,
            // so the loop tries again until the load is done.
            const int writer = ::open(fifo.constData(), O_WRONLY | O_NONBLOCK);
            if (writer >= 0)
                ::close(writer);
        }
    });
    const ValueTable table = LoadTable(regions::Weapons);
    // Must come before join(), since the watchdog leaves its loop only once the future is ready.
    loaded.set_value();
    watchdog.join();

    EXPECT_FALSE(blocked) << "the loader waited for a writer";
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_EQ(ui.messages[0].toStdString(), "FFTMEM.BIN could not be read: not a regular file");
    for (int r = 0; r < table.records(); ++r)
        for (int f = 0; f < table.fields(); ++f)
            ASSERT_EQ(table.at(f, r), 0);
    struct stat info;
    ASSERT_EQ(::stat(fifo.constData(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode));
}
