#include "memory_image.h"

#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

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

#ifdef Q_OS_UNIX

namespace {

// Why a name that exists cannot serve as the memory image, or empty when it
// is a regular file. A FIFO, socket or device is never opened: opening one
// can block or act on the device.
QString NotARegularFile(const struct stat& info)
{
    if (S_ISREG(info.st_mode))
        return {};
    if (S_ISDIR(info.st_mode))
        return qt_error_string(EISDIR);
    return QStringLiteral("not a regular file");
}

// Reads [base, base + size) of the file `name` into `data`, which holds
// zeros; bytes at or past the end of the file are left alone. Returns why the
// file could not be read, or empty when it was read or does not exist.
//
// The name is looked at before it is opened, and opened without waiting, so
// that no kind of file can hold the program up.
QString ReadRegularFile(const QByteArray& name, uint32_t base, char* data, uint32_t size)
{
    struct stat info;
    if (::stat(name.constData(), &info) != 0)
        return errno == ENOENT ? QString() : qt_error_string(errno);
    if (QString reason = NotARegularFile(info); !reason.isEmpty())
        return reason;
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return errno == ENOENT ? QString() : qt_error_string(errno);

    QString reason = ::fstat(fd, &info) == 0 ? NotARegularFile(info) : qt_error_string(errno);
    uint32_t done = 0;
    while (reason.isEmpty() && done < size && off_t(base) + off_t(done) < info.st_size) {
        const ssize_t got = ::pread(fd, data + done, size - done, off_t(base) + off_t(done));
        if (got == 0)
            break;
        if (got > 0)
            done += uint32_t(got);
        else if (errno != EINTR)
            reason = qt_error_string(errno);
    }
    ::close(fd);
    return reason;
}

}  // namespace

QByteArray ReadImageBytes(const QString& path, uint32_t base, uint32_t size, QString* error)
{
    QByteArray bytes(qsizetype(size), '\0');
    const QString reason = ReadRegularFile(QFile::encodeName(path), base, bytes.data(), size);
    if (!reason.isEmpty())
        bytes.fill('\0');
    if (error)
        *error = reason;
    return bytes;
}

#else

QByteArray ReadImageBytes(const QString& path, uint32_t base, uint32_t size, QString* error)
{
    QByteArray bytes(qsizetype(size), '\0');
    if (error)
        error->clear();

    QFile file(path);
    if (!file.exists())
        return bytes;
    const QFileInfo info(path);
    if (!info.isFile() || !file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = info.isDir()     ? QStringLiteral("Is a directory")
                     : !info.isFile() ? QStringLiteral("not a regular file")
                                      : file.errorString();
        return bytes;
    }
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

#endif

namespace {

// The job record: byte 0, the four innate-ability words, then bytes 9 to 44;
// bytes 45 to 47 are shown but never loaded.
constexpr int kJobCells = 5 + 39;

RecordCell JobCell(int index)
{
    if (index == 0)
        return {0, 1, 1, true};
    if (index <= 4)
        return {2 * index - 1, 2, index + 1, true};
    const int offset = index + 4;
    return {offset, 1, index + 1, offset <= 44};
}

}  // namespace

int TableRegion::cellCount() const
{
    return layout == FieldLayout::JobWords ? kJobCells : recordSize;
}

RecordCell TableRegion::cell(int index) const
{
    if (layout == FieldLayout::JobWords)
        return JobCell(index);
    return {index, 1, index + byteShift, true};
}

ValueTable BuildValueTable(const TableRegion& region, const QByteArray& bytes)
{
    ValueTable table(region.fieldCount, region.recordsRead);
    const auto* data = reinterpret_cast<const uint8_t*>(bytes.constData());
    const int cells = region.cellCount();
    for (int r = 0; r < region.recordsRead; ++r) {
        const uint8_t* rec = data + size_t(r) * size_t(region.recordSize);
        for (int c = 0; c < cells; ++c) {
            const RecordCell cell = region.cell(c);
            if (!cell.loaded)
                continue;
            int32_t value = rec[cell.offset];
            if (cell.size == 2)
                value += 256 * rec[cell.offset + 1];
            table.set(cell.field, r, value);
        }
    }
    return table;
}

ValueTable ReadTable(const TableRegion& region, const QString& path, QString* error)
{
    return BuildValueTable(region, ReadImageBytes(path, region.base, region.bytesRead(), error));
}

}  // namespace olv
