/*
 * Builds the controls of an editor's rows from its design and keeps a row's companion in step with
 * its value box. The constructor hands CodeRows a callback to updateInfo, which takes the box's
 * reading and passes it to the help text, list or flag row. One row number indexes the design, the
 * region's cells, m_rows and m_companions alike, so their order must stay the same.
 */
#include "editor_rows.h"

#include "list_model.h"
#include "ui.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace olv {

QString ControlName::text() const
{
    return index < 0 ? QString::fromLatin1(name) : ArrayName(name, index);
}

namespace {

// Address labels are 975 twips wide as "lblCodePrefix", 1095 as "lblGSCode".
int LabelWidth(const char* labelName)
{
    return QLatin1String(labelName) == QLatin1String("lblGSCode") ? 1095 : 975;
}

}  // namespace

EditorRows::EditorRows(QWidget* window, const EditorDesign& design, const QComboBox* entryList,
                       const ValueTable* values)
    : QObject(window)
{
    // The names and the refresh setting below must be in place before config is moved into
    // CodeRows.
    CodeRows::Config config = RecordRows(design.region, entryList, values, [this](int row) { updateInfo(row); });
    config.labelName = design.labelName;
    config.boxName = design.boxName;
    config.refreshOnLeave = design.refreshOnLeave;
    m_rows = new CodeRows(window, std::move(config));
    // Sized before the loop so that the reference taken for a row stays valid and updateInfo finds
    // an entry for a row already added.
    m_companions.resize(design.rows.size());

    const int labelWidth = LabelWidth(design.labelName);
    for (size_t row = 0; row < design.rows.size(); ++row) {
        const RowDesign& r = design.rows[row];
        const Column& column = design.columns[size_t(r.column)];

        if (r.caption.text) {
            QLabel* caption = AddLabel(
                window, r.caption.name.text(), QString::fromLatin1(r.caption.text),
                TwipRect(r.caption.left, r.caption.top < 0 ? r.top : r.caption.top, r.caption.width, r.caption.height));
            caption->setWordWrap(r.caption.wordWrap);
            if (r.caption.wordWrap)
                caption->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        }

        const RecordCell cell = design.region.cell(int(row));
        // The cell's size picks the code type: a two-byte cell gets the prefix 80, a one-byte cell
        // 30. With JobWords, cell 1 has offset 1 and size 2, so its label is a word write.
        m_rows->addRow(
            TwipRect(column.label, r.top, labelWidth, 255), TwipRect(column.box, r.top, 615, 285),
            AddressText(cell.size == 2 ? CodeType::Word : CodeType::Byte, design.region.address(0, cell.offset)),
            QString());

        Built& built = m_companions[row];
        if (const auto* help = std::get_if<HelpDesign>(&r.companion)) {
            built.help = AddLabel(window, help->name.text(), QString(), TwipRect(help->left, r.top, help->width, 255));
            built.helpText = help->text;
        } else if (const auto* l = std::get_if<ListDesign>(&r.companion)) {
            QComboBox* box = AddList(window, l->name.text(), TwipRect(l->left, r.top, l->width, l->height));
            if (l->toolTip)
                box->setToolTip(QString::fromLatin1(l->toolTip));
            // The list is tied to this row's value box, so addRow must have run first.
            built.list = new ListRow(box, m_rows->box(int(row)));
            built.items = l->items;
            // An empty function is not passed on, which leaves ListRow with its own default.
            if (l->positionOf)
                built.list->setPositionOf(l->positionOf);
            if (l->textOf)
                built.list->setTextOf(l->textOf);
            if (!l->writes)
                built.list->setClickHandler({});
        } else if (const auto* flags = std::get_if<FlagRow::Design>(&r.companion)) {
            built.flags = new FlagRow(window, *flags, r.top, kFlagBoxHeight);
            // A design with highBit is not bound to the box here, yet updateInfo still shows the
            // reading in its flags.
            if (!flags->highBit)
                built.flags->bindTo(m_rows->box(int(row)));
        }
    }
}

void EditorRows::fillLists()
{
    for (int row = 0; row < count(); ++row)
        if (m_companions[size_t(row)].items)
            fillList(row);
}

void EditorRows::fillList(int row)
{
    const Built& built = m_companions[size_t(row)];
    if (built.list && built.items)
        built.list->fill(SharedListModel(*built.items));
}

void EditorRows::updateInfo(int row)
{
    if (row < 0 || row >= count())
        return;
    const Built& built = m_companions[size_t(row)];
    if (built.help) {
        // The text function also receives the rows, so a caption can depend on more than its own
        // row's reading.
        if (built.helpText)
            built.help->setText(built.helpText(*m_rows, m_rows->reading(row)));
    } else if (built.list) {
        built.list->follow(m_rows->reading(row));
    } else if (built.flags) {
        BackBits(m_rows->reading(row), *built.flags);
    }
}

}  // namespace olv
