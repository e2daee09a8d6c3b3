#include "frmEquip1.h"

#include "equipment_names.h"

namespace olv {

namespace {

const RowCaption kRowCaptions[frmEquip1::kRows] = {
    {"Label2", "BA+00: Palette", 1215},
    {"Label3", "BA+01: Graphic", 1215},
    {"Label4", "BA+02: WP/EV", 1215},
    {"Label5", "BA+03: Eq Type Graphic", 2055},
    {"Label6", "BA+04: Identification #", 2055},
    {"Label7", "BA+05: Equipment Type", 2055},
    {"Label8", "BA+06: Unused", 1215},
    {"Label9", "BA+07: Enhancements", 1815},
    {"Label10", "BA+08: Price (low)", 1575},
    {"Label11", "BA+09: Price(high)", 1575},
    {"Label12", "BA+0A: Enemy usage", 1815},
    {"Label1", "BA+0B: Unused", 1215},
};

// Row r shows record byte +r. The type list beside row 5 only shows the
// type (a choice in it writes nothing), and only when an item is shown; a
// type it has no text for (23 to FF) shows no item.
const EditorDesign& Design()
{
    static const EditorDesign design = EquipmentRows(regions::Items, kRowCaptions, [](int row) -> Companion {
        if (row != frmEquip1::kTypeRow)
            return {};
        return ListDesign{.name = {"cbEquipType", 1},
                          .left = 4080,
                          .width = 4935,
                          .height = 315,
                          .items = &EquipmentTypeList(),
                          .writes = false};
    });
    return design;
}

}  // namespace

frmEquip1::frmEquip1(QWidget* parent)
    : EquipmentEditor(parent, {"frmEquip1", "Equipment Modifier 1", 9180, 5055}, ItemList, Design())
{
}

}  // namespace olv
