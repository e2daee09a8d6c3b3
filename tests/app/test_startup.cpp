// Starting the program where it cannot show a window: the check made before
// the toolkit starts, and the built program started as a user would start
// it, without a display.
#include "fixtures.h"
#include "startup.h"

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <gtest/gtest.h>
#include <ostream>

inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace olv {
namespace {

TEST(Startup, PlatformsOfADisplayServerNeedADisplayNamed)
{
    const QString none = QStringLiteral("neither DISPLAY nor WAYLAND_DISPLAY is set");
    const struct {
        const char* platforms;
        const char* display;
        const char* wayland;
        bool refused;
    } cases[] = {
        {"", "", "", true},  // the default
        {"xcb", "", "", true},
        {"wayland", "", "", true},
        {"wayland;xcb", "", "", true},
        {"xcb:nograb", "", "", true},
        {"xcb", ":0", "", false},
        {"", ":0", "", false},
        {"", "", "wayland-0", false},
        {"wayland", "", "wayland-0", false},
        {"offscreen", "", "", false},
        {"offscreen:configfile=/tmp/screen.json", "", "", false},
        {"minimal", "", "", false},
        {"vnc", "", "", false},
        {"xcb;offscreen", "", "", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MissingDisplay(c.platforms, c.display, c.wayland), c.refused ? none : QString())
            << "platforms \"" << c.platforms << "\", DISPLAY \"" << c.display << "\", WAYLAND_DISPLAY \"" << c.wayland
            << '"';
    }
}

// A display number that no X server here answers.
QString SilentDisplay()
{
    for (int n = 900; n < 1000; ++n) {
        if (!QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(n)) &&
            !QFile::exists(QStringLiteral("/tmp/.X%1-lock").arg(n)))
            return QStringLiteral(":%1").arg(n);
    }
    return {};
}

TEST(Startup, WithoutDisplayTheProgramEndsWithOneLineAndStatusOne)
{
    const QString silent = SilentDisplay();
    ASSERT_FALSE(silent.isEmpty());
    const struct {
        const char* what;
        const char* platform;  // QT_QPA_PLATFORM, or null: not set
        QString display;       // DISPLAY, or empty: not set
        QString line;
    } cases[] = {
        {"xcb chosen",
         "xcb",
         {},
         QStringLiteral("Olvanta needs a graphical display: neither DISPLAY nor WAYLAND_DISPLAY is set\n")},
        {"platform left to the toolkit",
         nullptr,
         {},
         QStringLiteral("Olvanta needs a graphical display: neither DISPLAY nor WAYLAND_DISPLAY is set\n")},
        {"display that does not answer", "xcb", silent,
         QStringLiteral("Olvanta needs a graphical display: could not connect to display %1\n").arg(silent)},
    };
    test::WorkDir dir;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(QStringLiteral("DISPLAY"));
        environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
        environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
        if (c.platform)
            environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QString::fromLatin1(c.platform));
        if (!c.display.isEmpty())
            environment.insert(QStringLiteral("DISPLAY"), c.display);

        QProcess program;
        program.setProcessEnvironment(environment);
        program.setWorkingDirectory(dir.path());
        program.start(QStringLiteral(OLVANTA_PROGRAM), {});
        ASSERT_TRUE(program.waitForFinished(30000)) << "the program did not end";
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << "the program crashed";
        EXPECT_EQ(program.exitCode(), 1);
        EXPECT_EQ(QString::fromLocal8Bit(program.readAllStandardError()), c.line);
        EXPECT_EQ(program.readAllStandardOutput(), QByteArray());
    }
}

TEST(Startup, OffscreenPlatformNeedsNoDisplay)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    test::WorkDir dir;
    QProcess program;
    program.setProcessEnvironment(environment);
    program.setWorkingDirectory(dir.path());
    program.start(QStringLiteral(OLVANTA_PROGRAM), {});
    ASSERT_TRUE(program.waitForStarted(30000));
    // A program that refused to start would have ended by now.
    EXPECT_FALSE(program.waitForFinished(1500)) << program.readAllStandardError().toStdString();
    program.kill();
    program.waitForFinished(30000);
}

}  // namespace
}  // namespace olv
