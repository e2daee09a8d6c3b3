// The monster-command editor "Monster Abilities": one 5-byte record of the
// monster-command table (at 0x65BC4 + 5 * p) as five code-line rows: the
// high-bit byte with its flag row on two lines, then the four ability slots
// with their lists. Changed rows are copied as code lines.
#pragma once

#include "command_editor.h"

namespace olv {

class frmMonsterCMD : public CommandEditor {
    Q_OBJECT
public:
    static constexpr int kRows = 5;
    // A fixed child window, first placed below and right of the job-command
    // editor's place.
    static constexpr WindowTraits kTraits{WindowTraits::Placement::Child, {180, 990}};

    // The window's load: fills the lists, reads the table and shows record 0.
    explicit frmMonsterCMD(QWidget* parent = nullptr);
};

}  // namespace olv
