// Replacing a file in one step, so that an earlier file stays whole when
// writing fails.
#pragma once

#include <QByteArray>
#include <QString>

namespace olv {

// Writes `bytes` as the file `name`, replacing a file of that name only once
// the whole text is on disk, so that an earlier file stays whole when writing
// fails. A link is followed and its target written; the link stays. A file
// that is there keeps its permissions, and one that may not be written is
// not replaced. A name that exists and is no regular file once links are
// followed (a folder, a FIFO, a socket, a device) is neither opened nor
// replaced. Returns why the file was not written ("not a regular file", or
// the system's reason for the call that failed), or empty when it was.
QString WriteFileReplacing(const QString& name, const QByteArray& bytes);

}  // namespace olv
