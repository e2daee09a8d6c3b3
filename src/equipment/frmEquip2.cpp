#include "frmEquip2.h"

#include "equipment_names.h"

namespace olv {

namespace {

const RowCaption kRowCaptions[frmEquip2::kRows] = {
    {"Label2", "BA+00: Range", 1215},        {"Label3", "BA+01: Flags", 1215},
    {"Label4", "BA+02: Cool stuff", 1455},   {"Label5", "BA+03: FF", 1215},
    {"Label6", "BA+04: Weapon Power", 1815}, {"Label7", "BA+05: Weapon Evade", 1815},
    {"Label8", "BA+06: Elemental", 1455},    {"Label9", "BA+07: Spell/Status", 1695},
};

// The flag rows carry no tool tips.
const FlagRow::Design kWeaponFlags{1,
                                   "cbFlags1",
                                   {{"2-hands only", nullptr, 4080, 1215},
                                    {"?? (2)", nullptr, 5400, 735},
                                    {"2 Hands OK", nullptr, 6120, 1335},
                                    {"2 Swords OK", nullptr, 7320, 1335},
                                    {"Arc trajectory", nullptr, 8640, 1335},
                                    {"LOS", nullptr, 9960, 975},
                                    {"Lunging", nullptr, 10680, 975},
                                    {"Striking", nullptr, 11640, 975}}};

const FlagRow::Design kElements{6,
                                "cbElement",
                                {{"Dark", nullptr, 4080, 735},
                                 {"Holy", nullptr, 4800, 615},
                                 {"Water", nullptr, 5520, 735},
                                 {"Earth", nullptr, 6360, 735},
                                 {"Wind", nullptr, 7080, 735},
                                 {"Ice", nullptr, 7800, 615},
                                 {"Bolt", nullptr, 8400, 615},
                                 {"Fire", nullptr, 9000, 615}}};

// Row r shows record byte +r; a click on a flag box writes its row's byte
// into the value box, and the flag rows follow their values only when a
// weapon is shown.
const EditorDesign& Design()
{
    static const EditorDesign design = EquipmentRows(regions::Weapons, kRowCaptions, [](int row) -> Companion {
        if (row == kWeaponFlags.row)
            return kWeaponFlags;
        if (row == kElements.row)
            return kElements;
        return {};
    });
    return design;
}

}  // namespace

frmEquip2::frmEquip2(QWidget* parent)
    : EquipmentEditor(parent, {"frmEquip2", "Equipment Modifiers 2", 12540, 3600}, WeaponList, Design())
{
}

}  // namespace olv
