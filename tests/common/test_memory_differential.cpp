// The table loader against a deliberately naive reader: random memory images
// of every size class, and for each the loader's seven value tables compared
// field by field with what reading the file one byte at a time gives.
//
// The reference keeps its own copy of the table layout (base, record size,
// records, fields and where each record byte goes) so that a wrong constant
// in the program's region table shows up as a difference.
#include "fixtures.h"
#include "memory_image.h"
#include "table_loader.h"

#include <QFile>
#include <cstdio>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

using namespace olv;
using olv::test::UiCapture;
using olv::test::WorkDir;

namespace {

enum class Layout { ByteToField, ByteToNextField, Job };

struct ReferenceTable {
    const char* name;
    uint32_t base;
    int recordSize;
    int records;
    int fields;
    Layout layout;
    const TableRegion& region;  // the program's region, compared against
};

const ReferenceTable kTables[] = {
    {"ability common", 0x5EBF8, 8, 512, 9, Layout::ByteToNextField, regions::AbilityCommon},
    {"ability detail", 0x5FBF0, 14, 512, 15, Layout::ByteToNextField, regions::AbilityDetail},
    {"job", 0x610B8, 48, 160, 46, Layout::Job, regions::Jobs},
    {"item", 0x62EB8, 12, 257, 12, Layout::ByteToField, regions::Items},
    {"weapon", 0x63AB8, 8, 129, 8, Layout::ByteToField, regions::Weapons},
    {"job command", 0x64A94, 25, 176, 25, Layout::ByteToField, regions::JobCommands},
    {"monster command", 0x65BC4, 5, 49, 6, Layout::ByteToField, regions::MonsterCommands},
};

constexpr uint32_t kFullImage = 416953;

// fields x records, record-major, as the naive reader fills it.
using Table = std::vector<std::vector<int32_t>>;

// Opens FFTMEM.BIN, goes to the base and takes the next byte for every
// record byte in turn; a byte that is not there reads as 0.
Table ReadNaively(const ReferenceTable& t)
{
    Table table(size_t(t.records), std::vector<int32_t>(size_t(t.fields), 0));
    std::FILE* file = std::fopen("FFTMEM.BIN", "rb");
    if (!file)
        return table;
    std::fseek(file, long(t.base), SEEK_SET);
    auto next = [file] {
        const int c = std::fgetc(file);
        return c == EOF ? 0 : c;
    };
    for (int r = 0; r < t.records; ++r) {
        std::vector<int32_t>& rec = table[size_t(r)];
        switch (t.layout) {
        case Layout::ByteToField:
            for (int k = 0; k < t.recordSize; ++k)
                rec[size_t(k)] = next();
            break;
        case Layout::ByteToNextField:
            for (int k = 0; k < t.recordSize; ++k)
                rec[size_t(k + 1)] = next();
            break;
        case Layout::Job:
            rec[1] = next();
            for (int w = 0; w < 4; ++w) {
                const int low = next();
                const int high = next();
                rec[size_t(2 + w)] = low + 256 * high;
            }
            for (int k = 9; k <= 44; ++k)
                rec[size_t(k - 3)] = next();
            for (int k = 45; k <= 47; ++k)
                next();
            break;
        }
    }
    std::fclose(file);
    return table;
}

struct ImageCase {
    std::string name;
    bool present;
    uint32_t size;
};

// A number from lo up to hi - 1.
uint32_t Pick(std::mt19937& random, uint32_t lo, uint32_t hi)
{
    return lo + uint32_t(random() % (hi - lo));
}

// No file, an empty file, for every table a file shorter than its start,
// one ending right before it, at its first byte, inside it and one byte
// short of its end, the exact full size, one byte less, and a larger file.
std::vector<ImageCase> SizeClasses(std::mt19937& random)
{
    std::vector<ImageCase> cases{{"no file", false, 0}, {"empty", true, 0}};
    for (const ReferenceTable& t : kTables) {
        const uint32_t end = t.base + uint32_t(t.recordSize * t.records);
        const std::string n = t.name;
        cases.push_back({n + ": shorter than its start", true, Pick(random, 1, t.base)});
        cases.push_back({n + ": ends before its start", true, t.base});
        cases.push_back({n + ": ends after its first byte", true, t.base + 1});
        cases.push_back({n + ": ends inside", true, Pick(random, t.base + 2, end - 1)});
        cases.push_back({n + ": ends one byte short", true, end - 1});
    }
    cases.push_back({"exactly 416,953 bytes", true, kFullImage});
    cases.push_back({"416,952 bytes", true, kFullImage - 1});
    cases.push_back({"larger", true, Pick(random, kFullImage + 1, kFullImage + 65537)});
    return cases;
}

void WriteImage(uint32_t size, std::mt19937& random)
{
    QByteArray bytes(qsizetype(size), '\0');
    for (char& b : bytes)
        b = char(random() & 0xFF);
    QFile file(QString::fromLatin1(kMemoryImageName));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

}  // namespace

TEST(MemoryImageDifferential, EveryTableOfEverySizeClassMatchesTheByteRule)
{
    std::mt19937 random(20240611);
    for (const ImageCase& image : SizeClasses(random)) {
        SCOPED_TRACE(image.name + " (" + std::to_string(image.size) + " bytes)");
        WorkDir dir;
        UiCapture ui;
        if (image.present)
            WriteImage(image.size, random);

        for (const ReferenceTable& t : kTables) {
            SCOPED_TRACE(t.name);
            const Table expected = ReadNaively(t);
            const ValueTable table = LoadTable(t.region);
            ASSERT_EQ(table.fields(), t.fields);
            ASSERT_EQ(table.records(), t.records);
            int differences = 0;
            for (int r = 0; r < t.records && differences < 5; ++r)
                for (int f = 0; f < t.fields; ++f)
                    if (table.at(f, r) != expected[size_t(r)][size_t(f)]) {
                        ADD_FAILURE() << "record " << r << " field " << f << ": loaded " << table.at(f, r)
                                      << ", byte rule " << expected[size_t(r)][size_t(f)];
                        ++differences;
                    }
        }
        EXPECT_TRUE(ui.messages.isEmpty()) << ui.messages.join(QLatin1Char('|')).toStdString();
    }
}
