/*
 * Runs an ability-slot window described by a CommandDesign. The constructor gives every slot list
 * a mapping from reading to position and a choice handler, both working through the slot's
 * high-bit box. A choice then flows from the list into the slot's value box, the high-bit box and
 * the high-bit row's byte.
 */
#include "command_editor.h"

#include "ability_names.h"
#include "code_rows.h"
#include "conversions.h"

#include <QCheckBox>
#include <QLineEdit>

namespace olv {

FlagRow::Design HighBitRow(int row, const char* name, const char* const (&captions)[8], int lineLength)
{
    FlagRow::Design design{row, name, {}, true};
    // With lineLength 4, box 5 stands at 3840 + 720 * 1 = 4560, 240 below the row's top.
    for (int k = 0; k < 8; ++k)
        design.boxes[k] = {captions[k], nullptr, 3840 + 720 * (k % lineLength), 615, 240 * (k / lineLength)};
    return design;
}

ListDesign SlotList(int row, int left, int height)
{
    return {{"cboAbility", row}, left, 2655, height, &AbilityNameList()};
}

namespace {

EditorWindowDesign WindowOf(const CommandDesign& design)
{
    return {.className = design.className,
            .caption = design.caption,
            .width = design.width,
            .height = design.height,
            .entryList = {{"cbJobCmd"}, {120, 120, 3615, design.entryListHeight}, "Set the job command for this job"},
            .entryNames = design.entryNames,
            .copy = {"Copy to Clipboard",
                     {360, design.copyTop, 1215, 495},
                     {120, design.copyTop + 600, 1695, 1215},
                     {"Label1"}}};
}

}  // namespace

// The design is kept by reference, so it must outlive the window.
CommandEditor::CommandEditor(const CommandDesign& design, QWidget* parent)
    : EditorWindow(WindowOf(design), design.rows(), parent), m_design(design)
{
    // A slot's position is its byte plus 256 when its high-bit box is
    // ticked; every result outside the list (also -1) shows no item and runs
    // nothing.
    for (int row = design.slotRows; row < rows().count(); ++row) {
        ListRow* list = rows().list(row);
        QCheckBox* high = highBitBox(row);
        list->setPositionOf([high](int reading) { return reading + (high->isChecked() ? 256 : 0); });
        // Replaces the default handler, which would write position 300 as 012C into the slot.
        list->setClickHandler([this, row](int position) { chooseAbility(row, position); });
    }

    InitJobs();
    LoadInfo();
    UpdateCodes();
}

void CommandEditor::InitJobs()
{
    fillEntries();
    fillLists();
    selectEntry(0);
}

void CommandEditor::Bits(const FlagRow& flags, QLineEdit* valueBox) const
{
    // Unqualified, the name would find this member and recurse without end.
    olv::Bits(flags, valueBox);
}

void CommandEditor::BackBits(int16_t value, FlagRow& flags) const
{
    olv::BackBits(value, flags);
}

QCheckBox* CommandEditor::highBitBox(int row) const
{
    const HighBit high = m_design.highBitOf(row);
    return rows().flags(high.row)->box(high.box);
}

void CommandEditor::chooseAbility(int row, int position)
{
    const bool ninthBit = position > 255;
    // Position 300 leaves 300 - 256 = 44, written as 002C, and ticks the box.
    rows().rows().box(row)->setText(HexText4(int16_t(ninthBit ? position - 256 : position)));
    highBitBox(row)->setChecked(ninthBit);
    const int highRow = m_design.highBitOf(row).row;
    // High-bit boxes run no click handler, so the byte is written here, after the tick it sums.
    Bits(*rows().flags(highRow), rows().rows().box(highRow));
    UpdateInfo(row);
}

}  // namespace olv
