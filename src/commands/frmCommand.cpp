#include "frmCommand.h"

#include "job_names.h"

namespace olv {

namespace {

const char* const kRowCaptions[4] = {
    "BA+00 - Hi/Lo 03-0A",
    "BA+01 - Hi/Lo 0B-12",
    "BA+02 - Hi/Lo 13-18",
    "BA+03-18 - Abilities",
};

// Box k of a high-bit row holds bit k: the ninth bit of the slot its caption
// names; bits 1 and 0 of +02 belong to no slot.
const char* const kHighBitCaptions[3][8] = {
    {"+0A", "+09", "+08", "+07", "+06", "+05", "+04", "+03"},
    {"+12", "+11", "+10", "+0F", "+0E", "+0D", "+0C", "+0B"},
    {"n/a", "n/a", "+18", "+17", "+16", "+15", "+14", "+13"},
};
const char* const kHighBitNames[3] = {"cbBA00Flags", "cbBA01Flags", "cbBA02Flags"};

// Rows 0 to 2 are the high-bit bytes, rows 3 to 24 the slots. Rows 0 to 13
// stand in the left column, rows 14 to 24 in the right one, from the line of
// row 3 down.
const EditorDesign& Rows()
{
    static const EditorDesign design = [] {
        EditorDesign d{.region = regions::JobCommands,
                       .labelName = "lblGSCode",
                       .boxName = "tbJobByte",
                       .columns = {{2040, 3120}, {6720, 7800}}};
        for (int row = 0; row < frmCommand::kRows; ++row) {
            const bool left = row < 14;
            RowDesign r{left ? 600 + 360 * row : 1680 + 360 * (row - 14), left ? 0 : 1};
            if (row <= 3)
                r.caption = {{"lblByteNum", row}, kRowCaptions[row], 120, 1695};
            if (row < 3)
                r.companion = HighBitRow(row, kHighBitNames[row], kHighBitCaptions[row]);
            else
                r.companion = SlotList(row, left ? 3840 : 8520, 330);
            d.rows.push_back(r);
        }
        return d;
    }();
    return design;
}

// Slot n (row n + 3) keeps its ninth bit in bit 7 - n mod 8 of byte n div 8.
HighBit HighBitOf(int row)
{
    if (row <= 10)
        return {0, 10 - row};
    if (row <= 18)
        return {1, 18 - row};
    return {2, 26 - row};
}

const CommandDesign kDesign{
    .className = "frmCommand",
    .caption = "Job Command Codes",
    .width = 11385,
    .height = 5745,
    .entryListHeight = 330,
    .entryNames = JobCommandNameList,
    .rows = Rows,
    .slotRows = 3,
    .highBitOf = HighBitOf,
    .copyTop = 2640,
};

}  // namespace

frmCommand::frmCommand(QWidget* parent) : CommandEditor(kDesign, parent) {}

}  // namespace olv
