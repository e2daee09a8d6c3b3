// What the item and weapon editors share: a window with an entry list over
// one table region and a column of byte rows, each row with its caption on
// the left. Rows follow their values only when an entry is shown: leaving a
// value box refreshes nothing, and nothing is copied.
#pragma once

#include "editor_window.h"

#include <span>

namespace olv {

// A row's caption: its label's name, its text and its width in twips.
struct RowCaption {
    const char* name;
    const char* text;
    int width;
};

// Row r shows record byte +r at 600 + 360 r twips, its caption at the left
// edge, its address label at 2280 and its value box at 3360, with the
// companion `companionOf(r)` gives it.
EditorDesign EquipmentRows(const TableRegion& region, std::span<const RowCaption> captions,
                           const std::function<Companion(int row)>& companionOf);

class EquipmentEditor : public EditorWindow {
    Q_OBJECT
public:
    // Fills the entry list and selects its first entry, which shows it on
    // the table as it stands, then fills the row lists, choosing nothing.
    void InitJobs();

protected:
    // The window's class name, caption and client size (twips).
    struct Window {
        const char* name;
        const char* caption;
        int width;
        int height;
    };

    // The window's load: builds the window with its entry list "cboEquip"
    // and its rows, then runs InitJobs, LoadInfo and UpdateCodes.
    EquipmentEditor(QWidget* parent, const Window& window, const QStringList& (*entryNames)(),
                    const EditorDesign& design);
};

}  // namespace olv
