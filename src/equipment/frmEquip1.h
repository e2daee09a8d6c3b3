// The item editor "Equipment Modifier 1": the 12-byte record of one item (at
// 0x62EB8 + 12 * id) as 12 code-line rows, the record's equipment type
// (byte +05) shown in the type list beside row 5. Changed rows are marked;
// nothing is copied or written.
#pragma once

#include "equipment_editor.h"

namespace olv {

class frmEquip1 : public EquipmentEditor {
    Q_OBJECT
public:
    static constexpr int kRows = 12;
    static constexpr int kTypeRow = 5;
    // A sizable child window with the program's icon; its controls keep
    // their places when it is resized or maximised.
    static constexpr WindowTraits kTraits{WindowTraits::Placement::Child, {240, 240}, WindowTraits::Border::Sizable};

    // The window's load: InitJobs (fills the item list and selects item 00,
    // which shows it on the table as it stands, then fills the type list),
    // LoadInfo, UpdateCodes.
    explicit frmEquip1(QWidget* parent = nullptr);
};

}  // namespace olv
