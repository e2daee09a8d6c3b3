/*
 * Wraps ReadTable for the editors: a non-empty error is shown without a parent window, and the
 * table is returned either way.
 */
#include "table_loader.h"

#include "ui.h"

namespace olv {

ValueTable LoadTable(const TableRegion& region)
{
    QString error;
    ValueTable table = ReadTable(region, QString::fromLatin1(kMemoryImageName), &error);
    if (!error.isEmpty())
        ShowMessage(nullptr,
                    QStringLiteral("%1 could not be read: %2").arg(QString::fromLatin1(kMemoryImageName), error));
    return table;
}

}  // namespace olv
