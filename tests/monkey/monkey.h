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
//   high-bit row from all eight boxes; a choice changes no other row.
//
// The loaded texts come from the image the monkey wrote, by the rule of the
// editor's table, never from the editor itself. An editor joins through its
// EditorProfile (tests/support/editor_profile.h), the same the shared editor
// suite uses: its rows, lists, flag rows and buttons by object name.
//
// What an editor lacks, the monkey does not do: without a copy button it
// copies nothing; a display-only list must write nothing when chosen; an
// editor without the refresh on leaving a box must change nothing when a
// box is left; a disabled (high-bit) box must not change when clicked.
#pragma once

#include "editor_profile.h"

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <optional>

namespace olv::monkey {

using test::EditorProfile;
using test::Editors;
using test::FlagProfile;
using test::ListProfile;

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

}  // namespace olv::monkey
