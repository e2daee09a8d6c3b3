/*
 * Puts an editor's window together and joins its entry list, rows and loaded values. LoadInfo
 * fills m_values, which the rows reach through a pointer, and a change in the entry list runs
 * UpdateCodes to show the chosen record. A derived editor should therefore fill its lists and call
 * LoadInfo before selectEntry, or the rows show a table not yet loaded.
 */
#include "editor_window.h"

#include "code_rows.h"
#include "list_model.h"
#include "report_file.h"
#include "table_loader.h"
#include "ui.h"

#include <QComboBox>
#include <QPushButton>

namespace olv {

namespace {

QRect FromTwips(const QRect& twips)
{
    return TwipRect(twips.x(), twips.y(), twips.width(), twips.height());
}

}  // namespace

// Only a reference to the region is kept, so the region must outlive the window; the report design
// is copied.
EditorWindow::EditorWindow(const EditorWindowDesign& window, const EditorDesign& rows, QWidget* parent)
    : QWidget(parent), m_region(rows.region), m_entryNames(window.entryNames), m_reportDesign(window.report)
{
    setObjectName(QString::fromLatin1(window.className));
    setWindowTitle(QString::fromLatin1(window.caption));
    // Set once on the window: every control but the rows (which set their
    // Courier) inherits it.
    setFont(ArialFont());
    resize(Twips(window.width), Twips(window.height));

    const EditorWindowDesign::EntryList& entries = window.entryList;
    m_entryList = AddList(this, entries.name.text(), FromTwips(entries.place));
    if (entries.toolTip)
        m_entryList->setToolTip(QString::fromLatin1(entries.toolTip));
    m_rows = new EditorRows(this, rows, m_entryList, &m_values);

    if (!window.report.button.isNull()) {
        auto* report = new QPushButton(QStringLiteral("Make Report"), this);
        report->setObjectName(QStringLiteral("Command1"));
        report->setGeometry(FromTwips(window.report.button));
        connect(report, &QPushButton::clicked, this, [this] { makeReport(); });
    }

    const EditorWindowDesign::Copy& copy = window.copy;
    if (copy.caption)
        m_copy = AddCopyControls(this, m_rows->rows(), QString::fromLatin1(copy.caption), FromTwips(copy.button),
                                 FromTwips(copy.hint), copy.hintName.text());

    // Connected last, so that no index change during construction reaches UpdateCodes while m_rows
    // is still null.
    connect(m_entryList, &QComboBox::currentIndexChanged, this, &EditorWindow::UpdateCodes);
}

void EditorWindow::LoadInfo()
{
    // Assigns into the same object whose address the rows were given, so they need no new pointer
    // after a reload.
    m_values = LoadTable(m_region);
}

void EditorWindow::UpdateCodes()
{
    m_rows->showEntry();
}

void EditorWindow::UpdateInfo(int row)
{
    m_rows->updateInfo(row);
}

void EditorWindow::fillEntries()
{
    FillList(m_entryList, SharedListModel(m_entryNames()));
}

void EditorWindow::fillLists()
{
    m_rows->fillLists();
}

void EditorWindow::selectEntry(int position)
{
    // QComboBox signals only a changed index, so choosing the current entry again does not refresh
    // the rows; UpdateCodes does.
    m_entryList->setCurrentIndex(position);
}

bool EditorWindow::makeReport()
{
    if (!m_reportDesign.bytes)
        return false;
    QStringList names;
    names.reserve(m_entryList->count());
    for (int i = 0; i < m_entryList->count(); ++i)
        names.append(m_entryList->itemText(i));
    return WriteReportFile(this, QString::fromLatin1(m_reportDesign.fileName), m_reportDesign.bytes(m_values, names));
}

}  // namespace olv
