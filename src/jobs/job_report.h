// The job report FFTJOBS.CSV: the whole job table as loaded, one line per
// job: the job list's text, then fields 0 to 45 in decimal (a word field as
// 0 to 65535), every column followed by a comma, every line ended by CR LF.
#pragma once

#include "memory_image.h"

#include <QByteArray>
#include <QStringList>

namespace olv {

inline constexpr const char* kJobReportName = "FFTJOBS.CSV";

// The report's bytes: one line for each of the 160 jobs, from the loaded
// values (`values`) and the entry list's texts (`names`).
QByteArray JobReport(const ValueTable& values, const QStringList& names);

}  // namespace olv
