// The start of the program: the check for a display, the application
// object, the main window and every menu entry's window.
#pragma once

#include <QByteArray>
#include <QString>

namespace olv {
class mdiMain;

// Registers every window the program has with the main window's menus.
void RegisterWindows(mdiMain& main);

// Sets up the application object: name, version, fonts, menu shortcuts.
void SetUpApplication(mdiMain& main);

// The start of the program: the main window with its start window.
void StartProgram(mdiMain& main);

// Why the program cannot show a window, told before the application object
// is made, or empty. `platforms` is the toolkit's platform as the command
// line ("-platform") or QT_QPA_PLATFORM names it, possibly a list split by
// ";" with arguments behind ":" (empty: the default, X11 or Wayland). A
// platform of a display server finds none when neither DISPLAY nor
// WAYLAND_DISPLAY is set; other platforms (offscreen, VNC, framebuffer) need
// no display.
QString MissingDisplay(const QByteArray& platforms, const QByteArray& display, const QByteArray& waylandDisplay);

// MissingDisplay for the program's command line and environment.
QString MissingDisplay(int argc, char** argv);

// Prints the one line "Olvanta needs a graphical display: <cause>" on the
// standard error and returns the program's exit status for it, 1.
int NoDisplay(const QString& cause);

// While one lives, a toolkit that fails to start its platform (a display
// that is named but does not answer) ends the program by NoDisplay, with the
// toolkit's own first message as the cause, instead of aborting. Messages
// that come meanwhile are held and passed on when it goes.
class PlatformStart {
public:
    PlatformStart();
    ~PlatformStart();
    PlatformStart(const PlatformStart&) = delete;
    PlatformStart& operator=(const PlatformStart&) = delete;
};

}  // namespace olv
