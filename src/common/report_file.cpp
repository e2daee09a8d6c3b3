/*
 * Sends a report's bytes through QSaveFile, stopping at the first step that fails, and tells the
 * user the outcome.
 */
#include "report_file.h"

#include "ui.h"

#include <QSaveFile>

namespace olv {

bool WriteReportFile(QWidget* parent, const QString& name, const QByteArray& bytes)
{
    QSaveFile file(name);
    bool written = file.open(QIODevice::WriteOnly);
    if (written)
        written = file.write(bytes) == bytes.size();
    if (written)
        written = file.commit();
    if (!written) {
        // Read before cancelWriting, which puts its own error text over the system's reason.
        const QString reason = file.errorString();
        file.cancelWriting();
        ShowMessage(parent, QStringLiteral("%1 could not be written: %2").arg(name, reason));
        return false;
    }
    ShowMessage(parent, name + QStringLiteral(" written"));
    return true;
}

}  // namespace olv
