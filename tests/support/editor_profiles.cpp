// The registry of editor profiles: one function per editor and one line for
// it in Editors(). The shared editor suite (test_editor_suite.cpp) and the
// monkey (tests/monkey) run over every editor listed there. See
// editor_profile.h for what each field means.
#include "editor_profile.h"
#include "frmAbil.h"
#include "frmAbil2.h"
#include "frmCommand.h"
#include "frmEquip1.h"
#include "frmEquip2.h"
#include "frmJobs.h"
#include "frmMonsterCMD.h"
#include "ui.h"

#include <QComboBox>
#include <QFile>
#include <gtest/gtest.h>

namespace olv::test {

namespace {

// The window of class Editor, and its value table: `recordsRead` records,
// row r in field r + `fieldShift`.
template <class Editor>
void WithTable(EditorProfile& p, int recordsRead, int fieldShift)
{
    p.create = [] { return new Editor; };
    p.table =
        EditorProfile::Table{recordsRead, [fieldShift](int row) { return row + fieldShift; },
                             [](QWidget* w) -> const ValueTable& { return static_cast<Editor*>(w)->valueTable(); }};
}

std::vector<FlagProfile> AbilityFlagRows()
{
    return {{QStringLiteral("cbByte4Flags"), 3},
            {QStringLiteral("cbTargetFlags"), 4},
            {QStringLiteral("cbByte6Flags"), 5},
            {QStringLiteral("cbByte7Flags"), 6},
            {QStringLiteral("cbElement"), 7}};
}

// A table report's bytes: a line per record, its name in the entry list
// `entries` of `editor` (none past the listed ones), "0", then `fields`
// values in decimal, every column followed by a comma, then `tail` and CR LF.
QByteArray TableReport(QWidget* editor, const char* entries, int records, int fields,
                       const std::function<int32_t(int record, int field)>& value, const QByteArray& tail)
{
    const auto* list = editor->findChild<QComboBox*>(QLatin1String(entries));
    QByteArray expected;
    for (int record = 0; record < records; ++record) {
        QByteArray line = record < list->count() ? list->itemText(record).toLatin1() : QByteArray();
        line += ",0,";
        for (int field = 0; field < fields; ++field)
            line += QByteArray::number(value(record, field)) + ',';
        expected += line + tail + "\r\n";
    }
    return expected;
}

// What pressing "Make Report" must leave: the message "<name> written" alone,
// and the file `name` holding exactly `expected`.
QString CheckReportFile(const QString& name, const QByteArray& expected, const QStringList& messages,
                        const QStringList& captions)
{
    if (messages != QStringList{name + QStringLiteral(" written")} || captions != QStringList{AppTitle()})
        return QStringLiteral("Make Report showed %1 (captions %2)")
            .arg(messages.join(QLatin1Char('|')), captions.join(QLatin1Char('|')));
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("Make Report left no readable ") + name;
    const QByteArray written = file.readAll();
    if (written != expected) {
        qsizetype at = 0;
        while (at < written.size() && at < expected.size() && written[at] == expected[at])
            ++at;
        return QStringLiteral("%1 differs from the loaded values at byte %2 of %3 (line %4)")
            .arg(name)
            .arg(at)
            .arg(written.size())
            .arg(expected.left(at).count('\n') + 1);
    }
    return {};
}

// "Make Report": FFTABIL.CSV holds the 512 records as the image gives them
// (never what was typed), each line the entry's name, "0" and the 14 bytes
// in decimal, every column followed by a comma; then "FFTABIL.CSV written".
QString CheckAbilityReport(QWidget* editor, const QByteArray& image, const QStringList& messages,
                           const QStringList& captions)
{
    const auto byte = [&image](int record, int k) {
        return ImageByte(image, 0x5FBF0u + 14u * uint32_t(record) + uint32_t(k));
    };
    return CheckReportFile(QStringLiteral("FFTABIL.CSV"), TableReport(editor, "cboAbility", 512, 14, byte, {}),
                           messages, captions);
}

EditorProfile AbilityDetailEditor()
{
    EditorProfile p;
    p.name = QStringLiteral("frmAbil");
    p.menuAction = QStringLiteral("mnuAbil");
    p.rows = 14;
    p.entries = 367;
    p.firstEntry = 1;
    p.address = ByteRows(0x5FBF0, 14);
    p.lists = {
        {QStringLiteral("cboEffect"), 1}, {QStringLiteral("cboTypeAbility"), 8}, {QStringLiteral("cboAddStatus"), 11}};
    p.flagRows = AbilityFlagRows();
    p.commandButton = QStringLiteral("Command1");
    p.checkCommand = CheckAbilityReport;
    WithTable<frmAbil>(p, 512, 1);
    return p;
}

// "T?": the explanation of the T flags, nothing else.
QString CheckTExplanation(QWidget*, const QByteArray&, const QStringList& messages, const QStringList& captions)
{
    const QString text = QStringLiteral(
        "T1 = Most action abilities\r\nT2 = ITEM action abilities\r\nT1 + T2 = THROW action abilities\r\n"
        "T3 = JUMP action abilities\r\nT1 + T3 = CHARGE action abilities\r\n"
        "T2 + T3 = MATH SKILL action abilities\r\nT1 + T2 + T3 = All reaction abilities\r\n"
        "T4 = All support abilities\r\nT1 + T4 = All Movement abilities");
    if (messages != QStringList{text} || captions != QStringList{QStringLiteral("Explanation of Tx flags")})
        return QStringLiteral("T? showed %1 (captions %2)")
            .arg(messages.join(QLatin1Char('|')), captions.join(QLatin1Char('|')));
    return {};
}

EditorProfile AbilityCommonEditor()
{
    EditorProfile p;
    p.name = QStringLiteral("frmAbil2");
    p.menuAction = QStringLiteral("mnuAbil2");
    p.rows = 8;
    p.entries = 511;
    p.address = ByteRows(0x5EBF8, 8);
    p.flagRows = AbilityFlagRows();
    p.commandButton = QStringLiteral("Command1");
    p.checkCommand = CheckTExplanation;
    WithTable<frmAbil2>(p, 512, 1);
    return p;
}

// Rows r show record byte +r; no copy button, no refresh on leaving a box.
EditorProfile EquipmentEditor(const char* name, const char* menuAction, uint32_t base, int recordSize, int entries)
{
    EditorProfile p;
    p.name = QLatin1String(name);
    p.menuAction = QLatin1String(menuAction);
    p.rows = recordSize;
    p.entries = entries;
    p.entryList = QStringLiteral("cboEquip");
    p.copyButton.clear();
    p.refreshOnLeave = false;
    p.address = ByteRows(base, recordSize);
    return p;
}

// The type list beside row 5 shows the loaded type, none for 23 to FF, and
// a choice in it writes nothing.
EditorProfile ItemEditor()
{
    EditorProfile p = EquipmentEditor("frmEquip1", "mnuEquip", 0x62EB8, 12, 256);
    p.lists = {
        {QStringLiteral("cbEquipType(1)"), 5, {}, false, [](int32_t loaded) { return loaded <= 0x22 ? loaded : -1; }}};
    WithTable<frmEquip1>(p, 257, 0);
    return p;
}

EditorProfile WeaponEditor()
{
    EditorProfile p = EquipmentEditor("frmEquip2", "mnuEquip2", 0x63AB8, 8, 128);
    p.flagRows = {{QStringLiteral("cbFlags1"), 1}, {QStringLiteral("cbElement"), 6}};
    WithTable<frmEquip2>(p, 129, 0);
    return p;
}

// The job table: 160 records of 48 bytes from 0x610B8. Row 0 is byte 0,
// rows 1 to 4 the little-endian words at 1, 3, 5 and 7 (16-bit writes),
// row r from 5 on byte r + 4; rows 41 to 43 (bytes 45 to 47) are never
// loaded and read 0.
constexpr uint32_t kJobBase = 0x610B8;

uint32_t JobOffset(int row)
{
    return row == 0 ? 0 : row <= 4 ? uint32_t(2 * row - 1) : uint32_t(row + 4);
}

uint32_t JobAddress(int row, int job)
{
    return kJobBase + 48u * uint32_t(job) + JobOffset(row);
}

int32_t JobValue(const QByteArray& image, int row, int job)
{
    if (row >= 41)
        return 0;
    return ImageValue(image, JobAddress(row, job), row >= 1 && row <= 4 ? CodeType::Word : CodeType::Byte);
}

// "Make Report": FFTJOBS.CSV holds the 160 jobs as the image gives them,
// each line the job's name, then fields 0 to 45 in decimal (0, the rows'
// values, 0 for the three bytes never loaded and for field 45), every
// column followed by a comma; then "FFTJOBS.CSV written".
QString CheckJobReport(QWidget* editor, const QByteArray& image, const QStringList& messages,
                       const QStringList& captions)
{
    const auto value = [&image](int job, int row) { return JobValue(image, row, job); };
    return CheckReportFile(QStringLiteral("FFTJOBS.CSV"), TableReport(editor, "cbJobs", 160, 44, value, "0,"), messages,
                           captions);
}

EditorProfile JobEditor()
{
    EditorProfile p;
    p.name = QStringLiteral("frmJobs");
    p.menuAction = QStringLiteral("mnuJobs");
    p.rows = 44;
    p.entries = 160;
    p.entryList = QStringLiteral("cbJobs");
    p.firstEntry = 0x4A;  // "4A - Squire"
    p.boxName = QStringLiteral("tbJobByte");
    p.labelName = QStringLiteral("lblGSCode");
    p.address = JobAddress;
    p.codeType = [](int row) { return row >= 1 && row <= 4 ? CodeType::Word : CodeType::Byte; };
    p.loadedValue = JobValue;
    // The job command writes its position; an innate ability list 0000 for
    // position 0, else the ability id 1A5 + position.
    p.lists = {{QStringLiteral("cbJobCmd"), 0}};
    for (int i = 0; i < 4; ++i)
        p.lists.push_back({ArrayName("cboAbility", i), i + 1,
                           [](int position) { return Hex(position == 0 ? 0u : 0x1A5u + uint32_t(position), 4); }});
    const char* const flagRows[] = {
        "cbEquip1",      "cbEquip2",        "cbEquip3",      "cbEquip4",      "cbPermStat1",   "cbPermStat2",
        "cbPermStat3",   "cbPermStat4",     "cbPermStat5",   "cbImmuneStat1", "cbImmuneStat2", "cbImmuneStat3",
        "cbImmuneStat4", "cbImmuneStat5",   "cbInitStat1",   "cbInitStat2",   "cbInitStat3",   "cbInitStat4",
        "cbInitStat5",   "cbAbsorbElement", "cbNullElement", "cbHalfElement", "cbWeakElement"};
    int row = 5;
    for (const char* name : flagRows) {
        p.flagRows.push_back({QLatin1String(name), row});
        row = row == 8 ? 22 : row + 1;
    }
    p.commandButton = QStringLiteral("Command1");
    p.checkCommand = CheckJobReport;
    WithTable<frmJobs>(p, 160, 1);
    return p;
}

// The command editors: records of `highBitRows` high-bit rows, then
// `slotCount` slots from `base`, `entries` listed and one more read by the
// monster-command editor. Each slot's list stands for the nine-bit id whose
// low byte is the slot and whose ninth bit is one box of a high-bit row.
template <class Editor>
EditorProfile CommandEditor(const char* name, const char* menuAction, int highBitRows, int slotCount, uint32_t base,
                            int entries, int recordsRead)
{
    EditorProfile p;
    p.name = QLatin1String(name);
    p.menuAction = QLatin1String(menuAction);
    p.rows = highBitRows + slotCount;
    p.entries = entries;
    p.address = ByteRows(base, p.rows);
    WithTable<Editor>(p, recordsRead, 0);
    p.entryList = QStringLiteral("cbJobCmd");
    p.boxName = QStringLiteral("tbJobByte");
    p.labelName = QStringLiteral("lblGSCode");
    const char* const names[] = {"cbBA00Flags", "cbBA01Flags", "cbBA02Flags"};
    for (int row = 0; row < highBitRows; ++row)
        p.flagRows.push_back({QLatin1String(names[row]), row, true});
    // Slot n keeps its ninth bit in bit 7 - n mod 8 of high-bit row n div 8.
    for (int n = 0; n < slotCount; ++n) {
        const int row = highBitRows + n;
        p.lists.push_back({QStringLiteral("cboAbility(%1)").arg(row),
                           row,
                           [](int position) { return Hex(uint32_t(position) & 0xFFu, 4); },
                           true,
                           {},
                           ListProfile::HighBit{QLatin1String(names[n / 8]), 7 - n % 8}});
    }
    return p;
}

}  // namespace

std::vector<EditorProfile> Editors()
{
    return {
        AbilityDetailEditor(),
        AbilityCommonEditor(),
        JobEditor(),
        CommandEditor<frmCommand>("frmCommand", "mnuCmds", 3, 22, 0x64A94, 176, 176),
        CommandEditor<frmMonsterCMD>("frmMonsterCMD", "cmdMonster", 1, 4, 0x65BC4, 48, 49),
        ItemEditor(),
        WeaponEditor(),
    };
}

EditorProfile Profile(const QString& name)
{
    for (EditorProfile& p : Editors())
        if (p.name == name)
            return p;
    ADD_FAILURE() << "no editor profile " << name.toStdString();
    return {};
}

}  // namespace olv::test
