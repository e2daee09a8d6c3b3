/*
 * Creates the application first, as widgets need one, then registers, shows and runs.
 */
#include "mdiMain.h"
#include "startup.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    olv::mdiMain main;
    olv::SetUpApplication(main);
    olv::RegisterWindows(main);
    olv::StartProgram(main);
    return app.exec();
}
