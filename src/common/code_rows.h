// The code-line rows every editor stands on.
//
// A row is one code line: an address label ("30" or "80" and the address),
// a value box of at most four characters and at most one companion (a help
// caption, a list or a flag row). A row is changed while its box's text is
// not its loaded text (the loaded value as four upper-case hex digits); its
// label is then red. Handlers run at once, nested in the change that set them
// off: a flag row or list that moves rewrites its value box, which re-runs
// the changed-row test.
#pragma once

#include "conversions.h"
#include "memory_image.h"

#include <QObject>
#include <QRect>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

class QAbstractItemModel;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace olv {

// A value box holds at most this many characters, each from blank to "~".
inline constexpr int kValueBoxLength = 4;

// Eight check boxes for the bits of one byte; box k stands for 2^k.
class FlagRow : public QObject {
    Q_OBJECT
public:
    // One box of a design: caption, tool tip (nullptr: none), left edge and
    // width in twips, and how far below the row's top it stands (a row may
    // stand on two lines).
    struct Box {
        const char* caption;
        const char* toolTip;
        int left;
        int width;
        int below = 0;
    };
    // A window's flag row as it is designed: its row, the control array's
    // name and its eight boxes. A high-bit row's boxes are disabled and run
    // no click handler: only the program sets them.
    struct Design {
        int row;
        const char* name;
        Box boxes[8];
        bool highBit = false;
    };

    // Builds the eight boxes `name(0)` .. `name(7)` at the given places (top
    // and height in twips shared by all).
    FlagRow(QWidget* parent, const char* name, const Box (&boxes)[8], int top, int height, bool highBit = false);
    FlagRow(QWidget* parent, const Design& design, int top, int height)
        : FlagRow(parent, design.name, design.boxes, top, height, design.highBit)
    {
    }

    QCheckBox* box(int k) const { return m_boxes[size_t(k)]; }

    // The byte the boxes show: the sum of 2^k over the ticked boxes.
    int byte() const;

    // Sets the boxes from a value: the first eight binary digits of the
    // value's own hex text (ZeroPad'ed to eight) set box 7 down to box 0.
    // When a box changes, the row's click handler runs once, after all eight
    // are set.
    void setFromValue(int16_t value);

    // The click handler, run whenever a box changes state (not for a
    // high-bit row).
    void setClickHandler(std::function<void()> handler) { m_click = std::move(handler); }

    // Click handler that writes the row's byte into `valueBox` (four digits).
    void bindTo(QLineEdit* valueBox);

private:
    std::array<QCheckBox*, 8> m_boxes{};
    std::function<void()> m_click;
    bool m_setting = false;  // inside setFromValue
    bool m_changed = false;  // a box changed inside setFromValue
};

// Writes the byte of a flag row into a value box, as four hex digits.
void Bits(const FlagRow& flags, QLineEdit* valueBox);
// Sets a flag row's boxes from a value (see FlagRow::setFromValue).
void BackBits(int16_t value, FlagRow& flags);

// A drop-down list that can only be chosen from, beside a value box. The
// editor supplies the mapping between list positions and values.
class ListRow : public QObject {
    Q_OBJECT
public:
    // A mapping result that shows no item through the list's handler (which
    // then writes the text of position -1). Every other result outside the
    // list's positions shows no item and runs nothing.
    static constexpr int kNoItem = -0x10000;

    ListRow(QComboBox* list, QLineEdit* valueBox);

    QComboBox* list() const { return m_list; }

    // Fills the list without selecting anything and without running anything:
    // with its own copy of `items`, or with a model that other lists share.
    void fill(const QStringList& items);
    void fill(QAbstractItemModel* model);

    // Maps a reading to a position; default: 0..n-1 to itself, -1 to kNoItem,
    // everything else to no position.
    void setPositionOf(std::function<int(int reading)> positionOf) { m_positionOf = std::move(positionOf); }
    // The text a chosen position writes into the value box; default the
    // position as four hex digits (no item writes FFFF).
    void setTextOf(std::function<QString(int position)> textOf) { m_textOf = std::move(textOf); }
    // Replaces the click handler entirely (run for every change of the
    // selection to an item, and for kNoItem); an empty function makes a list
    // whose choice writes nothing.
    void setClickHandler(std::function<void(int position)> handler) { m_click = std::move(handler); }

    // The position a reading stands for (see setPositionOf).
    int positionOf(int reading) const;

    // Makes the list follow a reading. A position that is already selected
    // runs nothing; a value the list cannot show leaves it with no item
    // without running its handler and without touching the value box.
    void follow(int reading);

    QString textOf(int position) const;

private:
    QComboBox* m_list;
    QLineEdit* m_box;
    std::function<int(int)> m_positionOf;
    std::function<QString(int)> m_textOf;
    std::function<void(int)> m_click;
    bool m_showingNoItem = false;
};

// The rows of one editor: address labels and value boxes, the changed-row
// test, showing an entry, the refresh on leaving a box and the clipboard text.
class CodeRows : public QObject {
    Q_OBJECT
public:
    struct Config {
        const char* labelName = "lblCodePrefix";  // or "lblGSCode"
        const char* boxName = "tbValue";          // or "tbJobByte"
        bool refreshOnLeave = true;
        // Position selected in the entry list (-1: none).
        std::function<int()> entryPosition;
        // Loaded value of a row for an entry.
        std::function<int32_t(int row, int entry)> loadedValue;
        // Address label text of a row for an entry.
        std::function<QString(int row, int entry)> addressText;
        // The row's refresh (UpdateInfo): its companion follows its value.
        std::function<void(int row)> updateInfo;
    };

    CodeRows(QWidget* parent, Config config);

    // Adds the next row (rows are numbered in the order they are added).
    void addRow(const QRect& labelGeometry, const QRect& boxGeometry, const QString& labelText, const QString& boxText);

    int count() const { return int(m_labels.size()); }
    QLabel* label(int row) const { return m_labels[size_t(row)]; }
    QLineEdit* box(int row) const { return m_boxes[size_t(row)]; }

    QString loadedText(int row) const;
    bool isChanged(int row) const;
    int16_t reading(int row) const;

    // The changed-row test: colours the label of `row`.
    void testChanged(int row);

    // Shows the entry selected in the entry list: every row's label, loaded
    // text (label black) and refresh, in row order.
    void showEntry();

    // Every changed row as "label value\r\n", in row order.
    QString clipboardText() const;
    // Empties the clipboard and puts the clipboard text on it.
    void copyToClipboard() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* m_parent;
    Config m_config;
    std::vector<QLabel*> m_labels;
    std::vector<QLineEdit*> m_boxes;

    // Loaded texts, by row, of the entry they were made for.
    struct Loaded {
        int entry = -2;
        QString text;
    };
    mutable std::vector<Loaded> m_loaded;

    // Inside a cascade (showing an entry, the refresh on leaving a box) the
    // changed-row test runs at every change as always, but the label takes
    // only the colour of the last test when the cascade is done: a label
    // that would turn red and back before anything is painted is not
    // recoloured twice. Nothing reads the colour in between.
    class ColourBatch;
    void paintLabel(int row, bool changed);
    int m_batchDepth = 0;
    std::vector<signed char> m_pending;  // -1 none, else the last test's result
};

// Rows of an editor over `region` whose row k shows cell k of the record
// chosen in `entryList`: the cell's address, code type (a word is a 16-bit
// write) and field of `values`.
CodeRows::Config RecordRows(const TableRegion& region, const QComboBox* entryList, const ValueTable* values,
                            std::function<void(int row)> updateInfo);

// Fills a list that can only be chosen from, choosing nothing and running
// none of its handlers.
void FillList(QComboBox* list, const QStringList& items);
void FillList(QComboBox* list, QAbstractItemModel* model);

// A drop-down list that can only be chosen from, in the window's font.
QComboBox* AddList(QWidget* parent, const QString& name, const QRect& geometry);
// A label in the window's font.
QLabel* AddLabel(QWidget* parent, const QString& name, const QString& text, const QRect& geometry);

// The copy button "cbCopy", which copies the changed rows, and its hint
// (named "Label1(14)" or "Label1").
QPushButton* AddCopyControls(QWidget* parent, CodeRows& rows, const QString& caption, const QRect& button,
                             const QRect& hint, const QString& hintName);

inline constexpr const char* kCopyHint =
    "This button copies the RED codes to the clipboard so you can paste them into a text file, "
    "[pec] code editor, or whatever else";

}  // namespace olv
