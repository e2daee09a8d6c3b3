// The ability common editor "More Ability Codes": the eight-byte common
// record of one ability id (at 0x5EBF0 + 8 * id) as eight code-line rows:
// the JP cost in two byte rows with the cost in decimal beside the high byte,
// the crystal learn percentage and five flag rows. Changed rows are copied as
// code lines; "T?" explains the flags T1 to T4 of byte +03.
#pragma once

#include "editor_window.h"

namespace olv {

class frmAbil2 : public EditorWindow {
    Q_OBJECT
public:
    static constexpr int kRows = 8;
    // A fixed child window, first placed just below the ability editor's top.
    static constexpr WindowTraits kTraits{WindowTraits::Placement::Child, {45, 330}};

    // The window's load: fills the entry list, reads the table and shows
    // ability 001.
    explicit frmAbil2(QWidget* parent = nullptr);

    // Fills the entry list with the ability common list (position = id - 1),
    // selecting nothing.
    void InitMoveList();
    // This window has no description lists.
    void InitOtherBoxes() {}
    // Reads the ability common table from the memory image.
    void InitValueBase();
    // "T?": the explanation of the T flags in a message box.
    void ExplainFlags();
};

}  // namespace olv
