/*
 * Sets up the eight-row ability common window from static tables and adds one button of its own.
 * Design() pairs each row with a help caption or a set of flag boxes, and the base class builds
 * the window from that and kWindow. The constructor then places the "T?" button among the finished
 * widgets, and only afterwards fills the entry list, reads the table and selects the first entry.
 * A click on "T?" shows the explanation lines joined into one message.
 */
#include "frmAbil2.h"

#include "ability_names.h"
#include "conversions.h"
#include "ui.h"

#include <QCheckBox>
#include <QPushButton>

namespace olv {

namespace {

const char* const kRowCaptions[frmAbil2::kRows] = {
    "BA+00 - JP Cost (low)", "BA+01 - JP Cost (high)", "BA+02 - Crystal learn %", "BA+03 - Various Flags",
    "BA+04 - AI flags?",     "BA+05 - More flags",     "BA+06 - Even more flags", "BA+07 - Still more flags",
};

// Entry i belongs to row i + 3. In the first entry the boxes leave a gap between T5, which ends at
// 6855, and the next box at 7560; the "T?" button stands there, so moving either box means
// checking the button's place.
const FlagRow::Design kFlagRows[5] = {
    {3,
     "cbByte4Flags",
     {{"T1", "Click \"T?\" for explanation", 3840, 615},
      {"T2", "Click \"T?\" for explanation", 4440, 615},
      {"T3", "Click \"T?\" for explanation", 5040, 615},
      {"T4", "Click \"T?\" for explanation", 5640, 615},
      {"T5", "Click \"T?\" for explanation", 6240, 615},
      {"Learn via casting", "Can be learned \"blue mage style\"", 7560, 1575},
      {"?? (7)", "Unknown", 9120, 735},
      {"Can't buy", "Can't be purchased with JP", 9840, 1215}}},
    {4,
     "cbTargetFlags",
     {{"Helpful", "Stuff you usually want to cast on allies", 3840, 855},
      {"Harmful", "Stuff yu usually want to cast on enemies", 4680, 855},
      {"EQ loss", "Stealing, break skills, Mighty Sword", 5520, 855},
      {"Support", "Support abilities; tend to be used less by the AI", 6360, 855},
      {"Add status", "Spells that add status effects", 7200, 1095},
      {"Clear status", "Spells that clear status effects", 8280, 1215},
      {"Alters MP", "Alters the target's MP", 9480, 975},
      {"Alters HP", "Alters the target's HP in some way", 10440, 975}}},
    {5,
     "cbByte6Flags",
     {{"MA-based", " ", 3840, 1095},
      {"Flag 2", " ", 4920, 735},
      {"Flag 3", " ", 5760, 855},
      {"Flag 4", " ", 6600, 735},
      {"Flag 5", " ", 7440, 975},
      {"Flag 6", " ", 8280, 735},
      {"Reflect", " ", 9120, 855},
      {"Flag 8", " ", 9960, 855}}},
    {6,
     "cbByte7Flags",
     {{"Phys Dmg", "Generally physical attacks", 3840, 1095},
      {"Mag Dmg", "Generally magic attacks", 4920, 1095},
      {"3-dir magic", "3-direction magic attacks (Triple Breath)", 6000, 1095},
      {"3-dir phys", "3-direction physical attacks (Triple Attack)", 7080, 975},
      {"4-dir (1)", "4-direction attacks", 8160, 855},
      {"4-dir (2)", "4-direction attacks", 9000, 855},
      {"Flag 7", " ", 9840, 855},
      {"Flag 8", " ", 10680, 975}}},
    {7,
     "cbElement",
     {{"Flag 1", " ", 3840, 735},
      {"U(2)", "Unused", 4680, 735},
      {"U(3)", "Unused", 5520, 735},
      {"Flag 4", " ", 6360, 735},
      {"Flag 5", " ", 7200, 735},
      {"Flag 6", " ", 8040, 735},
      {"Flag 7", " ", 8880, 735},
      {"Flag 8", "Seems to be \"OFF\" for those abilities the AI never uses", 9720, 975}}},
};

// The message shows these lines in this order. The array takes its size from its contents, so a
// line can be added without changing a count elsewhere.
const char* const kTxExplanation[] = {
    "T1 = Most action abilities",
    "T2 = ITEM action abilities",
    "T1 + T2 = THROW action abilities",
    "T3 = JUMP action abilities",
    "T1 + T3 = CHARGE action abilities",
    "T2 + T3 = MATH SKILL action abilities",
    "T1 + T2 + T3 = All reaction abilities",
    "T4 = All support abilities",
    "T1 + T4 = All Movement abilities",
};

// Record p (ability id p + 1) starts at 0x5EBF8 + 8 * p. Rows 0 to 2 carry
// help captions: row 0's stays empty (the low byte of the JP cost shows in
// row 1's caption, which takes it up when row 1 is refreshed).
const EditorDesign& Design()
{
    static const EditorDesign design = [] {
        EditorDesign d{.region = regions::AbilityCommon, .columns = {{2040, 3120}}};
        // The position is the row number, and the index in each caption's name must agree with it.
        // The five flag sets fill rows 3 to 7.
        const Companion companions[frmAbil2::kRows] = {
            HelpDesign{{"lblHelp", 0}, 3840, 5655},
            HelpDesign{{"lblHelp", 1},
                       3840,
                       5655,
                       [](const CodeRows& rows, int16_t v) {
                           // Joins the two byte rows with the low byte first: readings of 44 in
                           // row 0 and 1 in row 1 give 44 + 256 = 300 JP. The sum is made in 32
                           // bits because two full bytes reach 65535, which an int16_t cannot
                           // hold.
                           const int32_t jp = int32_t(rows.reading(0)) + 256 * int32_t(v);
                           return TrimStr(jp) + QStringLiteral(" JP");
                       }},
            HelpDesign{{"lblHelp", 2},
                       3840,
                       5655,
                       [](const CodeRows&, int16_t v) { return TrimStr(v) + QStringLiteral("%"); }},
            kFlagRows[0],
            kFlagRows[1],
            kFlagRows[2],
            kFlagRows[3],
            kFlagRows[4],
        };
        // The last row, 7, lands at 720 + 2520 = 3240, within the window height of 3630.
        for (int row = 0; row < frmAbil2::kRows; ++row)
            d.rows.push_back({720 + 360 * row, 0, {{"Label1", row}, kRowCaptions[row]}, companions[row]});
        return d;
    }();
    return design;
}

// No report is given here, unlike in the ability detail window, so that member keeps its default.
// The copy label keeps index 14 although the row captions end at 7; the names still do not clash.
const EditorWindowDesign kWindow{
    .className = "frmAbil2",
    .caption = "More Ability Codes",
    .width = 11715,
    .height = 3630,
    .entryList = {{"cboAbility"}, {120, 240, 2775, 315}},
    .entryNames = AbilityCommonList,
    .copy = {"Copy Codes", {10440, 0, 1215, 495}, {9960, 600, 1695, 1215}, {"Label1", 14}},
};

}  // namespace

frmAbil2::frmAbil2(QWidget* parent) : EditorWindow(kWindow, Design(), parent)
{
    // "T?" stands in the line of the T flags; it comes after row 3 in the tab
    // order and below the copy button in the window's stacking order.
    auto* explain = new QPushButton(QStringLiteral("T?"), this);
    explain->setObjectName(QStringLiteral("Command1"));
    // The top uses the row formula from Design() with row 3, giving 1800. If the row spacing
    // changes there, it has to change here as well.
    explain->setGeometry(TwipRect(6840, 720 + 360 * 3, 615, 255));
    // Stacking works only between widgets with the same parent, and the copy button must already
    // exist, so this cannot run before the base constructor has finished.
    explain->stackUnder(copyButton());
    connect(explain, &QPushButton::clicked, this, &frmAbil2::ExplainFlags);
    // Boxes count from 0, so box 7 is the last of the eight in row 3. The row index must name a
    // flag row, as rows 0 to 2 have captions instead.
    QWidget::setTabOrder(rows().flags(3)->box(7), explain);

    // The load: list, table, then ability 001 through the entry list's Click.
    InitMoveList();
    // Does nothing in this class; the call keeps the load steps the same as in the ability detail
    // window.
    InitOtherBoxes();
    InitValueBase();
    // Positions here are id - 1, so position 0 is ability 1, whose record starts at 0x5EBF0 + 8 =
    // 0x5EBF8.
    selectEntry(0);
}

void frmAbil2::InitMoveList()
{
    fillEntries();
}

void frmAbil2::InitValueBase()
{
    LoadInfo();
}

void frmAbil2::ExplainFlags()
{
    // Joining puts a line break between the lines only, so the message does not end in an empty
    // line.
    QStringList lines;
    for (const char* line : kTxExplanation)
        lines << QString::fromLatin1(line);
    ShowMessage(this, lines.join(QStringLiteral("\r\n")), QStringLiteral("Explanation of Tx flags"));
}

}  // namespace olv
