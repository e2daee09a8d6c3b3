// The ability detail editor "Ability Codes": one record of the ability
// detail table (14 bytes at 0x5FBF0 + 14 * id) as 14 code-line rows, each
// with a help caption, a description list or a flag row beside its value
// box; changed rows are copied as code lines, and "Make Report" writes the
// whole table as FFTABIL.CSV.
#pragma once

#include "editor_window.h"

namespace olv {

class frmAbil : public EditorWindow {
    Q_OBJECT
public:
    static constexpr int kRows = 14;
    static constexpr WindowTraits kTraits{};  // a fixed child window at the workspace's top left

    // The window's load: fills the lists, reads the table and shows ability 1.
    explicit frmAbil(QWidget* parent = nullptr);

    // Fills the entry list with the ability detail list.
    void InitMoveList();
    // Fills the effect area, formula and add-status lists (256 items each).
    void InitOtherBoxes();
    // Reads the ability detail table from the memory image.
    void InitValueBase();
};

}  // namespace olv
