// The ability report FFTABIL.CSV: the whole ability detail table as loaded,
// one line per record: the entry list's text (nothing past its last item),
// then fields 0 to 14 in decimal, every column followed by a comma, every
// line ended by CR LF. No header, no quoting.
#pragma once

#include "memory_image.h"

#include <QByteArray>
#include <QStringList>

namespace olv {

inline constexpr const char* kAbilityReportName = "FFTABIL.CSV";

// The report's bytes: one line for each of the table's 512 records, from
// the loaded values (`values`) and the entry list's texts (`names`).
QByteArray AbilityReport(const ValueTable& values, const QStringList& names);

}  // namespace olv
