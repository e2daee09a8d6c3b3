/*
 * Describes the ability detail window as data and hands it to the shared base class. Design()
 * joins the row captions with one companion per row (help text, description list or flag boxes),
 * and kWindow holds the frame, entry list, report and copy button. The base constructor receives
 * both before the body runs. The body then fills the lists, reads the table and selects an entry,
 * in that order, since a selection needs the names and values to be there.
 */
#include "frmAbil.h"

#include "ability_names.h"
#include "ability_report.h"
#include "conversions.h"
#include "description_lists.h"

namespace olv {

namespace {

// The index is both the row and the byte's offset in the record, which the text gives in hex: row
// 10 reads BA+0A. The array has a fixed size, so a caption left out would still compile and leave
// a null pointer at the end.
const char* const kRowCaptions[frmAbil::kRows] = {
    "BA+00 - Range",           "BA+01 - Effect Area",   "BA+02 - Vertical Effect", "BA+03 - Various Flags",
    "BA+04 - Targeting Flags", "BA+05 - Spell-related", "BA+06 - More Flags",      "BA+07 - Element",
    "BA+08 - Effect/Equation", "BA+09 - \"K\" value",   "BA+0A - \"Q\" value",     "BA+0B - Add Status",
    "BA+0C - Charge Time",     "BA+0D - MP Cost",
};

// Each entry starts with its own row number, 3 to 7, so entry i must be used as the companion of
// row i + 3. Then come the name shared by the boxes and eight boxes with caption, help text, left
// edge and width in twips.
const FlagRow::Design kFlagRows[5] = {
    {3,
     "cbByte4Flags",
     {{"Can't target self", "The caster cannot target him/herself", 3840, 1455},
      {"Auto Range", "Ability automatically centered on caster", 5400, 1215},
      {"WpnGfx", "If checked and the animation uses it, equipped weapon will be shown instead of fists", 6600, 975},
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
     {{"Darkness", "Darkness", 3840, 1095},
      {"Holy", "Holy", 4920, 615},
      {"Water", "Water", 5640, 735},
      {"Earth", "Earth", 6480, 735},
      {"Wind", "Wind", 7200, 735},
      {"Ice", "Ice", 7920, 615},
      {"Lightning", "Lightning", 8520, 975},
      {"Fire", "Fire", 9600, 615}}},
};

// A help caption beside the value box, its text made from the reading.
HelpDesign Help(int row, QString (*text)(int16_t v))
{
    // The parameter is a plain function pointer, so only lambdas without captures can be passed.
    // The wrapper stores that pointer by value and drops the CodeRows argument, because these
    // captions depend on their own row's reading alone.
    return {{"lblHelp", row}, 3840, 5655, [text](const CodeRows&, int16_t v) { return text(v); }};
}

// A description list: position = value; no item writes FFFF; a reading of
// 0100 to 7FFF or below -1 shows no item and leaves the typed text alone.
ListDesign List(const char* name, int width, const QStringList& items)
{
    // Keeps the address of the list, not a copy, so the list must outlive the design. The list
    // functions used below return references; a temporary list here would leave a dangling
    // pointer.
    return {{name}, 3840, width, 330, &items};
}

const EditorDesign& Design()
{
    // Built on the first call and then shared by every window of this class, so nothing belonging
    // to a single window may be stored in it.
    static const EditorDesign design = [] {
        EditorDesign d{.region = regions::AbilityDetail, .columns = {{2040, 3120}}};
        // The position in this array is the row number. Help() is also told its row for the
        // caption's name, so moving a line means changing that number too.
        const Companion companions[frmAbil::kRows] = {
            Help(0, [](int16_t v) { return QStringLiteral("Range of ") + TrimStr(v); }),
            List("cboEffect", 2535, EffectAreaList()),
            Help(2, [](int16_t v) { return QStringLiteral("Vertical effect ") + TrimStr(v); }),
            kFlagRows[0],
            kFlagRows[1],
            kFlagRows[2],
            kFlagRows[3],
            kFlagRows[4],
            List("cboTypeAbility", 7815, FormulaList()),
            Help(9, [](int16_t v) { return v == 0 ? QStringLiteral("100%") : QStringLiteral("K = ") + TrimStr(v); }),
            Help(10, [](int16_t v) { return QStringLiteral("Q = ") + TrimStr(v); }),
            List("cboAddStatus", 7095, StatusList()),
            Help(12,
                 [](int16_t v) {
                     // Zero has its own wording: 0 reads "Fast action", while 5 reads "5
                     // clockticks".
                     return v == 0 ? QStringLiteral("Fast action") : TrimStr(v) + QStringLiteral(" clockticks");
                 }),
            Help(13, [](int16_t v) { return TrimStr(v) + QStringLiteral(" MP"); }),
        };
        // Rows stand 360 twips apart from 720 down: row 0 at 720, row 3 at 1800, row 13 at 5400,
        // which still lies within the window height of 5820.
        for (int row = 0; row < frmAbil::kRows; ++row)
            d.rows.push_back({720 + 360 * row, 0, {{"Label1", row}, kRowCaptions[row]}, companions[row]});
        return d;
    }();
    return design;
}

// The entry names and the report are given as functions, not as results. The copy button's label
// takes index 14 of "Label1", the first one free after the row captions 0 to 13.
const EditorWindowDesign kWindow{
    .className = "frmAbil",
    .caption = "Ability Codes",
    .width = 11715,
    .height = 5820,
    .entryList = {{"cboAbility"}, {120, 240, 2775, 330}},
    .entryNames = AbilityDetailList,
    .report = {{6480, 0, 1215, 495}, kAbilityReportName, AbilityReport},
    .copy = {"Copy Codes", {10440, 0, 1215, 495}, {9960, 480, 1695, 1215}, {"Label1", 14}},
};

}  // namespace

frmAbil::frmAbil(QWidget* parent) : EditorWindow(kWindow, Design(), parent)
{
    // The load: lists, table, then ability 1 through the entry list's Click.
    InitMoveList();
    InitOtherBoxes();
    InitValueBase();
    // Positions in this entry list equal ability ids, so ability 1 is at position 1, behind id 0.
    // It must stay last, after the lists and the table are filled.
    selectEntry(1);
}

void frmAbil::InitMoveList()
{
    fillEntries();
}

void frmAbil::InitOtherBoxes()
{
    fillLists();
}

void frmAbil::InitValueBase()
{
    LoadInfo();
}

}  // namespace olv
