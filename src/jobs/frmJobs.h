// The job editor "Job Codes": one record of the job table (48 bytes at
// 0x610B8 + 48 * job) as 44 code-line rows: the job command and the four
// innate abilities through their lists, equipment, statuses and elements
// through flag rows, the stats and monster bytes as bare values. Changed
// rows are copied as code lines; "Make Report" writes the whole table as
// FFTJOBS.CSV.
#pragma once

#include "editor_window.h"

namespace olv {

class frmJobs : public EditorWindow {
    Q_OBJECT
public:
    static constexpr int kRows = 44;
    static constexpr int kFirstJob = 0x4A;  // "4A - Squire", shown on opening
    // A fixed child window with an icon of its own.
    static constexpr WindowTraits kTraits{WindowTraits::Placement::Child,
                                          {90, 660},
                                          WindowTraits::Border::Fixed,
                                          WindowTraits::Icon::Own,
                                          ":/olvanta/jobs.png"};

    // The window's load: fills the lists, reads the table and shows job 4A.
    explicit frmJobs(QWidget* parent = nullptr);

    // Fills the entry list with the job list, the job command's list with
    // the job-command value list and the four innate ability lists, choosing
    // nothing.
    void InitJobs();
};

}  // namespace olv
