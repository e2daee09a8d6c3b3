// What the item and weapon editors share: a window with an entry list over
// one table region and a column of byte rows, each row with its caption on
// the left. Rows follow their values only when an entry is shown: leaving a
// value box refreshes nothing, and nothing is copied.
#pragma once

#include "editor_rows.h"
#include "memory_image.h"

#include <QWidget>
#include <span>

class QComboBox;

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

class EquipmentEditor : public QWidget {
    Q_OBJECT
public:
    // Reads the editor's table from the memory image.
    void LoadInfo();
    // Shows the entry chosen in the entry list.
    void UpdateCodes();
    // Makes the row's companion, if any, follow its value box.
    void UpdateInfo(int row);

    const ValueTable& valueTable() const { return m_values; }

protected:
    struct Window {
        const char* name;     // the class name
        const char* caption;
        int width;            // client area, twips
        int height;
    };

    // Builds the window with its entry list "cboEquip" and its rows; the
    // load is the derived window's.
    EquipmentEditor(QWidget* parent, const Window& window, const EditorDesign& design);

    // Fills the entry list and selects its first entry, which shows it on
    // the table as it stands.
    void fillEntries(const QStringList& entries);

    EditorRows& rows() const { return *m_rows; }

private:
    const TableRegion& m_region;
    ValueTable m_values;
    QComboBox* m_cboEquip = nullptr;
    EditorRows* m_rows = nullptr;
};

}  // namespace olv
