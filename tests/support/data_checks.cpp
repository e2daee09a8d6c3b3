/*
 * Splits a CR LF text into lines and compares lists with expected sizes and ends, with googletest
 * recording each mismatch.
 */
#include "data_checks.h"

#include <gtest/gtest.h>

namespace olv::test {

QList<QByteArray> ReportLines(const QByteArray& report)
{
    EXPECT_TRUE(report.endsWith("\r\n"));
    // Equal counts mean no CR stands outside a CR LF pair.
    EXPECT_EQ(report.count('\r'), report.count("\r\n"));
    EXPECT_EQ(report.count('\n'), report.count("\r\n"));
    QList<QByteArray> lines = report.split('\n');
    lines.removeLast();  // after the last line end
    for (QByteArray& line : lines)
        line.chop(1);
    return lines;
}

void ExpectCountsAndEnds(std::initializer_list<NameListCase> cases)
{
    for (const NameListCase& c : cases) {
        // Returns on a wrong size, skipping the later cases.
        ASSERT_EQ(c.list.size(), c.count) << c.name;
        EXPECT_EQ(c.list.first(), QLatin1String(c.first)) << c.name;
        EXPECT_EQ(c.list.last(), QLatin1String(c.last)) << c.name;
    }
}

}  // namespace olv::test
