// Each benchmark times the program's way and its bare-toolkit baseline in
// the same iteration, one after the other (the order alternating), and
// reports both and their ratio as counters: ours_us, bare_us, ratio = ours /
// bare, and the target ratio. The time column is the program's own.
#include "benchmarks.h"

#include "bench.h"
#include "code_rows.h"
#include "list_model.h"
#include "mdiMain.h"
#include "startup.h"
#include "ui.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QSaveFile>
#include <QSet>
#include <QSignalBlocker>

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <malloc.h>
#include <memory>
#include <variant>

namespace olv::bench {

namespace {

using Clock = std::chrono::steady_clock;

template <class F>
double Seconds(F&& f)
{
    const auto start = Clock::now();
    f();
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// The sums of both sides over the iterations.
struct Paired {
    double ours = 0;
    double bare = 0;
    long rounds = 0;

    // Runs both sides once, in alternating order; each returns its seconds.
    template <class Ours, class Bare>
    void round(benchmark::State& state, Ours&& runOurs, Bare&& runBare)
    {
        double o, b;
        if (rounds++ % 2 == 0) {
            o = runOurs();
            b = runBare();
        } else {
            b = runBare();
            o = runOurs();
        }
        ours += o;
        bare += b;
        state.SetIterationTime(o);
    }

    void report(benchmark::State& state, double target, const char* oursName = "ours_us",
                const char* bareName = "bare_us") const
    {
        const double n = double(std::max(1L, rounds));
        state.counters[oursName] = ours / n * 1e6;
        state.counters[bareName] = bare / n * 1e6;
        state.counters["ratio"] = bare > 0 ? ours / bare : 0;
        if (target > 0)
            state.counters["target"] = target;
    }
};

template <class T>
T* Find(QWidget* window, const char* name)
{
    T* w = window->findChild<T*>(QLatin1String(name));
    if (!w)
        qFatal("benchmark: %s has no %s", qPrintable(window->objectName()), name);
    return w;
}

void LeaveBox(QWidget* box)
{
    QFocusEvent leave(QEvent::FocusOut, Qt::TabFocusReason);
    QCoreApplication::sendEvent(box, &leave);
}

double Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

// ------------------------------------------------------- the main windows

// The program's main window, set up as main() does. Every window the
// program has is opened by triggering its menu entry, as the user does.
std::unique_ptr<mdiMain> StartedProgram()
{
    auto main = std::make_unique<mdiMain>();
    SetUpApplication(*main);
    RegisterWindows(*main);
    StartProgram(*main);
    return main;
}

// The names of the menu entries that show a window (every enabled entry but
// "E&xit"), in menu order.
QStringList WindowEntries(const mdiMain& main)
{
    QStringList names;
    for (QAction* menu : main.menuBar()->actions())
        for (QAction* entry : menu->menu()->actions())
            if (entry->isEnabled() && entry->objectName() != QLatin1String("mnuExit"))
                names << entry->objectName();
    return names;
}

void OpenEveryWindow(mdiMain& main)
{
    for (const QString& name : WindowEntries(main))
        main.action(name)->trigger();
}

// Every window the program has, opened in a main window and described, with
// its menus; the start window marked.
ProgramPlan DescribeProgram()
{
    ProgramPlan plan;
    std::unique_ptr<mdiMain> main = StartedProgram();
    plan.title = main->windowTitle();
    for (QAction* menu : main->menuBar()->actions()) {
        MenuPlan m{menu->text(), {}};
        for (QAction* entry : menu->menu()->actions())
            m.entries.emplace_back(entry->text(), entry->shortcut());
        plan.menus.push_back(std::move(m));
    }
    QSet<QString> started;
    for (const QString& name : WindowEntries(*main))
        if (main->openWindow(name))
            started.insert(name);
    OpenEveryWindow(*main);
    for (const QString& name : WindowEntries(*main)) {
        QWidget* content = main->openWindow(name);
        if (!content)
            qFatal("benchmark: the entry %s opened no window", qPrintable(name));
        WindowPlan w = Describe(content);
        w.topLevel = content->isWindow();
        w.start = started.contains(name);
        plan.windows.push_back(std::move(w));
    }
    ShareLists(plan.windows);
    return plan;
}

const ProgramPlan& Plan()
{
    static const ProgramPlan plan = DescribeProgram();
    return plan;
}

const WindowPlan& PlanOf(const char* windowName)
{
    for (const WindowPlan& w : Plan().windows)
        if (w.name == QLatin1String(windowName))
            return w;
    qFatal("benchmark: the program has no window %s", windowName);
}

// Whether `open` leads to a paint of the window it returns within Settle().
class PaintProbe : public QObject {
public:
    bool paints(const std::function<QWidget*()>& open)
    {
        m_painted.clear();
        qApp->installEventFilter(this);
        QWidget* w = open();
        Settle();
        qApp->removeEventFilter(this);
        for (QObject* o : m_painted)
            if (o == w || w->isAncestorOf(qobject_cast<QWidget*>(o)))
                return true;
        return false;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType())
            m_painted.insert(watched);
        return false;
    }

private:
    QSet<QObject*> m_painted;
};

// ------------------------------------------------------------ opening

// The menu entry through showWindow and the first paint, against the bare
// controls built into a child window of a bare main window (same frame
// flags, fixed size, shown and made the active child), shown and painted.
// Each side's main window is made the active window before it opens one, as
// it is when the user chooses a menu entry (else the first paint of the
// window that takes the activation from the other repaints it whole), and
// its window is closed again afterwards, untimed.
void BM_OpenEditor(benchmark::State& state, const BenchEditor* editor)
{
    std::unique_ptr<mdiMain> main = StartedProgram();
    main->mdiArea()->closeAllSubWindows();
    QAction* entry = main->action(QLatin1String(editor->menuAction));
    QMdiArea* bareArea = nullptr;
    std::unique_ptr<QMainWindow> bare(BuildBareMain(Plan(), &bareArea));
    bare->showMaximized();
    Settle();
    const WindowPlan& plan = PlanOf(editor->name);

    auto openOurs = [&] {
        entry->trigger();
        return main->openWindow(QLatin1String(editor->menuAction));
    };
    auto closeOurs = [&] {
        main->mdiArea()->closeAllSubWindows();
        Settle();
    };
    auto openBare = [&] { return ShowBareChild(bareArea, BuildBare(plan), plan.size)->widget(); };
    auto closeBare = [&] {
        qDeleteAll(bareArea->subWindowList());
        Settle();
    };
    PaintProbe probe;
    if (!probe.paints(openOurs) || !probe.paints(openBare))
        qFatal("benchmark: opening %s paints nothing within Settle()", editor->name);
    closeOurs();
    closeBare();

    // Each side's time is split into opening (up to the window shown) and
    // the first paint (the events that follow).
    Paired paired;
    double oursOpen = 0, bareOpen = 0;
    auto timed = [](QWidget* mainWindow, const auto& open, const auto& close, double& openSum) {
        mainWindow->activateWindow();
        Settle();
        const double opening = Seconds([&] { open(); });
        const double painting = Seconds([&] { Settle(); });
        close();
        openSum += opening;
        return opening + painting;
    };
    for (auto _ : state) {
        paired.round(
            state, [&] { return timed(main.get(), openOurs, closeOurs, oursOpen); },
            [&] { return timed(bare.get(), openBare, closeBare, bareOpen); });
    }
    paired.report(state, 1.3);
    const double n = double(std::max(1L, paired.rounds));
    state.counters["ours_open_us"] = oursOpen / n * 1e6;
    state.counters["ours_paint_us"] = (paired.ours - oursOpen) / n * 1e6;
    state.counters["bare_open_us"] = bareOpen / n * 1e6;
    state.counters["bare_paint_us"] = (paired.bare - bareOpen) / n * 1e6;
}

// ------------------------------------------------------ showing entries

// A control's state: the text of a label or box, the tick of a check box,
// the position of a list.
using Shown = std::variant<QString, int>;

Shown StateOf(QWidget* w)
{
    if (auto* l = qobject_cast<QLabel*>(w))
        return l->text();
    if (auto* e = qobject_cast<QLineEdit*>(w))
        return e->text();
    if (auto* c = qobject_cast<QCheckBox*>(w))
        return int(c->isChecked());
    if (auto* c = qobject_cast<QComboBox*>(w))
        return c->currentIndex();
    return 0;
}

void SetBlocked(QWidget* w, const Shown& s)
{
    const QSignalBlocker blocker(w);
    if (auto* l = qobject_cast<QLabel*>(w))
        l->setText(std::get<QString>(s));
    else if (auto* e = qobject_cast<QLineEdit*>(w))
        e->setText(std::get<QString>(s));
    else if (auto* c = qobject_cast<QCheckBox*>(w))
        c->setChecked(std::get<int>(s) != 0);
    else if (auto* c = qobject_cast<QComboBox*>(w))
        c->setCurrentIndex(std::get<int>(s));
}

void BM_ShowEntries(benchmark::State& state, const BenchEditor* editor)
{
    std::unique_ptr<QWidget> w(editor->create());
    w->show();
    Settle();
    auto* entries = Find<QComboBox>(w.get(), editor->entryList);
    const int n = entries->count();

    // What every control holds for every entry, kept for the controls that
    // differ between entries: those the baseline writes.
    std::vector<QWidget*> controls;
    for (QWidget* c : w->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (c != entries)
            controls.push_back(c);
    std::vector<std::vector<Shown>> shown(static_cast<size_t>(n));
    for (int p = 0; p < n; ++p) {
        entries->setCurrentIndex(p);
        for (QWidget* c : controls)
            shown[size_t(p)].push_back(StateOf(c));
    }
    std::vector<size_t> varying;
    for (size_t j = 0; j < controls.size(); ++j)
        for (int p = 1; p < n; ++p)
            if (shown[size_t(p)][j] != shown[0][j]) {
                varying.push_back(j);
                break;
            }
    Settle();

    Paired paired;
    for (auto _ : state) {
        paired.round(
            state,
            [&] {
                const double s = Seconds([&] {
                    for (int p = 0; p < n; ++p)
                        entries->setCurrentIndex(p);
                });
                Settle();
                return s;
            },
            [&] {
                const double s = Seconds([&] {
                    for (int p = 0; p < n; ++p) {
                        SetBlocked(entries, p);
                        for (size_t j : varying)
                            SetBlocked(controls[j], shown[size_t(p)][j]);
                    }
                });
                Settle();
                return s;
            });
    }
    paired.report(state, 2.5);
    state.counters["entries"] = n;
    state.counters["controls_written"] = double(varying.size());
}

// --------------------------------------------- flag-row cascade, list choice

void BM_FlagCascade(benchmark::State& state, const BenchEditor* editor)
{
    std::unique_ptr<QWidget> w(editor->create());
    w->show();
    Settle();
    auto* box = Find<QLineEdit>(w.get(), editor->flagBox);
    std::array<QCheckBox*, 8> flags{};
    for (int k = 0; k < 8; ++k)
        flags[size_t(k)] =
            Find<QCheckBox>(w.get(), qPrintable(QStringLiteral("%1(%2)").arg(QLatin1String(editor->flagRow)).arg(k)));
    auto* bareBox = new QLineEdit(w.get());  // takes the baseline's leave
    box->setText(QStringLiteral("0"));
    LeaveBox(box);

    auto bareWrites = [&](bool tick, const QString& text) {
        LeaveBox(bareBox);
        for (QCheckBox* f : flags) {
            const QSignalBlocker blocker(f);
            f->setChecked(tick);
        }
        const QSignalBlocker blocker(box);
        box->setText(text);
    };

    Paired paired;
    for (auto _ : state) {
        paired.round(
            state,
            [&] {
                // Typed FF moves all eight boxes on, typed 0 all eight off;
                // the typing is not timed, leaving the box is.
                box->setText(QStringLiteral("FF"));
                double s = Seconds([&] { LeaveBox(box); });
                box->setText(QStringLiteral("0"));
                s += Seconds([&] { LeaveBox(box); });
                return s;
            },
            [&] {
                return Seconds([&] { bareWrites(true, QStringLiteral("00FF")); }) +
                       Seconds([&] { bareWrites(false, QStringLiteral("0000")); });
            });
    }
    paired.report(state, 2.5);
}

void BM_ListChoice(benchmark::State& state, const BenchEditor* editor)
{
    std::unique_ptr<QWidget> w(editor->create());
    w->show();
    Settle();
    auto* list = Find<QComboBox>(w.get(), editor->list);
    Find<QLineEdit>(w.get(), editor->listBox);
    const int a = editor->listFrom, b = editor->listTo;

    // What the controls hold after each choice; the baseline writes the list
    // and every control that differs between the two (the value box, and
    // where a choice also moves other controls, those too).
    std::vector<QWidget*> controls;
    for (QWidget* c : w->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (c != list)
            controls.push_back(c);
    auto statesAfter = [&](int position) {
        list->setCurrentIndex(position);
        std::vector<Shown> s;
        for (QWidget* c : controls)
            s.push_back(StateOf(c));
        return s;
    };
    const std::vector<Shown> atA = statesAfter(a);
    const std::vector<Shown> atB = statesAfter(b);
    std::vector<size_t> varying;
    for (size_t j = 0; j < controls.size(); ++j)
        if (atA[j] != atB[j])
            varying.push_back(j);

    auto bareWrites = [&](int position, const std::vector<Shown>& shown) {
        SetBlocked(list, position);
        for (size_t j : varying)
            SetBlocked(controls[j], shown[j]);
    };

    Paired paired;
    for (auto _ : state) {
        paired.round(
            state,
            [&] { return Seconds([&] { list->setCurrentIndex(a); }) + Seconds([&] { list->setCurrentIndex(b); }); },
            [&] { return Seconds([&] { bareWrites(a, atA); }) + Seconds([&] { bareWrites(b, atB); }); });
    }
    paired.report(state, 3.0);
    state.counters["controls_written"] = double(varying.size());
}

// ----------------------------------------------------------------- report

void BM_WriteReport(benchmark::State& state, const BenchEditor* editor)
{
    std::unique_ptr<QWidget> w(editor->create());
    auto* button = Find<QPushButton>(w.get(), editor->reportButton);
    // The report the button writes, as a ready buffer for the baseline.
    button->click();
    const QStringList after = QDir::current().entryList({QStringLiteral("*.CSV")}, QDir::Files);
    if (after.isEmpty())
        qFatal("benchmark: %s wrote no report", editor->name);
    QFile written(after.front());
    if (!written.open(QIODevice::ReadOnly))
        qFatal("benchmark: cannot read %s", qPrintable(after.front()));
    const QByteArray buffer = written.readAll();
    written.close();

    Paired paired;
    for (auto _ : state) {
        paired.round(
            state, [&] { return Seconds([&] { button->click(); }); },
            [&] {
                // The program replaces a report safely (an earlier one stays
                // whole when writing fails), so the baseline writes the ready
                // buffer the same safe way: one write into a QSaveFile.
                return Seconds([&] {
                    QSaveFile file(QStringLiteral("bare-report.txt"));
                    if (!file.open(QIODevice::WriteOnly) || file.write(buffer) != buffer.size() || !file.commit())
                        qFatal("benchmark: cannot write the bare report");
                });
            });
    }
    paired.report(state, 2.0);
    state.counters["bytes"] = double(buffer.size());
}

// ------------------------------------------------------------ list filling

// 22 lists of 510 items in a window, filled the program's way (one shared
// model, the font inherited from the window) and the old way (addItems into
// every list, a font set on every list). The lists are made untimed; the
// heap they hold once filled is counted (mallinfo2) beside the time.
void BM_FillLists(benchmark::State& state)
{
    constexpr int kLists = 22, kItems = 510;
    static const QStringList items = [] {
        QStringList texts;
        for (int i = 0; i < kItems; ++i)
            texts << QStringLiteral("%1 Ability name %2").arg(i, 3, 16, QLatin1Char('0')).toUpper().arg(i);
        return texts;
    }();
    NameListModel* model = SharedListModel(items);

    auto fill = [&](bool shared, size_t* heap) {
        const size_t before = mallinfo2().uordblks;
        auto window = std::make_unique<QWidget>();
        window->setFont(ArialFont());
        std::vector<QComboBox*> lists;
        for (int i = 0; i < kLists; ++i)
            lists.push_back(new QComboBox(window.get()));
        const double s = Seconds([&] {
            for (QComboBox* list : lists) {
                if (shared) {
                    FillList(list, model);
                } else {
                    list->setFont(ArialFont());
                    FillList(list, items);
                }
            }
        });
        *heap = mallinfo2().uordblks - before;
        return s;
    };

    Paired paired;
    size_t modelHeap = 0, addItemsHeap = 0;
    for (auto _ : state)
        paired.round(
            state, [&] { return fill(true, &modelHeap); }, [&] { return fill(false, &addItemsHeap); });
    paired.report(state, 0, "model_us", "additems_us");
    state.counters["model_KiB"] = double(modelHeap) / 1024;
    state.counters["additems_KiB"] = double(addItemsHeap) / 1024;
}

// ------------------------------------------------------------ peak memory

// Runs this program again as `<flag><side>` and returns the one figure it
// prints.
double ChildFigure(const QString& program, const QString& flag, const QString& side)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(program, {flag + side});
    if (!child.waitForFinished(120000) || child.exitCode() != 0)
        qFatal("benchmark: the run %s%s failed", qPrintable(flag), qPrintable(side));
    bool ok = false;
    const double figure = QString::fromLatin1(child.readAllStandardOutput()).trimmed().toDouble(&ok);
    if (!ok)
        qFatal("benchmark: the run %s%s printed no figure", qPrintable(flag), qPrintable(side));
    return figure;
}

void BM_PeakMemory(benchmark::State& state, QString program)
{
    const QString flag = QStringLiteral("--olv-memory=");
    std::vector<double> ours, bare;
    for (auto _ : state) {
        for (int run = 0; run < 3; ++run) {
            ours.push_back(ChildFigure(program, flag, QStringLiteral("ours")));
            bare.push_back(ChildFigure(program, flag, QStringLiteral("bare")));
        }
    }
    state.counters["ours_KiB"] = Median(ours);
    state.counters["bare_KiB"] = Median(bare);
    state.counters["extra_KiB"] = Median(ours) - Median(bare);
    state.counters["target_extra_KiB"] = 1536;
    state.counters["windows"] = double(Plan().windows.size());
}

long PeakResidentKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').front().toLong();
    return -1;
}

}  // namespace

// ------------------------------------------------------- the separate runs

int MemoryRun(const QString& side)
{
    // Both sides read the plan and hold it to the end, so that what it costs
    // (the texts and list items of every window, their shared models) is on
    // both sides of the difference.
    ProgramPlan plan;
    if (!ReadPlan(plan))
        return 2;
    std::unique_ptr<QWidget> keep;
    std::vector<std::unique_ptr<QWidget>> topLevels;
    if (side == QLatin1String("ours")) {
        std::unique_ptr<mdiMain> main = StartedProgram();
        OpenEveryWindow(*main);
        keep = std::move(main);
    } else {
        QMdiArea* area = nullptr;
        keep.reset(BuildBareMain(plan, &area));
        keep->showMaximized();
        for (const WindowPlan& w : plan.windows) {
            if (w.topLevel) {
                topLevels.emplace_back(BuildBare(w));
                topLevels.back()->setFixedSize(w.size);
                topLevels.back()->show();
            } else {
                ShowBareChild(area, BuildBare(w), w.size);
            }
        }
    }
    Settle();
    std::printf("%ld\n", PeakResidentKiB());
    return 0;
}

bool PreparePlan()
{
    ProgramPlan start = Plan();
    start.windows.clear();
    if (const WindowPlan* w = Plan().start())
        start.windows.push_back(*w);
    return WritePlan(Plan()) && WritePlan(start, kStartPlanFile);
}

void RegisterBenchmarks(const QString& program)
{
    if (!PreparePlan())
        qFatal("benchmark: cannot write %s", kPlanFile);
    for (const BenchEditor& editor : Editors()) {
        const BenchEditor* e = &editor;
        const std::string name = e->name;
        benchmark::RegisterBenchmark(("BM_OpenEditor/" + name).c_str(), BM_OpenEditor, e)
            ->UseManualTime()
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("BM_ShowEntries/" + name).c_str(), BM_ShowEntries, e)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
        if (e->flagRow)
            benchmark::RegisterBenchmark(("BM_FlagCascade/" + name).c_str(), BM_FlagCascade, e)
                ->UseManualTime()
                ->Unit(benchmark::kMicrosecond);
        if (e->list)
            benchmark::RegisterBenchmark(("BM_ListChoice/" + name).c_str(), BM_ListChoice, e)
                ->UseManualTime()
                ->Unit(benchmark::kMicrosecond);
        if (e->reportButton)
            benchmark::RegisterBenchmark(("BM_WriteReport/" + name).c_str(), BM_WriteReport, e)
                ->UseManualTime()
                ->Unit(benchmark::kMicrosecond);
    }
    benchmark::RegisterBenchmark("BM_FillLists", BM_FillLists)->UseManualTime()->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_PeakMemory", BM_PeakMemory, program)->Iterations(1)->Unit(benchmark::kMillisecond);
}

}  // namespace olv::bench
