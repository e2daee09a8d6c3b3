// The job report's bytes, from the value table as the loader fills it from
// a record's bytes.
#include "data_checks.h"
#include "job_names.h"
#include "job_report.h"

#include <gtest/gtest.h>

using namespace olv;

namespace {

// Each column ends in a comma, the last one too, so runs of zeros join other columns without a
// separator.
QByteArray Zeros(int count)
{
    return QByteArray("0,").repeated(count);
}

}  // namespace

TEST(JobReport, OneLinePerJobWithItsNameAndTheLoadedFields)
{
    const TableRegion& jobs = regions::Jobs;
    QByteArray bytes(qsizetype(jobs.bytesRead()), '\0');
    // Takes raw record bytes, with two-byte fields low byte first: A6 01 at offset 1 is 0x01A6,
    // which the report shows as 422.
    const auto put = [&](int job, int offset, std::initializer_list<uint8_t> values) {
        qsizetype at = qsizetype(jobs.recordSize) * job + offset;
        for (uint8_t v : values)
            bytes[at++] = char(v);
    };
    put(0x4A, 0, {0x05, 0xA6, 0x01, 0xFF, 0xFF, 0x00, 0x00, 0x23, 0x01, 0x81});
    put(0x4A, 44, {0x07, 0x11, 0x22, 0x33});  // 45 to 47 are never loaded
    put(0x00, 0, {0xFF});
    put(0x9F, 9, {0x01});
    put(0x9F, 47, {0xC8});

    const QList<QByteArray> lines = test::ReportLines(JobReport(BuildValueTable(jobs, bytes), JobList()));
    ASSERT_EQ(lines.size(), 160);
    for (qsizetype j = 0; j < lines.size(); ++j) {
        // One comma follows the name and 46 follow the numbers: a 0, byte 0, four two-byte fields
        // from bytes 1 to 8, the single bytes 9 to 44, and four closing zeros.
        EXPECT_EQ(lines[j].count(','), 47) << "line " << j + 1;
        EXPECT_TRUE(lines[j].startsWith(JobList()[j].toLatin1() + ",0,")) << "line " << j + 1;
        EXPECT_TRUE(lines[j].endsWith(",0,0,0,0,")) << "line " << j + 1;
    }
    EXPECT_EQ(lines[0x4A], "4A - Squire,0,5,422,65535,0,291,129," + Zeros(34) + "7," + Zeros(4));
    EXPECT_EQ(lines[0x00], "00 - BLANK,0,255," + Zeros(44));
    EXPECT_EQ(lines[0x9F], "9F - Mage Masher,0,0,0,0,0,0,1," + Zeros(39));
    // The job after 4A stays all zero, so nothing of 4A's record may run over into it.
    EXPECT_EQ(lines[0x4B], "4B - Chemist," + Zeros(46));
}

TEST(JobReport, UnreadTableGivesZeros)
{
    // A table that was never filled must still give all 160 lines.
    const QByteArray report = JobReport(ValueTable(), JobList());
    const QList<QByteArray> lines = test::ReportLines(report);
    ASSERT_EQ(lines.size(), 160);
    for (qsizetype j = 0; j < lines.size(); ++j)
        EXPECT_EQ(lines[j], JobList()[j].toLatin1() + "," + Zeros(46)) << "line " << j + 1;
    EXPECT_TRUE(report.startsWith("00 - BLANK,0,0,"));
}
