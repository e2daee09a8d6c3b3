// What the job-command and monster-command editors share: a command record
// names abilities by nine-bit ids, the low eight bits in one ability slot
// each and the ninth bits packed into high-bit bytes at the record's head.
// Each slot row carries a list of the 510 ability names (position = id); each
// high-bit row a flag row of disabled boxes that only the slot lists set.
//
// A choice in a slot's list writes the id's low byte into the slot, sets or
// clears the slot's high-bit box and rebuilds the high-bit byte from all
// eight boxes of its row (boxes that belong to no slot keep their state). A
// slot follows its value box with its present high bit: a typed id from 100
// up selects that ability and moves the ninth bit into the high-bit byte. A
// position the list cannot show (ids 1FE and 1FF, or a negative reading that
// the high bit does not lift to 0 or more) leaves the list with no item and
// changes nothing else. A typed high-bit byte moves only its boxes.
#pragma once

#include "editor_window.h"

#include <QStringList>

class QCheckBox;
class QLineEdit;

namespace olv {

// Where a slot keeps its ninth bit: box `box` of the flag row of row `row`.
struct HighBit {
    int row;
    int box;
};

// A high-bit flag row: disabled boxes without tool tips, box k at column
// k mod `lineLength` (720 twips apart from 3840), lines 240 twips apart.
FlagRow::Design HighBitRow(int row, const char* name, const char* const (&captions)[8], int lineLength = 8);

// The list of an ability slot in row `row`: the ability name list, position
// = ability id.
ListDesign SlotList(int row, int left, int height);

// A command editor window as designed (places in twips): the entry list
// "cbJobCmd" at the top left, the rows, the copy button "Copy to Clipboard"
// at the left edge with its hint "Label1" 600 twips below it.
struct CommandDesign {
    const char* className;
    const char* caption;
    int width;  // client area
    int height;
    int entryListHeight;
    const QStringList& (*entryNames)();
    const EditorDesign& (*rows)();
    int slotRows;                   // the rows from slotRows on are ability slots
    HighBit (*highBitOf)(int row);  // of a slot row
    int copyTop;
};

class CommandEditor : public EditorWindow {
    Q_OBJECT
public:
    // Fills the entry list and every slot list, then selects entry 0, which
    // shows record 0 (from the still empty table when called first).
    void InitJobs();
    // The flag row's byte into a value box, and a value into a flag row.
    void Bits(const FlagRow& flags, QLineEdit* valueBox) const;
    void BackBits(int16_t value, FlagRow& flags) const;

    // The high-bit box of a slot row.
    QCheckBox* highBitBox(int row) const;

protected:
    // The window's load: builds the controls, then runs InitJobs, LoadInfo
    // and UpdateCodes.
    CommandEditor(const CommandDesign& design, QWidget* parent);

private:
    // The ability choice of slot row `row` (its list's Click handler).
    void chooseAbility(int row, int position);

    const CommandDesign& m_design;
};

}  // namespace olv
