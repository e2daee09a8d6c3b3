// Checks shared by the tests of the data layer (Qt Core only, no widgets):
// the lines of a report, the counts and ends of a name list.
#pragma once

#include <QByteArray>
#include <QList>
#include <QStringList>
#include <initializer_list>

namespace olv::test {

// The report's lines without their CR LF; fails the test when a line end is
// anything but CR LF or the last line lacks one.
QList<QByteArray> ReportLines(const QByteArray& report);

// A name list: how many texts it holds, its first and its last.
struct NameListCase {
    const char* name;
    const QStringList& list;
    int count;
    const char* first;
    const char* last;
};
void ExpectCountsAndEnds(std::initializer_list<NameListCase> cases);

}  // namespace olv::test
