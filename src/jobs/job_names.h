// The job and job-command names with which the job and command editors name
// jobs and job commands, as fixed data. Position in a list = the number it
// names; every text begins with that number as two upper-case hex digits.
#pragma once

#include <QStringList>

namespace olv {

// Jobs 00 to 9F, position = job (160 texts, "4A - Squire").
const QStringList& JobList();
// Job commands 00 to AF, position = command (176 texts, "01 Attack"; the
// 65 commands without a name read "18 ????").
const QStringList& JobCommandNameList();
// Job-command values 00 to FF, position = value (256 texts): the name
// list's texts with six rows worded otherwise, then "B0 ????" to "FF ????".
const QStringList& JobCommandValueList();
// The monsters' jobs 5E to 8D, position p = job 5E + p (48 texts, the job
// list's texts unchanged).
const QStringList& MonsterNameList();

}  // namespace olv
