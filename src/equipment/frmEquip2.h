// The weapon editor "Equipment Modifiers 2": the 8-byte record of one weapon
// (at 0x63AB8 + 8 * id) as 8 code-line rows, byte +01 also as the weapon
// flag row and byte +06 as the element flag row. Changed rows are marked;
// nothing is copied or written.
#pragma once

#include "equipment_editor.h"

namespace olv {

class frmEquip2 : public EquipmentEditor {
    Q_OBJECT
public:
    static constexpr int kRows = 8;
    // A fixed child window without an icon of its own.
    static constexpr WindowTraits kTraits{
        WindowTraits::Placement::Child, {480, 480}, WindowTraits::Border::Fixed, WindowTraits::Icon::None};

    // The window's load: InitJobs (fills the weapon list and selects weapon
    // 00, which shows it on the table as it stands), LoadInfo, UpdateCodes.
    explicit frmEquip2(QWidget* parent = nullptr);
};

}  // namespace olv
