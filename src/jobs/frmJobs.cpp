/*
 * Builds the job editor's layout as data and opens the window on it. Design() walks the rows once
 * and gives each its height, its caption and, where it has one, a list or a flag row beside the
 * value box. The tables above it supply texts, names and widths by row, status set, byte and bit,
 * so their order is tied to the order of the record's bytes. The constructor hands the finished
 * design to EditorWindow, fills the lists, loads the table and only then selects a job.
 */
#include "frmJobs.h"

#include "ability_names.h"
#include "conversions.h"
#include "job_names.h"
#include "job_report.h"

namespace olv {

namespace {

// A flag-row box as designed: caption, tool tip (nullptr: none) and the
// width its caption needs, in twips: the check box with its 13-pixel box,
// 3-pixel gap and caption text, at least 495 and at most 1335.
struct FlagBox {
    const char* caption;
    const char* toolTip;
    int width;
};
// A box without its tool tip. The status captions and widths are the same in all three sets while
// the tips differ, so the two are kept apart and joined in Packed.
struct FlagCaption {
    const char* caption;
    int width;
};
// One row's eight captions in a struct, so that a whole row can be an array element or a single
// argument.
struct Caption8 {
    // The index is the bit number: boxes[4] of the first status byte is "Undead", bit 4, mask
    // 0x10.
    FlagCaption boxes[8];
};

// The equipment rows cbEquip1 to cbEquip4, bit 0 first.
const FlagBox kEquipment[4][8] = {
    {
        {"Rod", "Allows this job to equip Rods", 630},
        {"Axe", "Allows this job to equip Axes", 600},
        {"Katana", "Allows this job to equip Katanas", 855},
        {"KnSwd", "Allows this job to equip Knight Swords", 840},
        {"Sword", "Allows this job to equip Swords", 795},
        {"NjSwd", "Allows this job to equip Ninja Swords", 795},
        {"Knife", "Allows this job to equip Knives", 705},
        {"Flag 8", nullptr, 780},
    },
    {
        {"Javelin", "Allows this job to equip a Javelin", 840},
        {"Dict", "Allows this job to equip a Dictionary", 600},
        {"Harp", "Allows this job to equip musical instruments", 675},
        {"Bow", "Allows this job to equip two-handed bows", 645},
        {"Xbow", "Allows this job to equip Crossbows", 735},
        {"Gun", "Allows this job to equip a gun", 630},
        {"Flail", "Allows this job to equip hammers", 630},
        {"Staff", "Allows this job to equip a staff", 675},
    },
    {
        {"Armor", "Allows this job to equip Armor", 765},
        {"Ribbon", "Allows this job to equip womens' ribbons", 840},
        {"Hat", "Allows this job to equip Hats", 585},
        {"Helmet", "Allows this job to equip Helmets", 840},
        {"Shield", "Allows this job to equip a Shield", 780},
        {"Fabric", "Allows this job to equip fabric", 780},
        {"Bag", "Allows this job to equip womens' bags", 615},
        {"Stick", "Allows this job to equip a Stick", 675},
    },
    {
        {"Perfume", "Allows this job to equip Perfume", 945},
        {"Mantle", "Allows this job to equip a Mantle", 810},
        {"Armlet", "Allows this job to equip Armlets", 795},
        {"Ring", "Allows this job to equip Rings", 660},
        {"Gauntlet", "Allows this job to equip Gauntlets", 945},
        {"Shoes", "Allows this job to equip Shoes", 795},
        {"Robe", "Allows this job to equip Robes", 720},
        {"Clothes", "Allows this job to equip Clothes", 885},
    },
};

// The five status bytes, bit 0 first: the three sets share captions.
const Caption8 kStatusCaptions[5] = {
    {{{"Performing", 1125},
      {"Defending", 1080},
      {"Jumping", 945},
      {"Charging", 990},
      {"Undead", 900},
      {"Dead", 720},
      {"Crystal", 840},
      {"Flag 8", 780}}},
    {{{"Treasure", 975},
      {"Flag 2", 780},
      {"Blood Suck", 1155},
      {"Silence", 870},
      {"Confusion", 1065},
      {"Darkness", 1020},
      {"Invite", 720},
      {"Petrify", 795}}},
    {{{"Critical", 825},
      {"Frog", 660},
      {"Chicken", 915},
      {"Berserk", 885},
      {"Transparent", 1200},
      {"Reraise", 885},
      {"Float", 690},
      {"Oil", 525}}},
    {{{"Wall", 630},
      {"Stop", 660},
      {"Slow", 675},
      {"Haste", 750},
      {"Shell", 690},
      {"Protect", 840},
      {"Regen", 810},
      {"Poison", 825}}},
    {{{"Death Sent.", 1185},
      {"Reflect", 840},
      {"Don't Act", 975},
      {"Don't Move", 1155},
      {"Sleep", 750},
      {"Charm", 810},
      {"Innocent", 960},
      {"Faith", 690}}},
};

// Tool tips of the status rows by set (permanent, immune, initial), byte
// and bit; the placeholder captions have none.
const char* const kStatusTips[3][5][8] = {
    {
        {
            "Always performing",
            "Always defending",
            "Always jumping (?!)",
            "Always Charging",
            "Always undead",
            "Always dead (how useless)",
            "Always crystallized (also useless)",
            nullptr,
        },
        {
            "Always a treasure (also useless)",
            nullptr,
            "Always blood sucked (live as vampire!)",
            "Always silenced",
            "Always confused",
            "Always blinded",
            "Always working for the enemies",
            "Always petrified",
        },
        {
            "Always critical",
            "Always a frog (now how funny is that?)",
            "Always Chickenified (even funnier)",
            "Always berserk",
            "Always transparent (YES!)",
            "Always reraise (HELL YEAH!)",
            "Always floating",
            "Always soaked in oil... stay away from fire.",
        },
        {
            "Always invincible (let the cheesing begin!)",
            "Always stopped (target practice)",
            "Always slowed",
            "Always hasted",
            "Always Shelled",
            "Always protected",
            "Always regen",
            "Always poisoned",
        },
        {
            "Permanent Death Sentence",
            "Permanent Reflect",
            "Never act",
            "Never move (scarecrow?)",
            "Always snoozing",
            "Always charmed by enemy",
            "Always immune to faith-based abilities (Worker 8)",
            "Always have faith",
        },
    },
    {
        {
            "Cannot Perform",
            "Cannot Defend",
            "Cannot Jump",
            "Cannot Charge",
            "Never undead",
            "Cancel instant death attacks",
            "Never crystallized (sounds good)",
            nullptr,
        },
        {
            "Never treasure boxed",
            nullptr,
            "Never blood sucked (monsters)",
            "Never silenced (try this on mages)",
            "Never confused",
            "Never blind",
            "Can't be invited (enemies don't invite anyway)",
            "Never petrified",
        },
        {
            "Never critical",
            "Never frogged",
            "Never Chickenified",
            "Never go berserk",
            "Never transparent",
            "Cancels Reraise",
            "Never floating (lay off the Cheezy Poofs)",
            "Never covered in oil",
        },
        {
            "Never Walled",
            "Cannot be Stopped",
            "Cannot be Slowed",
            "Cannot be Hasted",
            "Cannot be Shelled",
            "Can't be Protected",
            "Can't Regen",
            "Never poisoned",
        },
        {
            "No death sentences",
            "Cancel reflect",
            "Immune to Don't Act",
            "Immune to Don't Move",
            "Always awake (Jolt Cola, I guess)",
            "Never charmed",
            "Never Innocent",
            "Immune to Faith",
        },
    },
    {
        {
            "Start performing",
            "Start defending",
            "Start airborne",
            "Start charging",
            "Start Undead",
            "Start Dead (better revive!)",
            "Start Crystallized (How useful is that?)",
            nullptr,
        },
        {
            "Start treasured",
            nullptr,
            "Start with Blood Suck",
            "Start silenced",
            "Begin confused",
            "Initially blind",
            "Invited to enemy party",
            "Petrified",
        },
        {
            "Start critical",
            "Start as a frog",
            "Start as a Chicken",
            "Start out berserk",
            "Start out invisible",
            "Begin with Reraise",
            "Initially floating",
            "Initially covered in oil",
        },
        {
            "Initially invincible (when does this wear off?)",
            "Initially stopped",
            "Initially slowed",
            "Begin hasted",
            "Begin w/Shell",
            "Begin w/Protect",
            "Begin w/Regen",
            "Start out poisoned",
        },
        {
            "Begin with a Death Sentence",
            "Begin with Reflect",
            "Start out unable to act",
            "Start out unable to move",
            "Didn't wake up in time for battle",
            "Saw a hot-looking member of the opposite sex on the enemy team",
            "Disbeliever",
            "Have faith",
        },
    },
};

// The four element rows share their captions and have no tool tips.
const Caption8 kElementCaptions = {{{"Dark", 675},
                                    {"Holy", 645},
                                    {"Water", 750},
                                    {"Earth", 720},
                                    {"Wind", 705},
                                    {"Ice", 540},
                                    {"Bolt", 600},
                                    {"Fire", 600}}};

// Indexed by row - 5, in step with the rows of kEquipment.
const char* const kEquipmentNames[4] = {"cbEquip1", "cbEquip2", "cbEquip3", "cbEquip4"};
// Indexed by set, then by byte within the set, like kStatusTips. The sets follow the record
// (permanent, immune, initial); a changed order here would put a name on another byte's boxes.
const char* const kStatusNames[3][5] = {
    {"cbPermStat1", "cbPermStat2", "cbPermStat3", "cbPermStat4", "cbPermStat5"},
    {"cbImmuneStat1", "cbImmuneStat2", "cbImmuneStat3", "cbImmuneStat4", "cbImmuneStat5"},
    {"cbInitStat1", "cbInitStat2", "cbInitStat3", "cbInitStat4", "cbInitStat5"},
};
// Indexed by row - 37, in the order of the four element captions in kRowCaptions.
const char* const kElementNames[4] = {"cbAbsorbElement", "cbNullElement", "cbHalfElement", "cbWeakElement"};

// The captions left of the rows, by row; rows 6 to 8 share row 5's, and the
// status rows have one caption a set (see Design).
const char* const kRowCaptions[frmJobs::kRows] = {
    "Byte 1 - Job Command",
    "Bytes 2/3 - Ability #1",
    "Bytes 4/5 - Ability #2",
    "Bytes 6/7 - Ability #3",
    "Bytes 8/9 - Ability #4",
    "Bytes 10-13 - Equipment",
    nullptr,
    nullptr,
    nullptr,
    "Byte 14 - HP Bonus",
    "Byte 15 - HP",
    "Byte 16 - MP Bonus",
    "Byte 17 - MP",
    "Byte 18 - Speed Bonus",
    "Byte 19 - Speed",
    "Byte 20 - PA Bonus",
    "Byte 21 - PA",
    "Byte 22 - MA Bonus",
    "Byte 23 - MA",
    "Byte 24 - Move",
    "Byte 25 - Jump",
    "Byte 26 - Evade",
    "Bytes 27-31 - Perm. Status",
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    "Bytes 32-36 - Immune Status",
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    "Bytes 37-41 - Initial Status",
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    "Byte 42 - Absorb Element",
    "Byte 43 - Null Element",
    "Byte 44 - Half Element",
    "Byte 45 - Weak Element",
    "Byte 46 - Monster Portrait",
    "Byte 47 - Monster Palette",
    "Byte 48 - Monster Graphic",
};

// Left edges of the flag rows in the left block (equipment, elements) and
// the right block (statuses), and the room between two boxes of a row.
constexpr int kLeftFlags = 3840;
// Both blocks start their flags 720 twips right of their value boxes: 3120 + 720 = 3840 on the
// left, 5880 + 720 = 6600 here.
constexpr int kRightFlags = 6600;
// Four pixels. The window's width leaves little room for more: the longest status rows have 7380
// twips of boxes and seven gaps, so they end at 6600 + 7380 + 420 = 14400 of 14445. One more pixel
// a gap would add 105 and push the last box over the edge.
constexpr int kFlagGap = 60;
// Row captions reach just under the address labels at 2040, wide enough
// for "Byte 48 - Monster Graphic" (their backgrounds are clear).
constexpr int kCaptionWidth = 1935;

// A flag row packed from `left` in bit order, kFlagGap between its boxes.
FlagRow::Design Packed(int row, const char* name, int left, const FlagBox (&boxes)[8])
{
    // The row number is stored in the flag row as well, so it must be the position at which
    // Design() adds the row.
    FlagRow::Design design{row, name, {}};
    for (int k = 0; k < 8; ++k) {
        design.boxes[k] = {boxes[k].caption, boxes[k].toolTip, left, boxes[k].width};
        // Each box starts where the one before it ends, plus the gap. In row 5 "Rod" stands at
        // 3840 and is 630 wide, so "Axe" starts at 3840 + 630 + 60 = 4530 and "Katana" at 4530 +
        // 600 + 60 = 5190.
        left += boxes[k].width + kFlagGap;
    }
    return design;
}

// Joins shared captions with one row's own tool tips and leaves the placing to the overload above.
// Both arrays are read by bit, so entry k of each must mean the same flag.
FlagRow::Design Packed(int row, const char* name, int left, const Caption8& captions, const char* const (&toolTips)[8])
{
    // Needed only during the call below; the texts it points to are literals and outlive it.
    FlagBox boxes[8];
    for (int k = 0; k < 8; ++k)
        boxes[k] = {captions.boxes[k].caption, toolTips[k], captions.boxes[k].width};
    return Packed(row, name, left, boxes);
}

// The top of a row (twips). On screen rows 41 to 43 stand between row 21
// and row 37.
int Top(int row)
{
    if (row == 0)
        return 600;
    // Rows 1 to 4 are a list's 360 twips apart: 960, 1320, 1680 and 2040. From row 5 on the step
    // is 240.
    if (row <= 4)
        return 960 + 360 * (row - 1);
    if (row <= 21)
        return 2400 + 240 * (row - 5);
    // The status rows fill the height from 3480 to 7320. Equipment row 8 ends above them at 3120 +
    // 240 = 3360, and element row 37 starts at 7320. Both of those flag blocks start at 3840 and
    // reach across the status columns, so moving any of the three blocks up or down can make them
    // overlap.
    if (row <= 36) {
        const int set = (row - 22) / 5;
        // A set takes five rows of 240 and a gap of 120, together 1320. Row 29 is in set 1, third
        // row: 3480 + 1320 + 240 * 2 = 5280.
        return 3480 + 1320 * set + 240 * (row - 22 - 5 * set);
    }
    if (row <= 40)
        return 7320 + 240 * (row - 37);
    // Row 21 starts at 6240, so row 41 follows directly at 6480 and row 43 ends at 7200, above row
    // 37. These rows have no flag boxes, which lets them stand beside the status rows.
    return 6480 + 240 * (row - 41);
}

// The job command: position = value 00 to FF. Every other reading (FFFF
// too) shows no item and runs nothing, so the typed text stays.
ListDesign JobCommandList()
{
    // Value and position are the same number here, so only the way from reading to position needs
    // a function. The range test covers both ends: 0xFF gives 255, while 0x100 and negative
    // readings give -1, no item. The design keeps a pointer to the list, which therefore has to
    // outlive it.
    return {{"cbJobCmd"},
            kLeftFlags,
            3615,
            315,
            &JobCommandValueList(),
            "Set the job command for this job",
            [](int reading) { return reading >= 0 && reading <= 0xFF ? reading : -1; }};
}

// An innate ability: position 0 is 0000, position n is 01A5 + n. A reading
// the list cannot show shows no item and runs nothing.
ListDesign InnateAbilityListDesign(int index)
{
    // Here position and value differ, so the list needs both directions: InnateAbilityPosition
    // finds the item for a reading, and the last function turns a chosen position back into the
    // text of its id. The two must stay inverse to each other, or a choice would come back as
    // another item.
    return {{"cboAbility", index},
            kLeftFlags,
            2055,
            315,
            &InnateAbilityList(),
            "Allows you to set \"innate\" or \"inherent\" abilities",
            InnateAbilityPosition,
            [](int position) { return HexText4(int16_t(InnateAbilityId(position))); }};
}

// The layout is built on the first call and kept until the program ends; each job window is given
// the same constant object.
const EditorDesign& Design()
{
    static const EditorDesign design = [] {
        // Column 0: the left block; column 1: the status rows.
        EditorDesign d{.region = regions::Jobs,
                       .labelName = "lblGSCode",
                       .boxName = "tbJobByte",
                       .columns = {{2040, 3120}, {4800, 5880}}};
        // Counts captions, not rows, because rows without a text use up no index. Row 5 gets
        // lblByteNum(5), row 9 gets 6, row 22 gets 19 and row 43 gets 28. Adding or removing a
        // caption renames all the labels after it.
        int captionIndex = 0;
        for (int row = 0; row < frmJobs::kRows; ++row) {
            RowDesign r{Top(row)};
            if (const char* text = kRowCaptions[row]) {
                r.caption = {{"lblByteNum", captionIndex++}, text, 120, kCaptionWidth};
                // Only rows 22, 27 and 32 get here, since the other status rows have no text. The
                // new caption is complete before it is assigned, so the name with its index
                // carries over. Both heights stay within the 1200 twips of a set's five rows.
                if (row >= 22 && row <= 36)  // a status set's caption, wrapped beside its rows
                    r.caption = {r.caption.name, text, 3840, 975, row == 22 ? 1095 : 615, -1, true};
            }
            // Rows 9 to 21 and 41 to 43 match none of these branches and keep the default
            // companion, so they show a value box alone.
            if (row == 0) {
                r.companion = JobCommandList();
            } else if (row <= 4) {
                // The control array counts from 0: row 1 has cboAbility(0), row 4 has
                // cboAbility(3).
                r.companion = InnateAbilityListDesign(row - 1);
            } else if (row <= 8) {
                // Row 7 takes index 2, so cbEquip3 with the boxes from "Armor" to "Stick" shows
                // record byte 11, which the captions, counting from 1, call byte 12.
                r.companion = Packed(row, kEquipmentNames[row - 5], kLeftFlags, kEquipment[row - 5]);
            } else if (row >= 22 && row <= 36) {
                // Splits the row into set and byte. Row 29 gives 7 / 5 = 1 and 7 % 5 = 2:
                // cbImmuneStat3, whose first box is "Critical" with the tip "Never critical".
                const int set = (row - 22) / 5;
                const int byte = (row - 22) % 5;
                // Moves the address label and value box to the right block's edges, 4800 and 5880;
                // without it they would stand in the left block among rows 9 to 21.
                r.column = 1;
                r.companion =
                    Packed(row, kStatusNames[set][byte], kRightFlags, kStatusCaptions[byte], kStatusTips[set][byte]);
            } else if (row >= 37 && row <= 40) {
                // Eight null pointers, meaning no tip for any box, so that the element rows can
                // use the same Packed overload as the status rows.
                static const char* const kNoTips[8] = {};
                r.companion = Packed(row, kElementNames[row - 37], kLeftFlags, kElementCaptions, kNoTips);
            }
            // Rows carry no number of their own here; the position in this list decides which
            // value of the record a row shows, so they must be added in record order even though
            // Top() places them differently on screen.
            d.rows.push_back(r);
        }
        return d;
    }();
    return design;
}

// The size has to cover the layout: the lowest row, 40, starts at 8040 twips, and the longest
// status rows end at 14400. JobList is passed as a function, so the names are not fetched while
// this constant is built.
const EditorWindowDesign kWindow{
    .className = "frmJobs",
    .caption = "Job Codes",
    .width = 14445,
    .height = 8655,
    .entryList = {{"cbJobs"}, {120, 120, 3015, 315}, "Pick a job, any job..."},
    .entryNames = JobList,
    .report = {{7800, 240, 1215, 495}, kJobReportName, JobReport},
    .copy = {"Copy Codes", {13200, 120, 1215, 495}, {12720, 720, 1695, 1215}, {"Label1", 14}},
};

}  // namespace

frmJobs::frmJobs(QWidget* parent) : EditorWindow(kWindow, Design(), parent)
{
    // The load: lists (nothing chosen, nothing shown), table, then job 4A
    // through the entry list's Click.
    InitJobs();
    // Has to run before the selection below, or the first job would be shown from a table that is
    // still all zeros.
    LoadInfo();
    // Entries count from record 0, so job 4A is record 74, at 0x610B8 + 48 * 74 = 0x61E98.
    selectEntry(kFirstJob);
}

// Unlike the equipment editors' method of the same name, this selects no entry, so no record is
// shown until selectEntry is called.
void frmJobs::InitJobs()
{
    fillEntries();
    fillLists();
}

}  // namespace olv
