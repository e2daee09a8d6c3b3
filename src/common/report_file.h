// Writing a report file into the working directory.
#pragma once

#include <QByteArray>
#include <QString>

class QWidget;

namespace olv {

// Writes `bytes` as the file `name` (a bare name: the working directory),
// replacing a file of that name only once the whole text is written, so that
// an earlier report stays whole when writing fails. Then shows
// "<name> written". On failure shows a message naming the file and the
// system's reason instead, and returns false.
bool WriteReportFile(QWidget* parent, const QString& name, const QByteArray& bytes);

}  // namespace olv
