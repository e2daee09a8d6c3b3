/*
 * Writes through WriteFileReplacing and turns its text result into a message and a bool: an empty
 * reason means success, any other text failure.
 */
#include "report_file.h"

#include "file_writer.h"
#include "ui.h"

namespace olv {

bool WriteReportFile(QWidget* parent, const QString& name, const QByteArray& bytes)
{
    const QString reason = WriteFileReplacing(name, bytes);
    if (!reason.isEmpty()) {
        ShowMessage(parent, QStringLiteral("%1 could not be written: %2").arg(name, reason));
        return false;
    }
    ShowMessage(parent, name + QStringLiteral(" written"));
    return true;
}

}  // namespace olv
