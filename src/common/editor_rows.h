// An editor's rows as data: each editor declares its rows once (caption,
// place, companion) over the table region that gives every row its offset,
// field and code type; EditorRows builds the labels, boxes and companions in
// row order and makes each companion follow its row's reading.
#pragma once

#include "code_rows.h"

#include <QRect>
#include <QString>
#include <functional>
#include <variant>
#include <vector>

class QComboBox;
class QLabel;
class QWidget;

namespace olv {

// A control's name: a plain name, or element `index` of a control array.
struct ControlName {
    const char* name = nullptr;
    int index = -1;

    QString text() const;
};

// A label that names a row, or several rows, on screen (twips). Its top is
// the row's unless it gives its own.
struct Caption {
    ControlName name = {};
    const char* text = nullptr;
    int left = 120;
    int width = 1815;
    int height = 255;
    int top = -1;
    bool wordWrap = false;
};

// A help caption: a label whose text follows the row's reading. Without a
// text function the label stands empty.
struct HelpDesign {
    ControlName name;
    int left;
    int width;
    std::function<QString(const CodeRows& rows, int16_t reading)> text = {};
};

// A list row's list. Its items come from one model shared by every list that
// shows the same texts.
struct ListDesign {
    ControlName name;
    int left;
    int width;
    int height;
    const QStringList* items = nullptr;  // nullptr: the editor fills the list itself
    const char* toolTip = nullptr;
    // Position of a reading; empty: the reading itself, and -1 shows no
    // item through the handler. A result outside the list's positions shows
    // no item and runs nothing (see ListRow).
    std::function<int(int reading)> positionOf = {};
    // Text that a chosen position writes; empty: the position as four hex
    // digits.
    std::function<QString(int position)> textOf = {};
    // A display-only list writes nothing when an item is chosen.
    bool writes = true;
};

// At most one companion stands right of a row's value box.
using Companion = std::variant<std::monostate, HelpDesign, ListDesign, FlagRow::Design>;

// Where a row's address label and value box stand (left edges, twips).
struct Column {
    int label;
    int box;
};

struct RowDesign {
    int top;         // twips
    int column = 0;  // index into EditorDesign::columns
    Caption caption = {};
    Companion companion = {};
};

struct EditorDesign {
    const TableRegion& region;  // row k shows cell k of the region's records
    const char* labelName = "lblCodePrefix";
    const char* boxName = "tbValue";
    bool refreshOnLeave = true;
    std::vector<Column> columns = {};
    std::vector<RowDesign> rows = {};
};

inline constexpr int kFlagBoxHeight = 255;

// The rows of one editor window, built from its design.
class EditorRows : public QObject {
    Q_OBJECT
public:
    // Builds every row onto `window` in row order (caption, address label,
    // value box, companion), so the tab order runs row by row. The rows show
    // the record chosen in `entryList` with the loaded values of `values`.
    EditorRows(QWidget* window, const EditorDesign& design, const QComboBox* entryList, const ValueTable* values);

    CodeRows& rows() const { return *m_rows; }
    int count() const { return m_rows->count(); }

    ListRow* list(int row) const { return m_companions[size_t(row)].list; }
    FlagRow* flags(int row) const { return m_companions[size_t(row)].flags; }
    QLabel* help(int row) const { return m_companions[size_t(row)].help; }

    // Fills every list whose design names its items, choosing nothing.
    void fillLists();
    // Fills row `row`'s list with its design's items, choosing nothing.
    void fillList(int row);

    // The row's refresh (UpdateInfo): its help caption, list or flag row
    // follows the reading of its value box; a row without companion does
    // nothing.
    void updateInfo(int row);

    // Shows the entry chosen in the entry list (UpdateCodes).
    void showEntry() { m_rows->showEntry(); }

private:
    struct Built {
        QLabel* help = nullptr;
        std::function<QString(const CodeRows&, int16_t)> helpText;
        ListRow* list = nullptr;
        const QStringList* items = nullptr;
        FlagRow* flags = nullptr;
    };

    CodeRows* m_rows;
    std::vector<Built> m_companions;
};

}  // namespace olv
