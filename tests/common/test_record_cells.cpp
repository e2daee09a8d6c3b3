// The cells of a record: what each editor row shows and the loader fills.
#include "conversions.h"
#include "memory_image.h"

#include <gtest/gtest.h>

using namespace olv;

TEST(RecordCells, ByteTablesHaveOneCellPerByte)
{
    const struct {
        const TableRegion& region;
        int cells;
        // Added to the byte number to give the field: byte 13 of an ability detail record is field
        // 14, byte 11 of an item is field 11.
        int shift;
    } tables[] = {{regions::AbilityCommon, 8, 1}, {regions::AbilityDetail, 14, 1}, {regions::Items, 12, 0},
                  {regions::Weapons, 8, 0},       {regions::JobCommands, 25, 0},   {regions::MonsterCommands, 5, 0}};
    for (const auto& t : tables) {
        ASSERT_EQ(t.region.cellCount(), t.cells);
        for (int k = 0; k < t.cells; ++k) {
            const RecordCell cell = t.region.cell(k);
            EXPECT_EQ(cell.offset, k);
            EXPECT_EQ(cell.size, 1);
            EXPECT_EQ(cell.field, k + t.shift);
            EXPECT_TRUE(cell.loaded);
        }
    }
}

TEST(RecordCells, JobRecordHasFourWordsAndThreeBytesNeverLoaded)
{
    const TableRegion& jobs = regions::Jobs;
    // The 48 bytes make 1 byte cell, 4 word cells and 39 more byte cells. From row 5 on, the
    // offset is row + 4 and the field row + 1, so row 21 is byte 25 and field 22.
    ASSERT_EQ(jobs.cellCount(), 44);
    const struct {
        int row, offset, size, field;
        bool loaded;
    } cases[] = {{0, 0, 1, 1, true},     {1, 1, 2, 2, true},     {2, 3, 2, 3, true},    {3, 5, 2, 4, true},
                 {4, 7, 2, 5, true},     {5, 9, 1, 6, true},     {21, 25, 1, 22, true}, {40, 44, 1, 41, true},
                 {41, 45, 1, 42, false}, {42, 46, 1, 43, false}, {43, 47, 1, 44, false}};
    for (const auto& c : cases) {
        const RecordCell cell = jobs.cell(c.row);
        EXPECT_EQ(cell.offset, c.offset) << c.row;
        EXPECT_EQ(cell.size, c.size) << c.row;
        EXPECT_EQ(cell.field, c.field) << c.row;
        EXPECT_EQ(cell.loaded, c.loaded) << c.row;
    }
    // 0x610B8 + 48 * 0x4A + 1 = 0x61E99. The next line reaches the table's last byte, one below
    // its end at 0x62EB8.
    EXPECT_EQ(jobs.address(0x4A, jobs.cell(1).offset), 0x61E99u);
    EXPECT_EQ(jobs.address(0x9F, jobs.cell(43).offset), 0x62EB7u);
}

TEST(RecordCells, AddressLabelsCarryTheCodeType)
{
    // The label is 30 for a byte or 80 for a word, then the address zero-padded to six hex digits.
    EXPECT_EQ(AddressText(CodeType::Byte, 0x610B8), "300610B8");
    EXPECT_EQ(AddressText(CodeType::Word, 0x610B9), "800610B9");
}
