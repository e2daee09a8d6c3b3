// Replacing a report file: what stands under its name (links, FIFOs,
// folders, sockets) and what the system says when writing fails.
#include "file_writer.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <csignal>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>
#include <ostream>

#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

// GoogleTest finds this by argument-dependent lookup, so it has to stand in QString's own
// namespace and not inside olv.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace olv {
namespace {

// Runs `work` in a child process (so that limits and a working folder it
// sets go with it) and returns the text it returned.
QString InChild(const std::function<QString()>& work)
{
    int channel[2];
    if (::pipe(channel) != 0)
        return QStringLiteral("(no pipe)");
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(channel[0]);
        const QByteArray answer = work().toUtf8();
        // The child leaves with _exit, which skips exit handlers and the flushing of stdio buffers
        // copied from the parent; otherwise pending test output could be printed twice.
        [[maybe_unused]] const ssize_t sent = ::write(channel[1], answer.constData(), size_t(answer.size()));
        ::_exit(0);
    }
    ::close(channel[1]);
    // The parent has closed its own write end by now; while that stayed open, read() would never
    // report the end of the data. Reading to the end before waitpid() also keeps the child from
    // blocking on a full pipe.
    QByteArray answer;
    char buffer[256];
    for (ssize_t got; child > 0 && (got = ::read(channel[0], buffer, sizeof buffer)) > 0;)
        answer.append(buffer, got);
    ::close(channel[0]);
    int status = 0;
    // A failed fork is tested first because waitpid(-1) would wait for any child. A child killed
    // by a signal gives the fixed text, which matches no expected reason.
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return QStringLiteral("(the child did not end normally)");
    return QString::fromUtf8(answer);
}

// Gives each test a temporary folder of its own, removed with the fixture. Names passed to the
// helpers are relative to it, and native() supplies the encoded bytes that POSIX calls take.
struct ReportFile : ::testing::Test {
    QString path(const QString& name) const { return dir.filePath(name); }
    QByteArray native(const QString& name) const { return QFile::encodeName(path(name)); }
    QString report() const { return path(QStringLiteral("FFTABIL.CSV")); }

    QStringList entries(const QString& folder = QString()) const
    {
        // System brings in FIFOs, sockets and dangling links, and Hidden brings in dot files, so a
        // leftover temporary file can't go unnoticed. Sorting by name makes two listings
        // comparable.
        return QDir(path(folder))
            .entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    }
    void write(const QString& name, const QByteArray& bytes) const
    {
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }
    QByteArray read(const QString& name) const
    {
        QFile file(path(name));
        // EXPECT and not ASSERT, because a fatal assertion needs a function returning void. After
        // a failed open the result is empty.
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
        return file.readAll();
    }
    // The kind of file `name` is, links not followed.
    mode_t kind(const QString& name) const
    {
        struct stat info;
        // 0 stands for a name that isn't there and equals none of the S_IF kinds.
        return ::lstat(native(name).constData(), &info) == 0 ? info.st_mode & S_IFMT : 0;
    }

    QTemporaryDir dir;
};

TEST_F(ReportFile, NameThatIsNoRegularFileIsLeftAsItIs)
{
    const QString name = QStringLiteral("FFTABIL.CSV");
    const struct {
        const char* what;
        const char* target;  // what the report name links to, or null: the name itself
        void (*make)(const ReportFile&, const QString&);
        mode_t kind;
        const char* reason;
    } cases[] = {
        {"fifo", nullptr,
         [](const ReportFile& t, const QString& n) { ASSERT_EQ(::mkfifo(t.native(n).constData(), 0644), 0); }, S_IFIFO,
         "not a regular file"},
        {"link to a fifo", "pipe",
         [](const ReportFile& t, const QString& n) { ASSERT_EQ(::mkfifo(t.native(n).constData(), 0644), 0); }, S_IFIFO,
         "not a regular file"},
        {"link to a folder", "folder",
         [](const ReportFile& t, const QString& n) { ASSERT_TRUE(QDir(t.dir.path()).mkdir(n)); }, S_IFDIR,
         "Is a directory"},
        {"link to a socket", "socket",
         [](const ReportFile& t, const QString& n) {
             const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
             ASSERT_GE(fd, 0);
             sockaddr_un address{};
             address.sun_family = AF_UNIX;
             const QByteArray where = t.native(n);
             // The path must be strictly shorter than sun_path so that the zeroed array still ends
             // it with a null byte. A very long temporary folder path fails here.
             ASSERT_LT(size_t(where.size()), sizeof address.sun_path);
             std::memcpy(address.sun_path, where.constData(), size_t(where.size()));
             // bind() makes the socket's file, which stays after close() until it is removed.
             EXPECT_EQ(::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
             ::close(fd);
         },
         S_IFSOCK, "not a regular file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one folder, so the last case's entries go first. QFile::remove takes
        // away links, FIFOs and sockets themselves, and a real folder falls through to
        // removeRecursively.
        for (const QString& entry : entries())
            ASSERT_TRUE(QFile::remove(path(entry)) || QDir(path(entry)).removeRecursively());
        const QString target = c.target ? QString::fromLatin1(c.target) : name;
        c.make(*this, target);
        if (c.target) {
            ASSERT_EQ(::symlink(c.target, native(name).constData()), 0);
        }
        // Taken after the setup and before the write, so any difference later comes from
        // WriteFileReplacing.
        const QStringList before = entries();

        EXPECT_EQ(WriteFileReplacing(report(), "report\r\n"), QString::fromLatin1(c.reason));
        EXPECT_EQ(kind(target), c.kind);
        if (c.target) {
            EXPECT_EQ(kind(name), mode_t(S_IFLNK));
            EXPECT_EQ(QFileInfo(report()).symLinkTarget(), path(target));
        }
        EXPECT_EQ(entries(), before) << "nothing made beside it";
    }
}

TEST_F(ReportFile, LinkedFileIsReplacedAndTheLinksStay)
{
    // FFTABIL.CSV -> hop -> sub/real, relative links both.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("sub")));
    write(QStringLiteral("sub/real"), "the earlier report\r\n");
    // Set explicitly so that the umask plays no part. 0640 also differs from the 0600 usual for
    // temporary files, so a replacement that didn't take over the mode would show.
    ASSERT_EQ(::chmod(native(QStringLiteral("sub/real")).constData(), 0640), 0);
    ASSERT_EQ(::symlink("sub/real", native(QStringLiteral("hop")).constData()), 0);
    ASSERT_EQ(::symlink("hop", native(QStringLiteral("FFTABIL.CSV")).constData()), 0);

    // An empty text means success; otherwise the result is the reason for the failure.
    EXPECT_EQ(WriteFileReplacing(report(), "new\r\n"), QString());
    EXPECT_EQ(read(QStringLiteral("sub/real")), "new\r\n");
    EXPECT_EQ(kind(QStringLiteral("FFTABIL.CSV")), mode_t(S_IFLNK));
    EXPECT_EQ(kind(QStringLiteral("hop")), mode_t(S_IFLNK));
    struct stat info;
    ASSERT_EQ(::stat(native(QStringLiteral("sub/real")).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, mode_t(0640)) << "permissions kept";
    // A temporary file left next to the link's final target would be listed here.
    EXPECT_EQ(entries(QStringLiteral("sub")), QStringList{QStringLiteral("real")});

    // A link to a file not yet there makes the file.
    ASSERT_TRUE(QFile::remove(path(QStringLiteral("sub/real"))));
    EXPECT_EQ(WriteFileReplacing(report(), "again\r\n"), QString());
    EXPECT_EQ(read(QStringLiteral("sub/real")), "again\r\n");
    EXPECT_EQ(kind(QStringLiteral("FFTABIL.CSV")), mode_t(S_IFLNK));
}

TEST_F(ReportFile, FailedWriteKeepsTheEarlierFileAndGivesTheSystemsReason)
{
    const QByteArray earlier(3000, 'o');
    write(QStringLiteral("FFTABIL.CSV"), earlier);
    const QString name = report();

    // A limit on the size of files this process writes; the signal the
    // system sends at the limit ignored, so that the write itself fails.
    const QString tooLarge = InChild([name] {
        // The limit lies below the 4096 bytes to be written, so the write can't complete. It is
        // set in the child because an unprivileged process can't raise its hard limit again, and
        // the parent still has files to write.
        const rlimit limit{1000, 1000};
        if (::setrlimit(RLIMIT_FSIZE, &limit) != 0 || std::signal(SIGXFSZ, SIG_IGN) == SIG_ERR)
            return QStringLiteral("(no limit)");
        return WriteFileReplacing(name, QByteArray(4096, 'n'));
    });
    EXPECT_EQ(tooLarge, QStringLiteral("File too large"));
    EXPECT_EQ(read(QStringLiteral("FFTABIL.CSV")), earlier);
    EXPECT_EQ(entries(), QStringList{QStringLiteral("FFTABIL.CSV")}) << "no temporary file left";

    // A working folder deleted under the program.
    const QString gone = path(QStringLiteral("gone"));
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("gone")));
    const QString deleted = InChild([gone] {
        const QByteArray where = QFile::encodeName(gone);
        // The child enters the folder before removing it, so its working folder no longer has a
        // name and the relative report name can't be created. The parent's working folder is
        // untouched.
        if (::chdir(where.constData()) != 0 || ::rmdir(where.constData()) != 0)
            return QStringLiteral("(no deleted folder)");
        return WriteFileReplacing(QStringLiteral("FFTABIL.CSV"), "report\r\n");
    });
    EXPECT_EQ(deleted, QStringLiteral("No such file or directory"));
}

}  // namespace
}  // namespace olv
