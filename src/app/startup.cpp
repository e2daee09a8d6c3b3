#include "startup.h"

#include "frmAbil.h"
#include "frmAbil2.h"
#include "frmAbout.h"
#include "frmCommand.h"
#include "frmMonsterCMD.h"
#include "frmTexConv.h"
#include "mdiMain.h"
#include "ui.h"

#include <QApplication>

namespace olv {

void RegisterWindows(mdiMain& main)
{
    main.registerWindow(QStringLiteral("mnuAbil"), frmAbil::kTraits, [] { return new frmAbil; });
    main.registerWindow(QStringLiteral("mnuAbil2"), frmAbil2::kTraits, [] { return new frmAbil2; });
    main.registerWindow(QStringLiteral("mnuCmds"), frmCommand::kTraits, [] { return new frmCommand; });
    main.registerWindow(QStringLiteral("cmdMonster"), frmMonsterCMD::kTraits, [] { return new frmMonsterCMD; });
    main.registerWindow(QStringLiteral("mnuTextConv"), mdiMain::Placement::TopLevel, [] { return new frmTexConv; });
    main.registerWindow(QStringLiteral("mnuAbout"), mdiMain::Placement::TopLevel, [&main] { return new frmAbout(&main); });
}

void SetUpApplication(mdiMain& main)
{
    QCoreApplication::setApplicationName(AppTitle());
    QCoreApplication::setApplicationVersion(QStringLiteral("%1.%2.%3")
                                                .arg(OLVANTA_VERSION_MAJOR)
                                                .arg(OLVANTA_VERSION_MINOR)
                                                .arg(OLVANTA_VERSION_PATCH));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/olvanta/olvanta.png")));
    InstallAppearance();
    qApp->installEventFilter(new MenuShortcutFilter(&main));
}

void StartProgram(mdiMain& main)
{
    main.show();
    main.showWindow(QStringLiteral("mnuAbil"));
}

}  // namespace olv
