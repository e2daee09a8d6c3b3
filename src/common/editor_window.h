// The window every table editor stands on: an entry list over one table
// region, the region's value table, the rows built from the editor's row
// design, and the optional "Make Report" and copy buttons. An editor gives
// its window as data (EditorWindowDesign) and its rows as an EditorDesign;
// its own class adds only what is its own and runs its load.
#pragma once

#include "editor_rows.h"
#include "memory_image.h"
#include "window_traits.h"

#include <QByteArray>
#include <QRect>
#include <QStringList>
#include <QWidget>

class QComboBox;
class QPushButton;

namespace olv {

// An editor window as designed. Places and sizes are in twips.
struct EditorWindowDesign {
    // The entry list: which record the rows show.
    struct EntryList {
        ControlName name;
        QRect place;
        const char* toolTip = nullptr;
    };
    // "Make Report" ("Command1"): writes a report of the loaded table.
    struct Report {
        QRect button = {};               // empty: the window has no report
        const char* fileName = nullptr;  // in the working directory
        // The report's bytes from the loaded values and the entry names.
        QByteArray (*bytes)(const ValueTable& values, const QStringList& names) = nullptr;
    };
    // The copy button "cbCopy" and the hint below it.
    struct Copy {
        const char* caption = nullptr;  // nullptr: the window copies nothing
        QRect button = {};
        QRect hint = {};
        ControlName hintName = {};
    };

    const char* className;
    const char* caption;
    int width;  // client area
    int height;
    EntryList entryList;
    const QStringList& (*entryNames)();
    Report report = {};
    Copy copy = {};
};

class EditorWindow : public QWidget {
    Q_OBJECT
public:
    // Reads the editor's table region from the memory image.
    void LoadInfo();
    // Shows the entry chosen in the entry list.
    void UpdateCodes();
    // Makes row `row`'s companion, if any, follow its value box.
    void UpdateInfo(int row);

    // "Make Report": writes the report from the loaded values, named by the
    // entry list's texts; true when the file was written.
    bool makeReport();

    const ValueTable& valueTable() const { return m_values; }

protected:
    // Builds the window in this order: its entry list, its rows (row by
    // row), the report button, the copy button and its hint. Choosing an
    // entry, by the user or in code, shows it. The load (filling the lists,
    // reading the table, the first showing) is the editor's own.
    EditorWindow(const EditorWindowDesign& window, const EditorDesign& rows, QWidget* parent);

    QComboBox* entryList() const { return m_entryList; }
    EditorRows& rows() const { return *m_rows; }
    QPushButton* copyButton() const { return m_copy; }

    // Fills the entry list with the design's entry names, choosing nothing.
    void fillEntries();
    // Fills every row list whose design names its items, choosing nothing.
    void fillLists();
    // Chooses an entry, which shows it through the entry list's Click.
    void selectEntry(int position);

private:
    const TableRegion& m_region;
    const QStringList& (*m_entryNames)();
    EditorWindowDesign::Report m_reportDesign;
    ValueTable m_values;
    QComboBox* m_entryList = nullptr;
    EditorRows* m_rows = nullptr;
    QPushButton* m_copy = nullptr;
};

}  // namespace olv
