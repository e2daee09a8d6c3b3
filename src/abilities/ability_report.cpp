/*
 * Hands the ability detail region to the shared table report writer.
 */
#include "ability_report.h"

#include "table_report.h"

namespace olv {

QByteArray AbilityReport(const ValueTable& values, const QStringList& names)
{
    return TableReport(regions::AbilityDetail, values, names);
}

}  // namespace olv
