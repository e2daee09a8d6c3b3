#include "code_rows.h"

#include "conversions.h"
#include "ui.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalBlocker>
#include <QValidator>
#include <algorithm>

namespace olv {

namespace {

// A value box takes printable ASCII only (blank to tilde): any other
// character typed or pasted is dropped, so that a code line is always one
// line of plain text.
class Printable : public QValidator {
public:
    using QValidator::QValidator;
    // Drops every character outside blank to "~", then keeps four at the
    // most: what does not fit goes from the end of what was just put in
    // (before the caret), as a box refuses typing when it is full. Both in
    // one step, so that a pasted text keeps the printable characters that
    // fit however many others stand before them.
    State validate(QString& input, int& pos) const override
    {
        qsizetype kept = 0;
        for (qsizetype i = 0; i < input.size(); ++i) {
            const char16_t u = input.at(i).unicode();
            if (u >= u' ' && u <= u'~')
                input[kept++] = input.at(i);
            else if (i < pos)
                --pos;
        }
        input.truncate(kept);
        if (const qsizetype excess = input.size() - kValueBoxLength; excess > 0) {
            const qsizetype from = std::max<qsizetype>(0, pos - excess);
            input.remove(from, excess);
            pos = int(from);
        }
        return Acceptable;
    }
};

// One validator serves every value box of the program.
QValidator* PrintableValidator()
{
    static QPointer<Printable> validator;
    if (!validator)
        validator = new Printable(qApp);
    return validator;
}

}  // namespace

// ---------------------------------------------------------------- FlagRow

FlagRow::FlagRow(QWidget* parent, const char* name, const Box (&boxes)[8], int top, int height, bool highBit)
    : QObject(parent)
{
    for (int k = 0; k < 8; ++k) {
        const Box& design = boxes[k];
        auto* box = new QCheckBox(QString::fromLatin1(design.caption), parent);
        box->setObjectName(ArrayName(name, k));
        box->setGeometry(TwipRect(design.left, top + design.below, design.width, height));
        if (design.toolTip)
            box->setToolTip(QString::fromLatin1(design.toolTip));
        if (highBit) {
            box->setEnabled(false);
        } else {
            connect(box, &QCheckBox::toggled, this, [this] {
                if (m_setting)
                    m_changed = true;
                else if (m_click)
                    m_click();
            });
        }
        m_boxes[size_t(k)] = box;
    }
}

int FlagRow::byte() const
{
    int sum = 0;
    // Boxes 0 and 4 ticked give 1 + 16 = 17, which Bits writes as 0011.
    for (int k = 0; k < 8; ++k)
        if (m_boxes[size_t(k)]->isChecked())
            sum += 1 << k;
    return sum;
}

void FlagRow::setFromValue(int16_t value)
{
    const QString bits = ZeroPad(Hex2Bin(Hex16(value)), 8);
    // The click handler writes the byte as the boxes stand, so it runs once,
    // when all eight are set, and only if one of them changed: each run is a
    // text layout of the value box, and the text of the last run is the
    // only one that stays.
    m_setting = true;
    m_changed = false;
    for (int i = 1; i <= 8; ++i)
        m_boxes[size_t(8 - i)]->setChecked(bits.at(i - 1) == QLatin1Char('1'));
    m_setting = false;
    if (m_changed && m_click)
        m_click();
}

void FlagRow::bindTo(QLineEdit* valueBox)
{
    // Takes the place of any handler set before. The box is held as a plain pointer, so it must
    // live as long as the flags can toggle.
    setClickHandler([this, valueBox] { Bits(*this, valueBox); });
}

void Bits(const FlagRow& flags, QLineEdit* valueBox)
{
    valueBox->setText(HexText4(int16_t(flags.byte())));
}

void BackBits(int16_t value, FlagRow& flags)
{
    flags.setFromValue(value);
}

// ---------------------------------------------------------------- ListRow

ListRow::ListRow(QComboBox* list, QLineEdit* valueBox) : QObject(list), m_list(list), m_box(valueBox)
{
    m_click = [this](int position) { m_box->setText(textOf(position)); };
    connect(list, &QComboBox::currentIndexChanged, this, [this](int position) {
        // The list loses its item only where the row shows no item through
        // the handler; a list emptied or reset writes nothing.
        if (position < 0 && !m_showingNoItem)
            return;
        if (m_click)
            m_click(position);
    });
}

void ListRow::fill(const QStringList& items)
{
    FillList(m_list, items);
}

void ListRow::fill(QAbstractItemModel* model)
{
    FillList(m_list, model);
}

QString ListRow::textOf(int position) const
{
    if (m_textOf)
        return m_textOf(position);
    return HexText4(int16_t(position));
}

int ListRow::positionOf(int reading) const
{
    if (m_positionOf)
        return m_positionOf(reading);
    return reading == -1 ? kNoItem : reading;
}

void ListRow::follow(int reading)
{
    const int position = positionOf(reading);
    if (position == kNoItem) {
        m_showingNoItem = true;
        m_list->setCurrentIndex(-1);
        m_showingNoItem = false;
        return;
    }
    if (position < 0 || position >= m_list->count()) {
        const QSignalBlocker blocker(m_list);
        m_list->setCurrentIndex(-1);
        return;
    }
    m_list->setCurrentIndex(position);
}

// ---------------------------------------------------------------- CodeRows

CodeRows::CodeRows(QWidget* parent, Config config) : QObject(parent), m_parent(parent), m_config(std::move(config)) {}

void CodeRows::addRow(const QRect& labelGeometry, const QRect& boxGeometry, const QString& labelText,
                      const QString& boxText)
{
    const int row = count();

    auto* label = new QLabel(labelText, m_parent);
    label->setObjectName(ArrayName(m_config.labelName, row));
    label->setGeometry(labelGeometry);
    label->setFont(CourierFont());
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, QColor(0, 0, 0));
    label->setPalette(palette);

    auto* box = new QLineEdit(m_parent);
    box->setObjectName(ArrayName(m_config.boxName, row));
    box->setGeometry(boxGeometry);
    box->setFont(CourierFont());
    box->setValidator(PrintableValidator());
    box->setText(boxText);
    connect(box, &QLineEdit::textChanged, this, [this, row] { testChanged(row); });
    if (m_config.refreshOnLeave)
        box->installEventFilter(this);

    m_labels.push_back(label);
    m_boxes.push_back(box);
    m_loaded.emplace_back();
    m_pending.push_back(-1);
}

// Counts nested cascades in m_batchDepth; only the outermost destructor paints the labels. Create
// it as a local object before the first change, so that leaving the scope ends the batch.
class CodeRows::ColourBatch {
public:
    explicit ColourBatch(CodeRows& rows) : m_rows(rows) { ++m_rows.m_batchDepth; }
    ~ColourBatch()
    {
        if (--m_rows.m_batchDepth > 0)
            return;
        for (int row = 0; row < m_rows.count(); ++row) {
            signed char& pending = m_rows.m_pending[size_t(row)];
            if (pending >= 0)
                m_rows.paintLabel(row, pending != 0);
            // Back to "none", so the next batch does not repaint from an old result.
            pending = -1;
        }
    }
    ColourBatch(const ColourBatch&) = delete;
    ColourBatch& operator=(const ColourBatch&) = delete;

private:
    CodeRows& m_rows;
};

QString CodeRows::loadedText(int row) const
{
    // The text is made once per entry and reused. A loaded value that changes under the same entry
    // is not noticed until showEntry resets the cache.
    const int entry = m_config.entryPosition ? m_config.entryPosition() : 0;
    Loaded& loaded = m_loaded[size_t(row)];
    if (loaded.entry != entry) {
        loaded.entry = entry;
        loaded.text = LoadedText(m_config.loadedValue ? m_config.loadedValue(row, entry) : 0);
    }
    return loaded.text;
}

bool CodeRows::isChanged(int row) const
{
    // Compares text, not numbers: "FF" or "00ff" counts as changed against a loaded 00FF.
    return box(row)->text() != loadedText(row);
}

int16_t CodeRows::reading(int row) const
{
    return HexReading(box(row)->text());
}

void CodeRows::testChanged(int row)
{
    const bool changed = isChanged(row);
    // A later test in the same batch overwrites the earlier result, so the last one decides the
    // colour.
    if (m_batchDepth > 0)
        m_pending[size_t(row)] = changed ? 1 : 0;
    else
        paintLabel(row, changed);
}

void CodeRows::paintLabel(int row, bool changed)
{
    QLabel* l = label(row);
    const QColor colour = changed ? QColor(255, 0, 0) : QColor(0, 0, 0);
    // Skips setting a palette that would change nothing, as most keystrokes leave the colour
    // alone.
    if (l->palette().color(QPalette::WindowText) == colour)
        return;
    QPalette palette = l->palette();
    palette.setColor(QPalette::WindowText, colour);
    l->setPalette(palette);
}

void CodeRows::showEntry()
{
    // Declared first so that it is destroyed after every row has been loaded and refreshed.
    const ColourBatch batch(*this);
    // The loaded texts are made afresh: an editor may show an entry before
    // and again after its table was read.
    for (Loaded& loaded : m_loaded)
        loaded.entry = -2;
    const int entry = m_config.entryPosition ? m_config.entryPosition() : 0;
    for (int row = 0; row < count(); ++row) {
        if (m_config.addressText)
            label(row)->setText(m_config.addressText(row, entry));
        box(row)->setText(loadedText(row));
        // Needed besides the textChanged handler, since setText signals nothing when the text
        // stays the same. If the user typed 0010 over 0005 and the next entry loads 0010, only
        // this call turns the label black.
        testChanged(row);
        // Runs before later rows are loaded, so a callback that reads a later row's box still sees
        // its previous text.
        if (m_config.updateInfo)
            m_config.updateInfo(row);
    }
}

QString CodeRows::clipboardText() const
{
    QString text;
    for (int row = 0; row < count(); ++row) {
        // Tests the text afresh instead of relying on the label's colour. A line looks like
        // "30001234 00FF".
        if (isChanged(row))
            text += label(row)->text() + QLatin1Char(' ') + box(row)->text() + QLatin1String("\r\n");
    }
    return text;
}

void CodeRows::copyToClipboard() const
{
    QClipboard* clipboard = QApplication::clipboard();
    const QString text = clipboardText();
    clipboard->clear();
    clipboard->setText(text);
}

bool CodeRows::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusOut) {
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        // Losing the focus only because another window, a pop-up or the menu
        // bar took it, or because the window was disabled, is not leaving the
        // box.
        const auto* box = static_cast<QWidget*>(watched);
        const bool left = reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason &&
                          reason != Qt::MenuBarFocusReason && box->isEnabled();
        if (left) {
            for (int row = 0; row < count(); ++row) {
                if (m_boxes[size_t(row)] == watched) {
                    // The companion may rewrite the box during the refresh; the batch holds the
                    // label's colour until that is over.
                    const ColourBatch batch(*this);
                    if (m_config.updateInfo)
                        m_config.updateInfo(row);
                    break;
                }
            }
        }
    }
    // The event is passed on, so the box still does its own focus handling.
    return QObject::eventFilter(watched, event);
}

CodeRows::Config RecordRows(const TableRegion& region, const QComboBox* entryList, const ValueTable* values,
                            std::function<void(int row)> updateInfo)
{
    CodeRows::Config config;
    config.entryPosition = [entryList] { return entryList->currentIndex(); };
    config.loadedValue = [values, &region](int row, int entry) { return values->at(region.cell(row).field, entry); };
    config.addressText = [&region](int row, int entry) {
        const RecordCell cell = region.cell(row);
        return AddressText(cell.size == 2 ? CodeType::Word : CodeType::Byte, region.address(entry, cell.offset));
    };
    config.updateInfo = std::move(updateInfo);
    return config;
}

void FillList(QComboBox* list, const QStringList& items)
{
    // Adding items to an empty list selects the first one; the blocker hides that and the reset to
    // -1 from the handlers.
    const QSignalBlocker blocker(list);
    list->clear();
    list->addItems(items);
    list->setCurrentIndex(-1);
}

void FillList(QComboBox* list, QAbstractItemModel* model)
{
    const QSignalBlocker blocker(list);
    list->setModel(model);
    list->setCurrentIndex(-1);
}

QComboBox* AddList(QWidget* parent, const QString& name, const QRect& geometry)
{
    auto* list = new QComboBox(parent);
    list->setObjectName(name);
    list->setGeometry(geometry);
    return list;
}

QLabel* AddLabel(QWidget* parent, const QString& name, const QString& text, const QRect& geometry)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setGeometry(geometry);
    return label;
}

QPushButton* AddCopyControls(QWidget* parent, CodeRows& rows, const QString& caption, const QRect& button,
                             const QRect& hint, const QString& hintName)
{
    auto* copy = new QPushButton(caption, parent);
    copy->setObjectName(QStringLiteral("cbCopy"));
    copy->setGeometry(button);
    QObject::connect(copy, &QPushButton::clicked, &rows, &CodeRows::copyToClipboard);

    QLabel* label = AddLabel(parent, hintName, QString::fromLatin1(kCopyHint), hint);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->setWordWrap(true);
    return copy;
}

}  // namespace olv
