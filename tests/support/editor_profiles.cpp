// The registry of editor profiles: one function per editor and one line for
// it in Editors(). The shared editor suite and the monkey run over every
// editor listed there. See editor_profile.h for what each field means.
#include "editor_profile.h"
#include "frmAbil.h"
#include "frmAbil2.h"
#include "ui.h"

#include <QComboBox>
#include <QFile>

namespace olv::test {

namespace {

// The five flag rows of both ability editors, on rows 3 to 7.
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
    if (messages != QStringList{QStringLiteral("FFTABIL.CSV written")} || captions != QStringList{AppTitle()})
        return QStringLiteral("Make Report showed %1 (captions %2)")
            .arg(messages.join(QLatin1Char('|')), captions.join(QLatin1Char('|')));
    const auto* entries = editor->findChild<QComboBox*>(QStringLiteral("cboAbility"));
    QByteArray expected;
    for (int record = 0; record < 512; ++record) {
        QByteArray line = record < entries->count() ? entries->itemText(record).toLatin1() : QByteArray();
        line += ",0,";
        for (int k = 0; k < 14; ++k)
            line += QByteArray::number(ImageByte(image, 0x5FBF0u + 14u * uint32_t(record) + uint32_t(k))) + ',';
        expected += line + "\r\n";
    }
    QFile file(QStringLiteral("FFTABIL.CSV"));
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("Make Report left no readable FFTABIL.CSV");
    const QByteArray written = file.readAll();
    if (written != expected) {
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

// The ability detail editor: 14 byte rows of the records at 5FBF0, ability
// 000 to 16E listed, opening on 001; lists on rows 1, 8 and 11.
EditorProfile AbilityDetailEditor()
{
    EditorProfile p;
    p.name = QStringLiteral("frmAbil");
    p.menuAction = QStringLiteral("mnuAbil");
    p.create = [] { return new frmAbil; };
    p.rows = 14;
    p.entries = 367;
    p.firstEntry = 1;
    p.address = ByteRows(0x5FBF0, 14);
    p.lists = {
        {QStringLiteral("cboEffect"), 1}, {QStringLiteral("cboTypeAbility"), 8}, {QStringLiteral("cboAddStatus"), 11}};
    p.flagRows = AbilityFlagRows();
    p.commandButton = QStringLiteral("Command1");
    p.checkCommand = CheckAbilityReport;
    p.table =
        EditorProfile::Table{512, [](int row) { return row + 1; },
                             [](QWidget* w) -> const ValueTable& { return static_cast<frmAbil*>(w)->valueTable(); }};
    return p;
}

// The ability common editor: 8 byte rows of the records at 5EBF8, ids 001
// to 1FF listed from position 0.
EditorProfile AbilityCommonEditor()
{
    EditorProfile p;
    p.name = QStringLiteral("frmAbil2");
    p.menuAction = QStringLiteral("mnuAbil2");
    p.create = [] { return new frmAbil2; };
    p.rows = 8;
    p.entries = 511;
    p.address = ByteRows(0x5EBF8, 8);
    p.flagRows = AbilityFlagRows();
    p.commandButton = QStringLiteral("Command1");
    p.checkCommand = CheckTExplanation;
    p.table =
        EditorProfile::Table{512, [](int row) { return row + 1; },
                             [](QWidget* w) -> const ValueTable& { return static_cast<frmAbil2*>(w)->valueTable(); }};
    return p;
}

}  // namespace

std::vector<EditorProfile> Editors()
{
    return {
        AbilityDetailEditor(),
        AbilityCommonEditor(),
    };
}

}  // namespace olv::test
