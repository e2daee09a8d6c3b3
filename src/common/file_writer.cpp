#include "file_writer.h"

#ifdef Q_OS_UNIX
#include <QFile>
#include <QRandomGenerator>
#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#else
#include <QFileInfo>
#include <QSaveFile>
#endif

namespace olv {

#ifdef Q_OS_UNIX

// On Unix the file is written here rather than through QSaveFile: with Qt
// 6.4, a write cut short by the system (a file size limit, a full disk)
// left QSaveFile committing a shortened file as a success when buffered, and
// giving "Unknown error" when unbuffered; the calls below give the system's
// own reason for the one that failed.

namespace {

// The file that `path` stands for once every link is followed: the path of
// the last link's target (which need not exist), or `path` itself. Sets
// `error` and returns nothing when a link cannot be read or the chain is too
// long.
QByteArray FinalTarget(QByteArray path, int* error)
{
    for (int links = 0; links < 40; ++links) {
        struct stat info;
        if (::lstat(path.constData(), &info) != 0) {
            if (errno == ENOENT)
                return path;
            *error = errno;
            return {};
        }
        if (!S_ISLNK(info.st_mode))
            return path;
        char target[PATH_MAX];
        const ssize_t length = ::readlink(path.constData(), target, sizeof target);
        if (length < 0 || size_t(length) >= sizeof target) {
            *error = length < 0 ? errno : ENAMETOOLONG;
            return {};
        }
        const QByteArray next(target, length);
        const qsizetype slash = path.lastIndexOf('/');
        path = next.startsWith('/') || slash < 0 ? next : path.left(slash + 1) + next;
    }
    *error = ELOOP;
    return {};
}

// Opens a new file beside `target` to write into, with the permissions a new
// file gets (or those of `existing`). Returns its descriptor and name, or -1
// with errno set.
int OpenBeside(const QByteArray& target, const struct stat* existing, QByteArray* temporary)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        *temporary = target + '.' + QByteArray::number(QRandomGenerator::global()->generate(), 36);
        const int fd = ::open(temporary->constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno == EEXIST)
            continue;
        // The old file's permissions go to the new one where the system
        // lets them; the text is written either way.
        if (fd >= 0 && existing)
            ::fchmod(fd, existing->st_mode & 07777);
        return fd;
    }
    errno = EEXIST;
    return -1;
}

// Writes every byte to `fd` and puts it on disk; 0, or the errno of the call
// that failed.
int WriteAll(int fd, const QByteArray& bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t wrote = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (wrote < 0 && errno == EINTR)
            continue;
        if (wrote < 0)
            return errno;
        done += wrote;
    }
    return ::fsync(fd) == 0 ? 0 : errno;
}

}  // namespace

QString WriteFileReplacing(const QString& name, const QByteArray& bytes)
{
    int error = 0;
    const QByteArray target = FinalTarget(QFile::encodeName(name), &error);
    if (error)
        return qt_error_string(error);

    // Whatever is not a regular file is left as it is: replacing a device or
    // FIFO by a file, or writing into one, is never what a report means.
    struct stat existing;
    const bool exists = ::stat(target.constData(), &existing) == 0;
    if (!exists && errno != ENOENT)
        return qt_error_string(errno);
    if (exists && S_ISDIR(existing.st_mode))
        return qt_error_string(EISDIR);
    if (exists && !S_ISREG(existing.st_mode))
        return QStringLiteral("not a regular file");
    if (exists && ::access(target.constData(), W_OK) != 0)
        return qt_error_string(errno);

    QByteArray temporary;
    const int fd = OpenBeside(target, exists ? &existing : nullptr, &temporary);
    if (fd < 0)
        return qt_error_string(errno);
    error = WriteAll(fd, bytes);
    if (::close(fd) != 0 && !error)
        error = errno;
    if (!error && ::rename(temporary.constData(), target.constData()) != 0)
        error = errno;
    if (error)
        ::unlink(temporary.constData());
    return error ? qt_error_string(error) : QString();
}

#else

QString WriteFileReplacing(const QString& name, const QByteArray& bytes)
{
    const QFileInfo info(name);
    if (info.exists() && !info.isFile())
        return info.isDir() ? QStringLiteral("Is a directory") : QStringLiteral("not a regular file");
    QSaveFile file(name);
    bool written = file.open(QIODevice::WriteOnly);
    if (written)
        written = file.write(bytes) == bytes.size();
    if (written)
        written = file.commit();
    if (written)
        return {};
    const QString reason = file.errorString();
    file.cancelWriting();
    return reason;
}

#endif

}  // namespace olv
