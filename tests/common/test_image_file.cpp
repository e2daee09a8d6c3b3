// What the memory image reader does with names that are not a plain file:
// FIFOs, sockets, devices, folders, links, a folder it may not search. Each
// read runs under a deadline, so that a read that blocks fails the test
// instead of hanging it.
#include "memory_image.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <chrono>
#include <cstring>
#include <future>
#include <gtest/gtest.h>
#include <ostream>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace olv {
namespace {

using namespace std::chrono_literals;

constexpr uint32_t kBase = regions::Weapons.base;
constexpr uint32_t kSize = regions::Weapons.bytesRead();

bool AllZero(const QByteArray& bytes)
{
    return bytes.count('\0') == bytes.size();
}

struct Outcome {
    bool returnedInTime = false;
    QByteArray bytes;
    QString error;
};

// Reads the image at `path` on a thread and waits a second for it. A read
// still blocked then is let go by opening `path` for writing, as a writer of
// a FIFO would, and the outcome says it did not return in time.
Outcome ReadWithDeadline(const QString& path, bool mayBlock)
{
    auto read = std::async(std::launch::async, [path] {
        Outcome out;
        out.bytes = ReadImageBytes(path, kBase, kSize, &out.error);
        return out;
    });
    const bool inTime = read.wait_for(1s) == std::future_status::ready;
    if (!inTime && mayBlock) {
        while (read.wait_for(100ms) != std::future_status::ready) {
            const int writer = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_NONBLOCK);
            if (writer >= 0)
                ::close(writer);
        }
    }
    Outcome out = read.get();
    out.returnedInTime = inTime;
    return out;
}

struct ImageFile : ::testing::Test {
    QString path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
    QByteArray native(const char* name) const { return QFile::encodeName(path(name)); }
    QString image() const { return path("FFTMEM.BIN"); }

    void makeFifo(const char* name) const { ASSERT_EQ(::mkfifo(native(name).constData(), 0644), 0); }
    void makeSocket(const char* name) const
    {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        ASSERT_GE(fd, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray where = native(name);
        ASSERT_LT(size_t(where.size()), sizeof address.sun_path);
        std::memcpy(address.sun_path, where.constData(), size_t(where.size()));
        EXPECT_EQ(::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
        ::close(fd);
    }
    void link(const QString& target, const char* name) const { ASSERT_TRUE(QFile::link(target, path(name))); }
    void writeImage(const char* name) const
    {
        QByteArray bytes(qsizetype(kBase + kSize), '\0');
        bytes[qsizetype(kBase)] = 0x5A;
        bytes[qsizetype(kBase + kSize - 1)] = char(0xA5);
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }

    QTemporaryDir dir;
};

TEST_F(ImageFile, NamesThatAreNoFileAreNotOpenedAndGiveTheirReason)
{
    const struct {
        const char* name;
        void (*make)(const ImageFile&);
        bool mayBlock;
        const char* reason;
    } cases[] = {
        {"fifo", [](const ImageFile& t) { t.makeFifo("FFTMEM.BIN"); }, true, "not a regular file"},
        {"link to a fifo",
         [](const ImageFile& t) {
             t.makeFifo("pipe");
             t.link(t.path("pipe"), "FFTMEM.BIN");
         },
         true, "not a regular file"},
        {"socket", [](const ImageFile& t) { t.makeSocket("FFTMEM.BIN"); }, false, "not a regular file"},
        {"link to a device", [](const ImageFile& t) { t.link(QStringLiteral("/dev/null"), "FFTMEM.BIN"); }, false,
         "not a regular file"},
        {"folder", [](const ImageFile& t) { ASSERT_TRUE(QDir(t.dir.path()).mkdir(QStringLiteral("FFTMEM.BIN"))); },
         false, "Is a directory"},
        {"link to a folder",
         [](const ImageFile& t) {
             ASSERT_TRUE(QDir(t.dir.path()).mkdir(QStringLiteral("sub")));
             t.link(t.path("sub"), "FFTMEM.BIN");
         },
         false, "Is a directory"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (const QString& entry : QDir(dir.path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot))
            ASSERT_TRUE(QFile::remove(dir.filePath(entry)) || QDir(dir.filePath(entry)).removeRecursively());
        c.make(*this);

        const Outcome out = ReadWithDeadline(image(), c.mayBlock);
        EXPECT_TRUE(out.returnedInTime) << "the read blocked";
        EXPECT_EQ(out.error, QString::fromLatin1(c.reason));
        EXPECT_EQ(out.bytes.size(), qsizetype(kSize));
        EXPECT_TRUE(AllZero(out.bytes));
    }
}

TEST_F(ImageFile, LinkToAFileIsReadAndAMissingTargetIsAMissingImage)
{
    writeImage("real.bin");
    link(path("real.bin"), "FFTMEM.BIN");
    Outcome out = ReadWithDeadline(image(), false);
    EXPECT_TRUE(out.error.isEmpty()) << out.error.toStdString();
    ASSERT_EQ(out.bytes.size(), qsizetype(kSize));
    EXPECT_EQ(uint8_t(out.bytes.front()), 0x5A);
    EXPECT_EQ(uint8_t(out.bytes.back()), 0xA5);

    // A link whose target is gone is no image: zeros, and nothing to tell.
    ASSERT_TRUE(QFile::remove(path("real.bin")));
    out = ReadWithDeadline(image(), false);
    EXPECT_TRUE(out.error.isEmpty()) << out.error.toStdString();
    EXPECT_TRUE(AllZero(out.bytes));
}

// A working folder that may not be searched hides whether the image is
// there. Root searches every folder, so the child that reads gives up root
// first (to the user nobody).
TEST_F(ImageFile, FolderThatCannotBeSearchedIsTold)
{
    writeImage("FFTMEM.BIN");
    int channel[2];
    ASSERT_EQ(::pipe(channel), 0);
    const QByteArray folder = QFile::encodeName(dir.path());
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(channel[0]);
        QByteArray answer;
        if (::chdir(folder.constData()) != 0 || ::chmod(folder.constData(), 0) != 0) {
            answer = "skip: cannot lock the folder";
        } else if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) {
            answer = "skip: cannot give up root";
        } else {
            QString error;
            const QByteArray bytes = ReadImageBytes(QStringLiteral("FFTMEM.BIN"), kBase, kSize, &error);
            answer = (AllZero(bytes) ? "zeros:" : "bytes:") + error.toUtf8();
        }
        [[maybe_unused]] const ssize_t sent = ::write(channel[1], answer.constData(), size_t(answer.size()));
        ::_exit(0);
    }
    ::close(channel[1]);
    QByteArray answer;
    char buffer[256];
    for (ssize_t got; (got = ::read(channel[0], buffer, sizeof buffer)) > 0;)
        answer.append(buffer, got);
    ::close(channel[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    ::chmod(folder.constData(), 0700);
    ASSERT_TRUE(WIFEXITED(status));
    if (answer.startsWith("skip: "))
        GTEST_SKIP() << answer.mid(6).toStdString();
    EXPECT_EQ(QString::fromUtf8(answer), QStringLiteral("zeros:Permission denied"));
}

}  // namespace
}  // namespace olv
