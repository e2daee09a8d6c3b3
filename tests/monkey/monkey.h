// A seeded monkey for the editor windows: from a seed it writes a random
// memory image, opens an editor in the main window and performs random user
// actions on it (typing into value boxes, leaving them, ticking check boxes,
// choosing list items and entries, pressing the copy and command buttons),
// checking after every action what the rows guarantee:
//
// - every address label reads its code line's address and is red exactly
//   when its box's text differs from the loaded text;
// - a copy puts exactly the changed rows' lines on the clipboard, in row
//   order, with the texts as they stand;
// - right after an entry is shown every row is black and holds its loaded
//   text;
// - a report holds the loaded values only;
// - no value box holds more than four characters, and a box that the
//   program writes holds four upper-case hex digits;
// - typing changes the typed box alone, and nothing shows a message or beeps
//   that should not;
// - a disabled check box does not change when clicked;
// - a list that keeps a high bit sets exactly its own box and rebuilds the
//   high-bit row from all eight boxes.
//
// The loaded texts come from the image the monkey wrote, by the byte rule of
// the editor's table, never from the editor itself. An editor joins through
// an EditorProfile: its rows, lists, flag rows and buttons by object name.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

class QWidget;

namespace olv {
class ValueTable;
}

namespace olv::monkey {

struct ListProfile {
    QString name;  // object name of the list
    int row;       // the row whose value box it writes
    // The text that choosing `position` writes into the value box; empty:
    // the position as four upper-case hex digits.
    std::function<QString(int position)> text = {};
    // A display-only list: choosing in it writes nothing.
    bool writes = true;
    // The position the list shows right after an entry is shown, from the
    // row's loaded value (-1: no item); empty: not checked.
    std::function<int(int32_t loaded)> shownPosition = {};
    // A list whose position is a nine-bit id split between its row (the low
    // byte, see `text`) and one box of a high-bit flag row: choosing a
    // position ticks box `box` of `flagRow` exactly when the position is
    // above 255, leaves the row's other seven boxes as they were, and writes
    // the byte of all eight boxes into the value box of `row`.
    struct HighBit {
        QString flagRow;
        int box;
        int row;
    };
    std::optional<HighBit> highBit = {};
};

struct FlagProfile {
    QString name;  // the boxes are name(0) .. name(7)
    int row;       // the row whose value box their byte goes into (enabled boxes)
};

struct EditorProfile {
    QString name;        // the window's class name, also the test's name
    QString menuAction;  // the main window's menu entry for it
    std::function<QWidget*()> create;

    int rows = 0;
    int entries = 0;  // entries the entry list offers
    QString entryList = QStringLiteral("cboAbility");
    QString boxName = QStringLiteral("tbValue");
    QString labelName = QStringLiteral("lblCodePrefix");
    QString copyButton = QStringLiteral("cbCopy");  // empty: the editor has none
    // Whether leaving a value box refreshes its row; where it does not,
    // leaving a box changes no box.
    bool refreshOnLeave = true;

    // The address of a row's byte for an entry (also for records past the
    // listed ones, as far as the table goes).
    std::function<uint32_t(int row, int entry)> address;
    // The code type of a row; empty: "30" for every row.
    std::function<QString(int row)> codeType = {};
    // The loaded value of a row for an entry, from the image's bytes; empty:
    // the byte at the row's address, 0 past the end of the image.
    std::function<int32_t(const QByteArray& image, int row, int entry)> loadedValue = {};

    std::vector<ListProfile> lists;
    std::vector<FlagProfile> flagRows;

    // The command button ("Command1"), empty when the editor has none, and
    // the check of what pressing it did: the image, the messages shown during
    // the press (texts and captions); returns what is wrong, empty when right.
    QString commandButton;
    std::function<QString(QWidget* editor, const QByteArray& image, const QStringList& messages,
                          const QStringList& captions)>
        checkCommand = {};

    // The editor's own value table, compared with the byte rule for every
    // record read when the editor opens; absent when it does not offer one.
    struct Table {
        int recordsRead;
        std::function<int(int row)> fieldOfRow;
        std::function<const ValueTable&(QWidget* editor)> get;
    };
    std::optional<Table> table = {};
};

// Every editor the monkey knows.
std::vector<EditorProfile> Editors();

// How long and from where the monkey runs, from the environment:
//   OLVANTA_MONKEY_SEED     the seed (decimal or 0x hex); default fixed
//   OLVANTA_MONKEY_ACTIONS  actions per editor (default 3000)
//   OLVANTA_MONKEY_SESSION  actions per session, each a fresh image and
//                           window (default 500)
//   OLVANTA_MONKEY_SECONDS  stop starting actions after this many seconds
//   OLVANTA_MONKEY_TRACE    1: print every action as it runs
struct Settings {
    uint64_t seed = 0x01A7A17A;
    long actions = 3000;
    long sessionActions = 500;
    double seconds = 0;  // 0: no limit
    bool trace = false;
    int hangSeconds = 60;  // an action taking longer than this is a hang

    static Settings FromEnvironment();
};

struct Outcome {
    bool ok = true;
    long actions = 0;  // actions run
    int sessions = 0;
    double seconds = 0;
    QString failure;  // what went wrong, the seed, the replay line and the actions
};

// Runs the monkey over one editor. Session s uses the seed
// seed + s * 0x9E3779B97F4A7C15, so session 0 uses the seed itself and a
// failing session replays alone with its own seed.
Outcome Run(const EditorProfile& profile, const Settings& settings);

// Opens the editor once over `image` (absent: no FFTMEM.BIN at all) and
// checks its table and its initial entry; returns what is wrong.
QString CheckOpening(const EditorProfile& profile, const std::optional<QByteArray>& image);

// The byte at `address` of an image, 0 past its end.
int32_t ImageByte(const QByteArray& image, uint32_t address);

}  // namespace olv::monkey
