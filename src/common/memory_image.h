// The memory image FFTMEM.BIN and the editors' value tables.
//
// Byte n of the image is the game's memory byte at address n. Every editor
// reads its own table region into a value table once, when its window is
// created. A missing file, and every byte at or past the end of a short one,
// reads as 0.
#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <vector>

namespace olv {

inline constexpr const char* kMemoryImageName = "FFTMEM.BIN";

// How the bytes of one record go into the fields of the value table.
enum class FieldLayout {
    Bytes,     // record byte k into field k + byteShift
    JobWords,  // byte 0, four little-endian words, bytes 9..44; 45..47 dropped
};

// One value of a record, as an editor row shows it and the loader fills it:
// where it stands, how wide it is and which field of the value table holds
// it. A cell that is not loaded keeps its field at 0.
struct RecordCell {
    int offset;  // record offset of its (first) byte
    int size;    // 1: a byte; 2: a little-endian 16-bit word
    int field;   // value table field
    bool loaded;
};

struct TableRegion {
    uint32_t base;      // address (file offset) of record 0
    int recordSize;     // bytes per record
    int recordsRead;    // records the loader reads
    int recordsListed;  // records the entry list offers, from record 0
    int fieldCount;     // fields of the value table
    FieldLayout layout;
    int byteShift;  // Bytes layout: field of record byte k is k + byteShift

    constexpr uint32_t bytesRead() const { return uint32_t(recordSize) * uint32_t(recordsRead); }
    constexpr uint32_t end() const { return base + bytesRead(); }  // one past the last byte

    // The values of a record in record order: a byte table has one cell per
    // byte; the job table has byte 0, four words, then bytes 9 to 47, of
    // which 45 to 47 are not loaded. Editor row k shows cell k.
    int cellCount() const;
    RecordCell cell(int index) const;
    // Address of a record's byte.
    constexpr uint32_t address(int record, int offset) const
    {
        return base + uint32_t(recordSize) * uint32_t(record) + uint32_t(offset);
    }
};

namespace regions {
inline constexpr TableRegion AbilityCommon{0x5EBF8, 8, 512, 511, 9, FieldLayout::Bytes, 1};
inline constexpr TableRegion AbilityDetail{0x5FBF0, 14, 512, 367, 15, FieldLayout::Bytes, 1};
inline constexpr TableRegion Jobs{0x610B8, 48, 160, 160, 46, FieldLayout::JobWords, 0};
inline constexpr TableRegion Items{0x62EB8, 12, 257, 256, 12, FieldLayout::Bytes, 0};
inline constexpr TableRegion Weapons{0x63AB8, 8, 129, 128, 8, FieldLayout::Bytes, 0};
inline constexpr TableRegion JobCommands{0x64A94, 25, 176, 176, 25, FieldLayout::Bytes, 0};
inline constexpr TableRegion MonsterCommands{0x65BC4, 5, 49, 48, 6, FieldLayout::Bytes, 0};
}  // namespace regions

// An editor's loaded values, indexed by field and record; zero until loaded.
class ValueTable {
public:
    ValueTable() = default;
    ValueTable(int fields, int records);

    int fields() const { return m_fields; }
    int records() const { return m_records; }

    // The value of `field` in `record`; 0 outside the table.
    int32_t at(int field, int record) const;
    void set(int field, int record, int32_t value);

private:
    int m_fields = 0;
    int m_records = 0;
    std::vector<int32_t> m_values;  // record-major: record * fields + field
};

// The bytes of [base, base + size) of the image at `path`, in one read; bytes
// at or past the end of the file are 0, and so is everything when the file
// does not exist. Only a regular file (or a link to one) is opened. When the
// name stands for anything else (a folder, a FIFO, a socket, a device) or
// cannot be looked up or read (no right to search its folder or to read it),
// the result is all zeros and `error`, if given, receives the reason ("not a
// regular file", or the system's text); otherwise `error` is left empty.
QByteArray ReadImageBytes(const QString& path, uint32_t base, uint32_t size, QString* error = nullptr);

// Spreads a region's bytes over a value table by the region's field layout.
ValueTable BuildValueTable(const TableRegion& region, const QByteArray& bytes);

// Reads a region of the image at `path` into a fresh value table.
ValueTable ReadTable(const TableRegion& region, const QString& path, QString* error = nullptr);

}  // namespace olv
