// A table report: a whole value table as comma-separated text, one line per
// record read: the entry list's text of the record (nothing past the list's
// last item), a comma, then every field of the region in decimal, each
// followed by a comma, and CR LF. No header, no quoting.
#pragma once

#include "memory_image.h"

#include <QByteArray>
#include <QStringList>

namespace olv {

// The report's bytes, from the loaded values and the entry list's texts
// (single-byte characters).
QByteArray TableReport(const TableRegion& region, const ValueTable& values, const QStringList& names);

}  // namespace olv
