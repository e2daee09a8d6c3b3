// The editors' loader: reads a table region of FFTMEM.BIN into a value table
// and tells the user when the file exists but cannot be read.
#pragma once

#include "memory_image.h"

namespace olv {

// Reads a region of FFTMEM.BIN in the working directory. When the file exists
// but cannot be read, the user is told once (a message box naming the file
// and the reason) and the table stays zero.
ValueTable LoadTable(const TableRegion& region);

}  // namespace olv
