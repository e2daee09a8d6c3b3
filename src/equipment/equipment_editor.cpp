/*
 * Turns a list of captions into evenly spaced byte rows and runs the load that the item and weapon
 * editors share.
 */
#include "equipment_editor.h"

namespace olv {

EditorDesign EquipmentRows(const TableRegion& region, std::span<const RowCaption> captions,
                           const std::function<Companion(int row)>& companionOf)
{
    EditorDesign d{.region = region, .refreshOnLeave = false, .columns = {{2280, 3360}}};
    for (int row = 0; row < int(captions.size()); ++row) {
        const RowCaption& c = captions[size_t(row)];
        // Rows stand 360 twips apart, so row 11 is at 600 + 360 * 11 = 4560. The push order makes
        // the row number the record byte.
        d.rows.push_back({600 + 360 * row, 0, {{c.name}, c.text, 120, c.width}, companionOf(row)});
    }
    return d;
}

EquipmentEditor::EquipmentEditor(QWidget* parent, const Window& window, const QStringList& (*entryNames)(),
                                 const EditorDesign& design)
    : EditorWindow({.className = window.name,
                    .caption = window.caption,
                    .width = window.width,
                    .height = window.height,
                    .entryList = {{"cboEquip"}, {120, 120, 2655, 315}},
                    .entryNames = entryNames},
                   design, parent)
{
    InitJobs();
    LoadInfo();
    // InitJobs selected entry 0 before LoadInfo ran, so this has to come last.
    UpdateCodes();
}

void EquipmentEditor::InitJobs()
{
    fillEntries();
    selectEntry(0);
    fillLists();
}

}  // namespace olv
