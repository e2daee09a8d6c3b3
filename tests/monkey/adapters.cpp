// The editors the monkey drives. An editor joins with its rows, entry list,
// lists, flag rows and buttons by object name, the address of its rows and
// what its command button must do.
#include "frmAbil.h"
#include "frmAbil2.h"
#include "frmCommand.h"
#include "frmMonsterCMD.h"
#include "monkey.h"
#include "ui.h"

#include <QComboBox>
#include <QFile>

namespace olv::monkey {

namespace {

// The number is the row, and so the byte of the record, that holds the flags. Both ability editors
// share this list, so bytes 3 to 7 must mean the same flag rows in both records.
std::vector<FlagProfile> AbilityFlagRows()
{
    return {{QStringLiteral("cbByte4Flags"), 3},
            {QStringLiteral("cbTargetFlags"), 4},
            {QStringLiteral("cbByte6Flags"), 5},
            {QStringLiteral("cbByte7Flags"), 6},
            {QStringLiteral("cbElement"), 7}};
}

// "Make Report": FFTABIL.CSV holds the 512 records as the image gives them
// (never what was typed), each line the entry's name, "0" and the 14 bytes
// in decimal, every column followed by a comma; then "FFTABIL.CSV written".
QString CheckAbilityReport(QWidget* editor, const QByteArray& image, const QStringList& messages,
                           const QStringList& captions)
{
    // A check returns an empty text when all is well, otherwise a description of the first
    // failure. The lists are compared whole, so a second message box fails as well.
    if (messages != QStringList{QStringLiteral("FFTABIL.CSV written")} || captions != QStringList{AppTitle()})
        return QStringLiteral("Make Report showed %1 (captions %2)")
            .arg(messages.join(QLatin1Char('|')), captions.join(QLatin1Char('|')));
    const auto* entries = editor->findChild<QComboBox*>(QStringLiteral("cboAbility"));
    QByteArray expected;
    for (int record = 0; record < 512; ++record) {
        // The table has more records than the editor has entries. A record past the last entry has
        // no name, so its line starts with ",0,".
        QByteArray line = record < entries->count() ? entries->itemText(record).toLatin1() : QByteArray();
        line += ",0,";
        // The expected bytes come from the image, not from the editor, so a typed value that
        // reached the file shows up as a difference. Byte 3 of record 2 is read at 0x5FBF0 + 28 +
        // 3 = 0x5FC0F.
        for (int k = 0; k < 14; ++k)
            line += QByteArray::number(ImageByte(image, 0x5FBF0u + 14u * uint32_t(record) + uint32_t(k))) + ',';
        expected += line + "\r\n";
    }
    QFile file(QStringLiteral("FFTABIL.CSV"));
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("Make Report left no readable FFTABIL.CSV");
    const QByteArray written = file.readAll();
    if (written != expected) {
        // Finds the first differing byte. If one text is only the beginning of the other, this
        // stops at the end of the shorter one. The line number counts the line feeds before that
        // place, plus one.
        qsizetype at = 0;
        while (at < written.size() && at < expected.size() && written[at] == expected[at])
            ++at;
        return QStringLiteral("FFTABIL.CSV differs from the loaded values at byte %1 of %2 (line %3)")
            .arg(at)
            .arg(written.size())
            .arg(expected.left(at).count('\n') + 1);
    }
    return {};
}

EditorProfile AbilityDetailEditor()
{
    EditorProfile p;
    p.name = QStringLiteral("frmAbil");
    p.menuAction = QStringLiteral("mnuAbil");
    p.create = [] { return new frmAbil; };
    p.rows = 14;
    // Fewer than the 512 records of the table below: the records from 367 on can't be chosen as an
    // entry, yet the report lists them.
    p.entries = 367;
    p.address = [](int row, int entry) { return 0x5FBF0u + 14u * uint32_t(entry) + uint32_t(row); };
    p.lists = {
        {QStringLiteral("cboEffect"), 1}, {QStringLiteral("cboTypeAbility"), 8}, {QStringLiteral("cboAddStatus"), 11}};
    p.flagRows = AbilityFlagRows();
    p.commandButton = QStringLiteral("Command1");
    p.checkCommand = CheckAbilityReport;
    // Row n of the editor is n + 1 for the value table here, while the command editors pass n
    // unchanged. The cast isn't checked at run time, so the function may only be given a widget
    // that this profile's create made.
    p.table =
        EditorProfile::Table{512, [](int row) { return row + 1; },
                             [](QWidget* w) -> const ValueTable& { return static_cast<frmAbil*>(w)->valueTable(); }};
    return p;
}

// "T?": the explanation of the T flags, nothing else.
QString CheckTExplanation(QWidget*, const QByteArray&, const QStringList& messages, const QStringList& captions)
{
    // Compared as a whole, with the CR LF breaks, so the wording and the order of the lines count.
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
    p.create = [] { return new frmAbil2; };
    p.rows = 8;
    // Entries 0 to 510 end at 0x5FBEF, just before the detail records at 0x5FBF0. The table below
    // counts 512, and the eight bytes of its last record would be the first eight of those.
    p.entries = 511;
    p.address = [](int row, int entry) { return 0x5EBF8u + 8u * uint32_t(entry) + uint32_t(row); };
    p.flagRows = AbilityFlagRows();
    p.commandButton = QStringLiteral("Command1");
    p.checkCommand = CheckTExplanation;
    p.table =
        EditorProfile::Table{512, [](int row) { return row + 1; },
                             [](QWidget* w) -> const ValueTable& { return static_cast<frmAbil2*>(w)->valueTable(); }};
    return p;
}

// The command editors: each slot's list stands for the nine-bit id whose low
// byte is the slot and whose ninth bit is one box of a high-bit row.
EditorProfile CommandEditor(int highBitRows, int slotCount)
{
    // Fills in only what the command editors share; the caller must still set the name, menu
    // action, create, entries, address and table. There must be a high-bit row for each eight
    // slots or part of eight, and at most three, as names holds no more.
    EditorProfile p;
    p.rows = highBitRows + slotCount;
    p.entryList = QStringLiteral("cbJobCmd");
    p.boxName = QStringLiteral("tbJobByte");
    p.labelName = QStringLiteral("lblGSCode");
    const char* const names[] = {"cbBA00Flags", "cbBA01Flags", "cbBA02Flags"};
    for (int row = 0; row < highBitRows; ++row)
        p.flagRows.push_back({QLatin1String(names[row]), row});
    // Slot n keeps its ninth bit in bit 7 - n mod 8 of high-bit row n div 8.
    for (int n = 0; n < slotCount; ++n) {
        // The slots follow the high-bit rows. With three of those, slot 10 is row 13 with the list
        // "cboAbility(13)", and its ninth bit is bit 5 of "cbBA01Flags".
        const int row = highBitRows + n;
        p.lists.push_back({QStringLiteral("cboAbility(%1)").arg(row), row,
                           [](int position) {
                               // The slot's box shows the low byte alone, in four digits: position
                               // 0x1A6 gives "00A6", and its ninth bit shows only in the flag row.
                               return QString::number(position & 0xFF, 16).toUpper().rightJustified(4, QLatin1Char('0'));
                           },
                           ListProfile::HighBit{QLatin1String(names[n / 8]), 7 - n % 8, n / 8}});
    }
    return p;
}

EditorProfile JobCommandEditor()
{
    // 3 high-bit rows and 22 slots make the 25 bytes of a record, the step used in the address
    // below. The two have to change together.
    EditorProfile p = CommandEditor(3, 22);
    p.name = QStringLiteral("frmCommand");
    p.menuAction = QStringLiteral("mnuCmds");
    p.create = [] { return new frmCommand; };
    p.entries = 176;
    // The 176 records take 4400 bytes and end right before 0x65BC4, where the monster commands
    // begin.
    p.address = [](int row, int entry) { return 0x64A94u + 25u * uint32_t(entry) + uint32_t(row); };
    p.table = EditorProfile::Table{
        176, [](int row) { return row; },
        [](QWidget* w) -> const ValueTable& { return static_cast<frmCommand*>(w)->valueTable(); }};
    return p;
}

EditorProfile MonsterCommandEditor()
{
    // 1 high-bit row and 4 slots make the 5-byte record. The table holds 49 records, one more than
    // the editor has entries.
    EditorProfile p = CommandEditor(1, 4);
    p.name = QStringLiteral("frmMonsterCMD");
    p.menuAction = QStringLiteral("cmdMonster");
    p.create = [] { return new frmMonsterCMD; };
    p.entries = 48;
    p.address = [](int row, int entry) { return 0x65BC4u + 5u * uint32_t(entry) + uint32_t(row); };
    p.table = EditorProfile::Table{
        49, [](int row) { return row; },
        [](QWidget* w) -> const ValueTable& { return static_cast<frmMonsterCMD*>(w)->valueTable(); }};
    return p;
}

}  // namespace

// The profile functions above are local to this file, so a new editor is reached from outside only
// once it is added to this list.
std::vector<EditorProfile> Editors()
{
    return {AbilityDetailEditor(), AbilityCommonEditor(), JobCommandEditor(), MonsterCommandEditor()};
}

}  // namespace olv::monkey
