#include "equipment_editor.h"

#include "code_rows.h"
#include "list_model.h"
#include "table_loader.h"
#include "ui.h"

#include <QComboBox>

namespace olv {

EditorDesign EquipmentRows(const TableRegion& region, std::span<const RowCaption> captions,
                           const std::function<Companion(int row)>& companionOf)
{
    EditorDesign d{.region = region, .refreshOnLeave = false, .columns = {{2280, 3360}}};
    for (int row = 0; row < int(captions.size()); ++row) {
        const RowCaption& c = captions[size_t(row)];
        d.rows.push_back({600 + 360 * row, 0, {{c.name}, c.text, 120, c.width}, companionOf(row)});
    }
    return d;
}

EquipmentEditor::EquipmentEditor(QWidget* parent, const Window& window, const EditorDesign& design)
    : QWidget(parent), m_region(design.region)
{
    setObjectName(QLatin1String(window.name));
    setWindowTitle(QLatin1String(window.caption));
    // The window's standard font, in which the captions fit their design
    // widths; the rows set their own.
    setFont(ArialFont());
    resize(Twips(window.width), Twips(window.height));

    m_cboEquip = AddList(this, QStringLiteral("cboEquip"), TwipRect(120, 120, 2655, 315));
    m_rows = new EditorRows(this, design, m_cboEquip, &m_values);

    // Choosing an entry, by the user or in code, shows it.
    connect(m_cboEquip, &QComboBox::currentIndexChanged, this, &EquipmentEditor::UpdateCodes);
}

void EquipmentEditor::fillEntries(const QStringList& entries)
{
    FillList(m_cboEquip, SharedListModel(entries));
    m_cboEquip->setCurrentIndex(0);
}

void EquipmentEditor::LoadInfo()
{
    m_values = LoadTable(m_region);
}

void EquipmentEditor::UpdateCodes()
{
    m_rows->showEntry();
}

void EquipmentEditor::UpdateInfo(int row)
{
    m_rows->updateInfo(row);
}

}  // namespace olv
