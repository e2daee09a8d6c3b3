/*
 * Reads one region of a memory image file into a table of numbers by field and record. LoadTable
 * calls ReadTable, which passes the bytes from ReadImageBytes to BuildValueTable. A failed read
 * still yields a full table of zeros, and its error text travels up to LoadTable, which shows it.
 */
#include "memory_image.h"

#include "ui.h"

#include <QFile>
#include <QFileInfo>

namespace olv {

ValueTable::ValueTable(int fields, int records)
    : m_fields(fields), m_records(records), m_values(size_t(fields) * size_t(records), 0)
{
}

int32_t ValueTable::at(int field, int record) const
{
    if (field < 0 || field >= m_fields || record < 0 || record >= m_records)
        return 0;
    // A record's fields lie side by side: with 10 fields, field 3 of record 2 is at index 23.
    return m_values[size_t(record) * size_t(m_fields) + size_t(field)];
}

void ValueTable::set(int field, int record, int32_t value)
{
    if (field < 0 || field >= m_fields || record < 0 || record >= m_records)
        return;
    m_values[size_t(record) * size_t(m_fields) + size_t(field)] = value;
}

QByteArray ReadImageBytes(const QString& path, uint32_t base, uint32_t size, QString* error)
{
    // Every return hands back `size` bytes, zero where nothing was read; BuildValueTable relies on
    // this, as it does not check the length.
    QByteArray bytes(qsizetype(size), '\0');
    if (error)
        error->clear();

    QFile file(path);
    // A missing file is no error: the zeros come back with the error text empty.
    if (!file.exists())
        return bytes;
    if (QFileInfo(path).isDir() || !file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = QFileInfo(path).isDir() ? QStringLiteral("Is a directory") : file.errorString();
        return bytes;
    }
    // An image that ends before `base` gives all zeros, and one that ends inside the region leaves
    // zeros after its last byte, both without an error.
    if (qint64(base) < file.size() && file.seek(base)) {
        const qint64 got = file.read(bytes.data(), size);
        if (got < 0 && error)
            *error = file.errorString();
        if (got < 0)
            bytes.fill('\0');
    }
    file.close();
    return bytes;
}

ValueTable BuildValueTable(const TableRegion& region, const QByteArray& bytes)
{
    ValueTable table(region.fieldCount, region.recordsRead);
    const auto* data = reinterpret_cast<const uint8_t*>(bytes.constData());
    for (int r = 0; r < region.recordsRead; ++r) {
        const uint8_t* rec = data + size_t(r) * size_t(region.recordSize);
        switch (region.layout) {
        case FieldLayout::Bytes:
            for (int k = 0; k < region.recordSize; ++k)
                table.set(k + region.byteShift, r, rec[k]);
            break;
        case FieldLayout::JobWords:
            table.set(1, r, rec[0]);
            for (int w = 0; w < 4; ++w)
                table.set(2 + w, r, rec[1 + 2 * w] + 256 * rec[2 + 2 * w]);
            // Bytes 9 to 44 go to fields 6 to 41, right after the words; field 0 stays 0.
            for (int k = 9; k <= 44; ++k)
                table.set(k - 3, r, rec[k]);
            break;  // record bytes 45..47 are not kept
        }
    }
    return table;
}

ValueTable ReadTable(const TableRegion& region, const QString& path, QString* error)
{
    return BuildValueTable(region, ReadImageBytes(path, region.base, region.bytesRead(), error));
}

ValueTable LoadTable(const TableRegion& region)
{
    QString error;
    ValueTable table = ReadTable(region, QString::fromLatin1(kMemoryImageName), &error);
    if (!error.isEmpty())
        ShowMessage(nullptr, QStringLiteral("%1 could not be read: %2")
                                 .arg(QString::fromLatin1(kMemoryImageName), error));
    return table;
}

}  // namespace olv
