/*
 * Runs the start steps in order, leaving with status 1 when no display is found.
 */
#include "mdiMain.h"
#include "startup.h"

#include <QApplication>
#include <optional>

int main(int argc, char* argv[])
{
    if (const QString cause = olv::MissingDisplay(argc, argv); !cause.isEmpty())
        return olv::NoDisplay(cause);
    // Optional, so that the object outlives the block that holds messages.
    std::optional<QApplication> app;
    {
        olv::PlatformStart start;
        app.emplace(argc, argv);
    }
    olv::mdiMain main;
    olv::SetUpApplication(main);
    olv::RegisterWindows(main);
    olv::StartProgram(main);
    return app->exec();
}
