/*
 * Takes the program from the test for a display to its first window. MissingDisplay judges the
 * command line and environment before an application object exists; PlatformStart then covers the
 * making of that object by installing HoldMessage, with which it shares g_held and g_passOn.
 * SetUpApplication needs that object and the main window, and RegisterWindows must come before
 * StartProgram, because an entry without a registered window shows nothing.
 */
#include "startup.h"

#include "frmAbil.h"
#include "frmAbil2.h"
#include "frmAbout.h"
#include "frmCommand.h"
#include "frmEquip1.h"
#include "frmEquip2.h"
#include "frmJobs.h"
#include "frmMonsterCMD.h"
#include "frmTexConv.h"
#include "mdiMain.h"
#include "ui.h"

#include <QApplication>
#include <QList>
#include <cstdio>
#include <cstdlib>
#include <utility>

namespace olv {

// Each name must match the object name of a menu entry in mdiMain, or that entry stays disabled.
void RegisterWindows(mdiMain& main)
{
    main.registerWindow(QStringLiteral("mnuAbil"), frmAbil::kTraits, [] { return new frmAbil; });
    main.registerWindow(QStringLiteral("mnuAbil2"), frmAbil2::kTraits, [] { return new frmAbil2; });
    main.registerWindow(QStringLiteral("mnuEquip"), frmEquip1::kTraits, [] { return new frmEquip1; });
    main.registerWindow(QStringLiteral("mnuEquip2"), frmEquip2::kTraits, [] { return new frmEquip2; });
    main.registerWindow(QStringLiteral("mnuJobs"), frmJobs::kTraits, [] { return new frmJobs; });
    main.registerWindow(QStringLiteral("mnuCmds"), frmCommand::kTraits, [] { return new frmCommand; });
    main.registerWindow(QStringLiteral("cmdMonster"), frmMonsterCMD::kTraits, [] { return new frmMonsterCMD; });
    main.registerWindow(QStringLiteral("mnuTextConv"), mdiMain::Placement::TopLevel, [] { return new frmTexConv; });
    // The factory is kept inside main itself, so the reference it captures does not outlive the
    // window.
    main.registerWindow(QStringLiteral("mnuAbout"), mdiMain::Placement::TopLevel,
                        [&main] { return new frmAbout(&main); });
}

void SetUpApplication(mdiMain& main)
{
    QCoreApplication::setApplicationName(AppTitle());
    QCoreApplication::setApplicationVersion(
        QStringLiteral("%1.%2.%3").arg(OLVANTA_VERSION_MAJOR).arg(OLVANTA_VERSION_MINOR).arg(OLVANTA_VERSION_PATCH));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/olvanta/olvanta.png")));
    InstallAppearance();
    qApp->installEventFilter(new MenuShortcutFilter(&main));
}

void StartProgram(mdiMain& main)
{
    main.show();
    main.showWindow(QStringLiteral("mnuAbil"));
}

QString MissingDisplay(const QByteArray& platforms, const QByteArray& display, const QByteArray& waylandDisplay)
{
    if (!display.isEmpty() || !waylandDisplay.isEmpty())
        return {};
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
    // One entry that needs no display is enough to go on: "xcb;offscreen" passes because of its
    // second name. An empty list falls through to the cause.
    for (const QByteArray& entry : platforms.split(';')) {
        const qsizetype colon = entry.indexOf(':');
        const QByteArray name = (colon < 0 ? entry : entry.left(colon)).trimmed();
        if (!name.isEmpty() && name != "xcb" && !name.startsWith("wayland"))
            return {};
    }
    return QStringLiteral("neither DISPLAY nor WAYLAND_DISPLAY is set");
#else
    Q_UNUSED(platforms);
    return {};
#endif
}

QString MissingDisplay(int argc, char** argv)
{
    // The toolkit takes the command line's platform before the variable's.
    QByteArray platforms = qgetenv("QT_QPA_PLATFORM");
    // A "-platform" at the very end has no value and is passed over; of several, the last counts.
    for (int i = 1; i + 1 < argc; ++i) {
        const QByteArray argument(argv[i]);
        if (argument == "-platform" || argument == "--platform")
            platforms = argv[++i];
    }
    return MissingDisplay(platforms, qgetenv("DISPLAY"), qgetenv("WAYLAND_DISPLAY"));
}

int NoDisplay(const QString& cause)
{
    std::fprintf(stderr, "%s needs a graphical display: %s\n", qPrintable(AppTitle()), qPrintable(cause));
    // HoldMessage leaves by _Exit, which need not flush the streams.
    std::fflush(stderr);
    return 1;
}

namespace {

struct HeldMessage {
    QtMsgType type;
    const char* file;
    int line;
    const char* function;
    const char* category;
    QString text;
};

// A message handler is a plain function, so its state lives here. Only one PlatformStart may live
// at a time: a second would store HoldMessage itself in g_passOn.
QtMessageHandler g_passOn = nullptr;
QList<HeldMessage> g_held;

void HoldMessage(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type != QtFatalMsg) {
        g_held.append({type, context.file, context.line, context.function, context.category, text});
        return;
    }
    // The toolkit gives up. Its first message says why (the display it
    // could not reach); the last says only that no platform could start.
    const QString cause = (g_held.isEmpty() ? text : g_held.first().text).section(QLatin1Char('\n'), 0, 0).trimmed();
    // Returning from a fatal message would abort the program; _Exit ends it at once, without
    // running destructors or exit handlers.
    std::_Exit(NoDisplay(cause));
}

}  // namespace

PlatformStart::PlatformStart()
{
    g_passOn = qInstallMessageHandler(HoldMessage);
}

PlatformStart::~PlatformStart()
{
    // The former handler comes back first, so that a message raised during the replay reaches it
    // instead of being held again.
    qInstallMessageHandler(g_passOn);
    for (const HeldMessage& m : std::exchange(g_held, {})) {
        const QMessageLogContext context(m.file, m.line, m.function, m.category);
        if (g_passOn)
            g_passOn(m.type, context, m.text);
    }
}

}  // namespace olv
