// The job-command editor "Job Command Codes": one 25-byte record of the
// job-command table (at 0x64A94 + 25 * c) as 25 code-line rows: the three
// high-bit bytes with their flag rows, then the 22 ability slots with their
// lists, in two columns. Changed rows are copied as code lines.
#pragma once

#include "command_editor.h"

namespace olv {

class frmCommand : public CommandEditor {
    Q_OBJECT
public:
    static constexpr int kRows = 25;
    // A fixed child window, first placed a little below the ability editors.
    static constexpr WindowTraits kTraits{WindowTraits::Placement::Child, {90, 660}};

    // The window's load: fills the lists, reads the table and shows record 0.
    explicit frmCommand(QWidget* parent = nullptr);
};

}  // namespace olv
