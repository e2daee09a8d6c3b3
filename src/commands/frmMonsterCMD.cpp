#include "frmMonsterCMD.h"

#include "code_rows.h"
#include "job_names.h"
#include "ui.h"

namespace olv {

namespace {

// Box k holds bit k: bits 7 to 4 are the ninth bits of the slots +01 to +04,
// bits 3 to 0 belong to no slot. Boxes 0 to 3 stand on row 0's line, boxes 4
// to 7 on the line below.
const char* const kHighBitCaptions[8] = {"n/a", "n/a", "n/a", "n/a", "+04", "+03", "+02", "+01"};

// Row 0 is the high-bit byte, rows 1 to 4 the slots.
const EditorDesign& Rows()
{
    static const EditorDesign design = [] {
        EditorDesign d{.region = regions::MonsterCommands,
                       .labelName = "lblGSCode",
                       .boxName = "tbJobByte",
                       .columns = {{2040, 3120}}};
        d.rows.push_back({600,
                          0,
                          {{"lblByteNum", 0}, "BA+00 - Hi/Lo 01-04", 120, 1695},
                          HighBitRow(0, "cbBA00Flags", kHighBitCaptions, 4)});
        for (int row = 1; row < frmMonsterCMD::kRows; ++row) {
            RowDesign r{1200 + 360 * (row - 1), 0};
            if (row == 1)
                r.caption = {{"lblByteNum", 3}, "BA+01-04 - Abilities", 120, 1695};
            r.companion = SlotList(row, 3840, 315);
            d.rows.push_back(r);
        }
        return d;
    }();
    return design;
}

// The slot at record byte r keeps its ninth bit in bit 8 - r of byte +00.
HighBit HighBitOf(int row)
{
    return {0, 8 - row};
}

const CommandDesign kDesign{
    .className = "frmMonsterCMD",
    .caption = "Monster Abilities",
    .width = 6855,
    .height = 3660,
    .entryListHeight = 315,
    .entryNames = MonsterNameList,
    .rows = Rows,
    .slotRows = 1,
    .highBitOf = HighBitOf,
    .copyTop = 1680,
};

}  // namespace

frmMonsterCMD::frmMonsterCMD(QWidget* parent) : CommandEditor(kDesign, parent)
{
    AddLabel(this, QStringLiteral("Label2"), QStringLiteral("Monster Skill required for 4th ability"),
             TwipRect(3840, 2760, 2655, 255));
}

}  // namespace olv
