/*
 * Gives the job table's region, values and names to TableReport.
 */
#include "job_report.h"

#include "table_report.h"

namespace olv {

QByteArray JobReport(const ValueTable& values, const QStringList& names)
{
    return TableReport(regions::Jobs, values, names);
}

}  // namespace olv
