/*
 * Builds a window that shows one 14-byte ability record as 14 rows and keeps the display beside
 * each value box in step with it. Construction creates the controls first, then fills the lists
 * and reads the table, and last selects an ability, whose selection signal makes the row object
 * show the record. The row object is given a callback with a row number, through which that row's
 * caption, list or flags are refreshed from its current reading. The report combines the same
 * loaded table with the names in the entry list.
 */
#include "frmAbil.h"

#include "ability_names.h"
#include "ability_report.h"
#include "code_rows.h"
#include "conversions.h"
#include "description_lists.h"
#include "report_file.h"
#include "ui.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

#include <algorithm>
#include <iterator>

namespace olv {

namespace {

// In twips from the top of the window: row 0 lies at 720 and row 13 at 5400, which fits the window
// height of 5820. A further row would need a taller window.
constexpr int RowTop(int row) { return 720 + 360 * row; }

// In row order: the number after "BA+" is the row in hex, so "BA+0A" belongs to row 10.
const char* const kRowCaptions[frmAbil::kRows] = {
    "BA+00 - Range",
    "BA+01 - Effect Area",
    "BA+02 - Vertical Effect",
    "BA+03 - Various Flags",
    "BA+04 - Targeting Flags",
    "BA+05 - Spell-related",
    "BA+06 - More Flags",
    "BA+07 - Element",
    "BA+08 - Effect/Equation",
    "BA+09 - \"K\" value",
    "BA+0A - \"Q\" value",
    "BA+0B - Add Status",
    "BA+0C - Charge Time",
    "BA+0D - MP Cost",
};

// The first number ties a design to its row. buildControls searches by it, so the order of the
// designs does not matter, but a row may have only one, since m_flags holds one pointer per row.
// The two numbers that end each flag are its left edge and width in twips; the top comes from the
// row.
const FlagRow::Design kFlagRows[] = {
    {3,
     "cbByte4Flags",
     {{"Can't target self", "The caster cannot target him/herself", 3840, 1455},
      {"Auto Range", "Ability automatically centered on caster", 5400, 1215},
      {"WpnGfx", "If checked and the animation uses it, equipped weapon will be shown instead of fists", 6600,
       975},
      {"V.Range", "BA+02 specifies vertical range for attack.", 7560, 975},
      {"V.Effect", "Specified vertical effect range for 4-dir and 3-dir attacks", 8520, 975},
      {"WpnRange", "Range based on equipped weapon", 9480, 1095},
      {"U(7)", "Unused", 10560, 615},
      {"U(8)", "Unused", 11160, 615}}},
    {4,
     "cbTargetFlags",
     {{"Caster immune", "Caster cannot be targeted.", 3840, 1455},
      {"Ef. 3-dir", "Effect range is 3-directions", 5280, 975},
      {"4-dir", "Targeting range is 4-directions, effect range is straight line", 6240, 735},
      {"RndTargets", "Randomly attacks in effect range", 6960, 1215},
      {"?? (5)", "Unknown", 8160, 735},
      {"U(6)", "Unused", 9000, 735},
      {"Enemies", "Targets enemies only.", 9720, 975},
      {"Allies", "Targets allies only.", 10800, 735}}},
    {5,
     "cbByte6Flags",
     {{"ShowFX", "Always graphically resolve, even if the targeted panel is invalid", 3840, 975},
      {"Quote", "Triggers spell quote", 4800, 735},
      {"Continuous", "Charged action continues until cancelled by new directive", 5640, 1215},
      {"U(4)", "Unused", 6840, 615},
      {"No Mimic", "Cannot be Mimicked", 7560, 975},
      {"Mute", "Cannot be used when Silenced", 8640, 735},
      {"Calc", "Spell can be Calculated", 9480, 615},
      {"Reflect", "Spell can be Reflected", 10200, 855}}},
    {6,
     "cbByte7Flags",
     {{"?? (1)", "Unknown", 3840, 735},
      {"Evade", "Apply evade percentages. Mag/Phys evade depends on formula", 4680, 855},
      {"MateriaBld", "Materia Blade required to use", 5520, 1095},
      {"Sword", "Sword required to use", 6720, 855},
      {"Counter", "Triggers Countergrasp reaction abilities", 7680, 975},
      {"LOS", "Line-of-sight to target required (Throw Stone etc.)", 8640, 615},
      {"CtrMag", "Triggers the Counter Magic reaction ability", 9360, 855},
      {"CtrFlood", "Triggers the Counter Flood reaction ability", 10320, 975}}},
    {7,
     "cbElement",
     {{"Darkness", nullptr, 3840, 1095},
      {"Holy", nullptr, 4920, 615},
      {"Water", nullptr, 5640, 735},
      {"Earth", nullptr, 6480, 735},
      {"Wind", nullptr, 7200, 735},
      {"Ice", nullptr, 7920, 615},
      {"Lightning", nullptr, 8520, 975},
      {"Fire", nullptr, 9600, 615}}},
};

// These rows, the list rows 1, 8 and 11 and the flag rows 3 to 7 cover 0 to 13 without overlap, so
// a row has exactly one kind of display. UpdateInfo depends on this, as it refreshes only the
// first kind it finds.
constexpr int kHelpRows[] = {0, 2, 9, 10, 12, 13};

// The help caption of a row for the reading of its value box.
QString HelpCaption(int row, int16_t v)
{
    const QString decimal = TrimStr(v);
    switch (row) {
    case 0:
        return QStringLiteral("Range of ") + decimal;
    case 2:
        return QStringLiteral("Vertical effect ") + decimal;
    // A K of 0 is worded as certainty instead of a number: 0 gives "100%", 30 gives "K = 30".
    case 9:
        return v == 0 ? QStringLiteral("100%") : QStringLiteral("K = ") + decimal;
    case 10:
        return QStringLiteral("Q = ") + decimal;
    // Zero again has its own wording: 0 gives "Fast action", 4 gives "4 clockticks".
    case 12:
        return v == 0 ? QStringLiteral("Fast action") : decimal + QStringLiteral(" clockticks");
    case 13:
        return decimal + QStringLiteral(" MP");
    // UpdateInfo asks only for rows that have a help label, so it does not get here. A row added
    // to kHelpRows without a case above would show an empty caption.
    default:
        return {};
    }
}

}  // namespace

frmAbil::frmAbil(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmAbil"));
    setWindowTitle(QStringLiteral("Ability Codes"));
    resize(Twips(11715), Twips(5820));
    // Has to run before the Init methods, which use the entry list and the list rows created in
    // it.
    buildControls();

    // The load: lists, table, then ability 1 through the entry list's Click.
    InitMoveList();
    InitOtherBoxes();
    InitValueBase();
    // Has to come last: the change of index runs showEntry, which needs the loaded table and the
    // filled lists. Position equals id in this list, so index 1 is ability 001.
    m_cboAbility->setCurrentIndex(1);
}

void frmAbil::buildControls()
{
    m_cboAbility = AddList(this, QStringLiteral("cboAbility"), TwipRect(120, 240, 2775, 330));
    // The rows receive the address of m_values before the table is loaded. That works because
    // InitValueBase assigns to the same member, so the pointer stays valid.
    m_rows = new CodeRows(this, RecordRows(regions::AbilityDetail, m_cboAbility, &m_values,
                                           [this](int row) { UpdateInfo(row); }));

    // Position = value; no item writes FFFF; a reading of 0100 to 7FFF or
    // below -1 shows no item and leaves the typed text alone.
    const struct {
        int row;
        const char* name;
        int width;
    } lists[] = {{1, "cboEffect", 2535}, {8, "cboTypeAbility", 7815}, {11, "cboAddStatus", 7095}};

    // Row by row, so that the tab order runs through each row's controls.
    for (int row = 0; row < kRows; ++row) {
        const int top = RowTop(row);
        AddLabel(this, ArrayName("Label1", row), QString::fromLatin1(kRowCaptions[row]),
                 TwipRect(120, top, 1815, 255));
        // The row has to exist before the code below can tie a list or a flag row to its value
        // box.
        m_rows->addRow(TwipRect(2040, top, 975, 255), TwipRect(3120, top, 615, 285), QStringLiteral("3005FBF0"),
                       QStringLiteral("xxxx"));
        if (std::find(std::begin(kHelpRows), std::end(kHelpRows), row) != std::end(kHelpRows))
            m_help[size_t(row)] = AddLabel(this, ArrayName("lblHelp", row), QString(), TwipRect(3840, top, 5655, 255));
        for (const auto& l : lists)
            if (l.row == row)
                m_lists[size_t(row)] = new ListRow(
                    AddList(this, QLatin1String(l.name), TwipRect(3840, top, l.width, 330)), m_rows->box(row));
        for (const FlagRow::Design& design : kFlagRows)
            if (design.row == row)
                m_flags[size_t(row)] = AddBoundFlagRow(this, design, *m_rows, top, 255);
    }

    auto* report = new QPushButton(QStringLiteral("Make Report"), this);
    report->setObjectName(QStringLiteral("Command1"));
    report->setGeometry(TwipRect(6480, 0, 1215, 495));
    report->setFont(ArialFont());
    connect(report, &QPushButton::clicked, this, [this] { MakeReport(); });

    // The row captions use Label1 with indexes 0 to 13, so the label here takes 14.
    AddCopyControls(this, *m_rows, QStringLiteral("Copy Codes"), TwipRect(10440, 0, 1215, 495),
                    TwipRect(9960, 480, 1695, 1215), ArrayName("Label1", 14));

    // Choosing an ability shows it.
    connect(m_cboAbility, &QComboBox::currentIndexChanged, m_rows, &CodeRows::showEntry);
}

void frmAbil::InitMoveList()
{
    FillList(m_cboAbility, AbilityDetailList());
}

void frmAbil::InitOtherBoxes()
{
    // The indexes are row numbers, not a count of lists: only 1, 8 and 11 hold a ListRow, and the
    // other elements stay null.
    m_lists[1]->fill(EffectAreaList());
    m_lists[8]->fill(FormulaList());
    m_lists[11]->fill(StatusList());
}

void frmAbil::InitValueBase()
{
    // Replaces the loaded values but does not refresh the rows itself; the constructor's selection
    // of an ability does that afterwards.
    m_values = LoadTable(regions::AbilityDetail);
}

void frmAbil::UpdateInfo(int row)
{
    // The row indexes three arrays of kRows elements, so a number outside 0 to 13 is dropped
    // before any access.
    if (row < 0 || row >= kRows)
        return;
    const int16_t v = m_rows->reading(row);
    if (QLabel* help = m_help[size_t(row)])
        help->setText(HelpCaption(row, v));
    else if (ListRow* list = m_lists[size_t(row)])
        list->follow(v);
    else if (FlagRow* flags = m_flags[size_t(row)])
        flags->setFromValue(v);
}

bool frmAbil::MakeReport()
{
    // Item order matters, because AbilityReport puts name i on the line of record i. With 367
    // names for 512 records, the lines of records 367 to 511 begin with an empty name column.
    QStringList names;
    names.reserve(m_cboAbility->count());
    for (int i = 0; i < m_cboAbility->count(); ++i)
        names.append(m_cboAbility->itemText(i));
    return WriteReportFile(this, QString::fromLatin1(kAbilityReportName), AbilityReport(m_values, names));
}

}  // namespace olv
