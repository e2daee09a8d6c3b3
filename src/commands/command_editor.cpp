#include "command_editor.h"

#include "ability_names.h"
#include "code_rows.h"
#include "conversions.h"
#include "list_model.h"
#include "table_loader.h"
#include "ui.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

namespace olv {

FlagRow::Design HighBitRow(int row, const char* name, const char* const (&captions)[8], int lineLength)
{
    FlagRow::Design design{row, name, {}, true};
    for (int k = 0; k < 8; ++k)
        design.boxes[k] = {captions[k], nullptr, 3840 + 720 * (k % lineLength), 615, 240 * (k / lineLength)};
    return design;
}

ListDesign SlotList(int row, int left, int height)
{
    return {{"cboAbility", row}, left, 2655, height, &AbilityNameList()};
}

CommandEditor::CommandEditor(const CommandDesign& design, QWidget* parent) : QWidget(parent), m_design(design)
{
    setObjectName(QString::fromLatin1(design.className));
    setWindowTitle(QString::fromLatin1(design.caption));
    if (design.arial)
        setFont(ArialFont());
    resize(Twips(design.width), Twips(design.height));

    const QRect& e = design.entryList;
    m_cbJobCmd = AddList(this, QStringLiteral("cbJobCmd"), TwipRect(e.x(), e.y(), e.width(), e.height()));
    m_cbJobCmd->setToolTip(QStringLiteral("Set the job command for this job"));
    m_rows = new EditorRows(this, design.rows(), m_cbJobCmd, &m_values);

    // A slot's position is its byte plus 256 when its high-bit box is
    // ticked; every result outside the list (also -1) shows no item and runs
    // nothing.
    for (int row = design.slotRows; row < m_rows->count(); ++row) {
        ListRow* list = m_rows->list(row);
        QCheckBox* high = highBitBox(row);
        list->setPositionOf([high](int reading) { return reading + (high->isChecked() ? 256 : 0); });
        list->setClickHandler([this, row](int position) { chooseAbility(row, position); });
    }

    const QRect& b = design.copyButton;
    const QRect& h = design.copyHint;
    AddCopyControls(this, m_rows->rows(), QStringLiteral("Copy to Clipboard"),
                    TwipRect(b.x(), b.y(), b.width(), b.height()), TwipRect(h.x(), h.y(), h.width(), h.height()),
                    QStringLiteral("Label1"));

    // Choosing an entry, by the user or in code, shows it.
    connect(m_cbJobCmd, &QComboBox::currentIndexChanged, this, &CommandEditor::UpdateCodes);

    InitJobs();
    LoadInfo();
    UpdateCodes();
}

void CommandEditor::InitJobs()
{
    FillList(m_cbJobCmd, SharedListModel(m_design.entryNames()));
    m_rows->fillLists();
    m_cbJobCmd->setCurrentIndex(0);
}

void CommandEditor::LoadInfo()
{
    m_values = LoadTable(m_design.rows().region);
}

void CommandEditor::UpdateCodes()
{
    m_rows->showEntry();
}

void CommandEditor::UpdateInfo(int row)
{
    m_rows->updateInfo(row);
}

void CommandEditor::Bits(const FlagRow& flags, QLineEdit* valueBox) const
{
    olv::Bits(flags, valueBox);
}

void CommandEditor::BackBits(int16_t value, FlagRow& flags) const
{
    olv::BackBits(value, flags);
}

QCheckBox* CommandEditor::highBitBox(int row) const
{
    const HighBit high = m_design.highBitOf(row);
    return m_rows->flags(high.row)->box(high.box);
}

void CommandEditor::chooseAbility(int row, int position)
{
    const bool ninthBit = position > 255;
    m_rows->rows().box(row)->setText(HexText4(int16_t(ninthBit ? position - 256 : position)));
    highBitBox(row)->setChecked(ninthBit);
    const int highRow = m_design.highBitOf(row).row;
    Bits(*m_rows->flags(highRow), m_rows->rows().box(highRow));
    UpdateInfo(row);
}

}  // namespace olv
