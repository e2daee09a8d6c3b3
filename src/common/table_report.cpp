#include "table_report.h"

#include <charconv>
#include <cstring>

namespace olv {

QByteArray TableReport(const TableRegion& region, const ValueTable& values, const QStringList& names)
{
    // Room for every name, and for every record a comma, each field with up
    // to eleven characters and its comma, and the line end.
    qsizetype room = 0;
    for (const QString& name : names)
        room += name.size();
    room += qsizetype(region.recordsRead) * (1 + 12 * region.fieldCount + 2);
    QByteArray report(room, Qt::Uninitialized);

    char* out = report.data();
    for (int record = 0; record < region.recordsRead; ++record) {
        if (record < names.size()) {
            const QByteArray name = names.at(record).toLatin1();
            std::memcpy(out, name.constData(), size_t(name.size()));
            out += name.size();
        }
        *out++ = ',';
        for (int field = 0; field < region.fieldCount; ++field) {
            // The decimal form TrimStr gives: no blank, no leading zeros.
            out = std::to_chars(out, out + 11, values.at(field, record)).ptr;
            *out++ = ',';
        }
        *out++ = '\r';
        *out++ = '\n';
    }
    report.truncate(out - report.constData());
    return report;
}

}  // namespace olv
