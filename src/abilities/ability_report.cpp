#include "ability_report.h"

#include "conversions.h"

namespace olv {

QByteArray AbilityReport(const ValueTable& values, const QStringList& names)
{
    const TableRegion& region = regions::AbilityDetail;
    QByteArray report;
    report.reserve(region.recordsRead * 80);
    for (int record = 0; record < region.recordsRead; ++record) {
        QString line = record < names.size() ? names.at(record) : QString();
        line += QLatin1Char(',');
        for (int field = 0; field < region.fieldCount; ++field)
            line += TrimStr(values.at(field, record)) + QLatin1Char(',');
        report += line.toLatin1();
        report += "\r\n";
    }
    return report;
}

}  // namespace olv
