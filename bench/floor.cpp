// The floor of the start: the least a Qt program must do to show what the
// program shows when it starts, built the cheapest competent way. A main
// window with the program's caption and menus and a workspace, maximised,
// holding one child window with the start window's controls (from
// start.plan in the working directory, written by olv_bench --olv-prepare):
// fonts set once on the window and inherited, every list showing one shared
// model per distinct list. No picture, no handlers, no table.
// bench/start-e2e starts it beside the program.
#include "bench.h"

#include <QApplication>
#include <QMainWindow>
#include <QMdiArea>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // The faces the program draws with.
    QFont::insertSubstitution(QStringLiteral("Courier"), QStringLiteral("Liberation Mono"));
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));

    olv::bench::ProgramPlan plan;
    if (!olv::bench::ReadPlan(plan, olv::bench::kStartPlanFile) || !plan.start()) {
        std::fprintf(stderr, "olv_floor: no start window in %s\n", olv::bench::kStartPlanFile);
        return 2;
    }
    // In the program's order: the main window is shown, then the start
    // window is built and shown in it.
    QMdiArea* area = nullptr;
    std::unique_ptr<QMainWindow> main(olv::bench::BuildBareMain(plan, &area));
    main->showMaximized();
    const olv::bench::WindowPlan& start = *plan.start();
    olv::bench::ShowBareChild(area, olv::bench::BuildBare(start), start.size);
    return app.exec();
}
