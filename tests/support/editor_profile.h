// What the tests know of an editor window, as data: its controls by object
// name, its rows with their addresses, code types and loaded values, its
// lists and flag rows, its buttons. The shared editor suite
// (test_editor_suite.cpp) and the seeded monkey (tests/monkey) both drive an
// editor through its profile, and the editor's own tests take its object
// names and companions from it (EditorWindowTest<Editor> in
// editor_window_fixture.h), so an editor registers once, in
// editor_profiles.cpp, for all three.
//
// A profile is an oracle: its addresses and loaded values are worked out
// from the memory image by the table's own layout, never taken from the
// editor under test.
//
// Adding an editor: one function in editor_profiles.cpp that fills an
// EditorProfile, and one line in Editors() there (the editor's library
// reaches the tests through olv_app, which links every window). Fields left
// at their defaults mean what most editors do: rows named tbValue /
// lblCodePrefix, byte rows of code type 30 loaded from the byte at their
// address, the copy button "cbCopy", the refresh on leaving a value box, the
// first entry at position 0.
//
// How the editors that differ say so:
// - opening on another entry: firstEntry = 0x4A;
// - 16-bit rows: codeType returns CodeType::Word for them; their loaded value
//   is then the little-endian word at the row's address by default;
// - rows at their own offsets, or never loaded: an address function of
//   their own, and a loadedValue that returns 0 for the rows never loaded;
// - slot lists that write a low byte and set a high-bit box: text(position)
//   gives the low byte's four digits, highBit names the flag row and box,
//   and that flag row is a FlagProfile with highBit = true;
// - a list that shows but never writes: writes = false; the position it
//   shows for a loaded value (none for some): shownPosition;
// - no copy button: copyButton = {}; no refresh on leaving: refreshOnLeave =
//   false.
#pragma once

#include "conversions.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <optional>
#include <ostream>
#include <vector>

class QWidget;

namespace olv {
class ValueTable;
}

namespace olv::test {

// A list beside a row's value box.
struct ListProfile {
    QString name;  // object name of the list
    int row;       // the row whose value box it writes (and follows)
    // The value that `position` stands for, as the four upper-case hex
    // digits that choosing it writes into the row's value box (and whose
    // reading the list follows); empty: the position itself.
    std::function<QString(int position)> text = {};
    // A display-only list (no writer): choosing in it writes nothing; it
    // still follows the row's reading.
    bool writes = true;
    // The position the list shows right after an entry is shown, from the
    // row's loaded value (-1: no item); empty: not checked.
    std::function<int(int32_t loaded)> shownPosition = {};
    // A slot list whose ninth bit lives in a high-bit flag row: choosing a
    // position above 255 ticks box `box` of flag row `flagRow`, any other
    // clears it, the row's other seven boxes stay as they were, and the
    // high-bit row's value box takes the byte of all eight boxes. Absent:
    // choosing changes no other row.
    struct HighBit {
        QString flagRow;  // the FlagProfile's name
        int box;
    };
    std::optional<HighBit> highBit = {};
};

// Eight check boxes name(0) .. name(7), box k for bit k of a row's byte.
struct FlagProfile {
    QString name;
    int row;  // the row whose byte the boxes show
    // A high-bit row: the boxes are disabled, only the program sets them; its
    // value box is rewritten by the slot lists (ListProfile::highBit).
    bool highBit = false;
};

struct EditorProfile {
    QString name;        // the window's class name; names the tests too
    QString menuAction;  // the main window's menu entry that opens it
    std::function<QWidget*()> create;

    int rows = 0;     // rows 0 .. rows - 1, in row order
    int entries = 0;  // entries the entry list offers
    QString entryList = QStringLiteral("cboAbility");
    int firstEntry = 0;                                   // the entry the window opens on
    QString boxName = QStringLiteral("tbValue");          // value boxes boxName(row)
    QString labelName = QStringLiteral("lblCodePrefix");  // address labels labelName(row)

    // The copy button; empty: the editor has none.
    QString copyButton = QStringLiteral("cbCopy");
    // Whether leaving a value box makes the row's list or flag row follow it.
    bool refreshOnLeave = true;

    // The address of a row's byte (the first byte of a word row) for an entry,
    // also for records past the listed ones as far as the table is read.
    std::function<uint32_t(int row, int entry)> address;
    // A row's code type; empty: a byte write (30) for every row.
    std::function<CodeType(int row)> codeType = {};
    // A row's loaded value for an entry, from the image; empty: the byte at
    // the row's address, or for a word row the little-endian word there
    // (ImageValue).
    std::function<int32_t(const QByteArray& image, int row, int entry)> loadedValue = {};

    std::vector<ListProfile> lists = {};
    std::vector<FlagProfile> flagRows = {};

    // The command button ("Command1"), empty when the editor has none, and
    // the check of what pressing it did: the image, the messages shown during
    // the press (texts and captions); returns what is wrong, empty when right.
    QString commandButton = {};
    std::function<QString(QWidget* editor, const QByteArray& image, const QStringList& messages,
                          const QStringList& captions)>
        checkCommand = {};

    // The editor's own value table, compared with the loaded values for every
    // record read when the editor opens; absent when it does not offer one.
    struct Table {
        int recordsRead;
        std::function<int(int row)> fieldOfRow;
        std::function<const ValueTable&(QWidget* editor)> get;
    };
    std::optional<Table> table = {};

    // --- worked out from the fields above ---

    CodeType typeOf(int row) const { return codeType ? codeType(row) : CodeType::Byte; }
    // Bytes a row's value takes in the image: 2 for a word row, else 1.
    int widthOf(int row) const { return typeOf(row) == CodeType::Word ? 2 : 1; }
    int32_t loaded(const QByteArray& image, int row, int entry) const;
    // The loaded value as four upper-case hex digits.
    QString loadedText(const QByteArray& image, int row, int entry) const;
    // The address label's text: the code type and the address, six digits.
    QString addressText(int row, int entry) const;
    // The first address any row of entry 0 shows, and one past the last byte
    // of an entry's rows.
    uint32_t firstAddress() const;
    uint32_t endOf(int entry) const;
    const FlagProfile* flagRow(const QString& name) const;
};

// Every editor the tests know, one entry per editor (editor_profiles.cpp).
std::vector<EditorProfile> Editors();
// The registered profile of the editor class `name`; the test fails (and an
// empty profile comes back) when none is registered.
EditorProfile Profile(const QString& name);

// Names the editor in GoogleTest's messages instead of the profile's bytes.
void PrintTo(const EditorProfile& profile, std::ostream* os);

// The address function of a table of records of `recordSize` bytes from
// `base` whose row k shows record byte k.
std::function<uint32_t(int row, int entry)> ByteRows(uint32_t base, int recordSize);

// The byte at `address` of an image, 0 past its end.
int32_t ImageByte(const QByteArray& image, uint32_t address);
// The byte there, or for a word the little-endian 16-bit word.
int32_t ImageValue(const QByteArray& image, uint32_t address, CodeType type);

// Upper-case hex of `value`, `width` digits.
QString Hex(uint32_t value, int width);

// A text in double quotes, a quote and a backslash escaped, so that blanks
// and punctuation stay visible in a failure message.
QString Quoted(const QString& text);

// The clipboard text of a copy: every row whose text differs from its
// loaded text, in row order, as "label blank text CR LF".
QString ExpectedClipboard(const EditorProfile& profile, const QByteArray& image, int entry,
                          const std::vector<QString>& texts);

}  // namespace olv::test
