// Writing a report file into the working directory.
#pragma once

#include "file_writer.h"

class QWidget;

namespace olv {

// Writes `bytes` as the file `name` (a bare name: the working directory) by
// WriteFileReplacing, then shows "<name> written". On failure shows a message
// naming the file and the reason instead, and returns false.
bool WriteReportFile(QWidget* parent, const QString& name, const QByteArray& bytes);

}  // namespace olv
