// Each benchmark times the program's way and its bare-toolkit baseline in
// the same iteration, one after the other (the order alternating), and
// reports both and their ratio as counters: ours_us, bare_us, ratio = ours /
// bare, and the target ratio. The time column is the program's own.
#include "benchmarks.h"

#include "bench.h"
#include "mdiMain.h"
#include "startup.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProcess>
#include <QPushButton>
#include <QSignalBlocker>

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <memory>
#include <variant>

namespace olv::bench {

namespace {

using Clock = std::chrono::steady_clock;

// Any result of f has to leave through its captures, since the return value is the elapsed time.
// The steady clock keeps changes of the system time out of the figure.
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
        // Rounds 0, 2, 4 start with the program and rounds 1, 3, 5 with the baseline, so neither
        // side gains steadily from caches the other has warmed.
        if (rounds++ % 2 == 0) {
            o = runOurs();
            b = runBare();
        } else {
            b = runBare();
            o = runOurs();
        }
        ours += o;
        bare += b;
        // Hands the framework the program's time alone. The baseline lengthens the real run but
        // not the time column, nor the time by which the iteration count is chosen.
        state.SetIterationTime(o);
    }

    // Turns the sums into means per round: 0.003 s over 2 rounds gives 1500 us. The target is
    // shown beside the ratio and not enforced; a slower result still counts as a finished run.
    void report(benchmark::State& state, double target) const
    {
        // At least 1, so a run without rounds reports zeros instead of dividing by zero.
        const double n = double(std::max(1L, rounds));
        state.counters["ours_us"] = ours / n * 1e6;
        state.counters["bare_us"] = bare / n * 1e6;
        state.counters["ratio"] = bare > 0 ? ours / bare : 0;
        state.counters["target"] = target;
    }
};

// Searches nested children too. A missing name or a control of another type ends the program, so
// callers use the result without a null check.
template <class T>
T* Find(QWidget* window, const char* name)
{
    T* w = window->findChild<T*>(QLatin1String(name));
    if (!w)
        qFatal("benchmark: %s has no %s", qPrintable(window->objectName()), name);
    return w;
}

// Delivers the event directly, without moving the real focus. sendEvent returns after the handlers
// have run, so timing this call covers the work they do on leaving.
void LeaveBox(QWidget* box)
{
    QFocusEvent leave(QEvent::FocusOut, Qt::TabFocusReason);
    QCoreApplication::sendEvent(box, &leave);
}

// ------------------------------------------------------------ opening

void BM_OpenEditor(benchmark::State& state, const BenchEditor* editor, const WindowPlan* plan)
{
    Paired paired;
    for (auto _ : state) {
        paired.round(
            state,
            [&] {
                QWidget* w = nullptr;
                const double s = Seconds([&] { w = editor->create(); });
                // Deleted after the clock has stopped, so the figure holds construction alone. The
                // window is not shown either, which leaves painting out on both sides.
                delete w;
                return s;
            },
            [&] {
                QWidget* w = nullptr;
                const double s = Seconds([&] { w = BuildBare(*plan); });
                delete w;
                return s;
            });
    }
    paired.report(state, 1.5);
}

// ------------------------------------------------------ showing entries

// A control's state: the text of a label or box, the tick of a check box,
// the position of a list.
using Shown = std::variant<QString, int>;

// Other kinds of control give a constant 0, so they compare equal for each entry and are not
// picked for the baseline to write.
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

// The value must be of the type StateOf returns for this control, text for labels and boxes, a
// number for the others; std::get throws on a mismatch.
void SetBlocked(QWidget* w, const Shown& s)
{
    // Without the blocker the editor's own handlers would run and their cost would land in the
    // baseline.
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
    // The entry list is left out because the baseline moves it itself before it writes the others.
    for (QWidget* c : w->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (c != entries)
            controls.push_back(c);
    std::vector<std::vector<Shown>> shown(static_cast<size_t>(n));
    for (int p = 0; p < n; ++p) {
        // The editor's handler runs inside this call, so the states read next belong to entry p.
        entries->setCurrentIndex(p);
        for (QWidget* c : controls)
            shown[size_t(p)].push_back(StateOf(c));
    }
    // Holds positions in controls, not pointers, because the same index also picks the recorded
    // state. A label with one text throughout is skipped; a box that differs at a single entry is
    // written for each entry.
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
                    // The recording pass and both sides end on entry n - 1, so with two or more
                    // entries the step to 0 is a real change and fires the handler.
                    for (int p = 0; p < n; ++p)
                        entries->setCurrentIndex(p);
                });
                // Repainting stays outside the time, yet is worked off here so that it does not
                // burden the side that runs next.
                Settle();
                return s;
            },
            [&] {
                const double s = Seconds([&] {
                    for (int p = 0; p < n; ++p) {
                        // Moves the list without its handler, then writes the recorded states, so
                        // the baseline shows the same entries at the bare cost of the setters.
                        SetBlocked(entries, p);
                        for (size_t j : varying)
                            SetBlocked(controls[j], shown[size_t(p)][j]);
                    }
                });
                Settle();
                return s;
            });
    }
    paired.report(state, 3.0);
    // The two counts tell how much work a round holds: the baseline makes entries x (1 +
    // controls_written) setter calls.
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
    // Names run from flagRow(0) to flagRow(7), for example cbByte4Flags(3). The temporary string
    // behind qPrintable lives until Find returns.
    for (int k = 0; k < 8; ++k)
        flags[size_t(k)] =
            Find<QCheckBox>(w.get(), qPrintable(QStringLiteral("%1(%2)").arg(QLatin1String(editor->flagRow)).arg(k)));
    auto* bareBox = new QLineEdit(w.get());  // takes the baseline's leave
    // Starts from 0 with the flags worked out, so that the first FF changes them.
    box->setText(QStringLiteral("0"));
    LeaveBox(box);

    // Mirrors the cascade with plain calls: one leave event on a box without editor handlers,
    // eight ticks and one text. The blockers keep the editor from answering these writes.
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
                // The baseline also goes on and then off again, so whichever side runs next starts
                // from cleared flags.
                return Seconds([&] { bareWrites(true, QStringLiteral("00FF")); }) +
                       Seconds([&] { bareWrites(false, QStringLiteral("0000")); });
            });
    }
    paired.report(state, 3.0);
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
    const QStringList before = QDir::current().entryList({QStringLiteral("*.CSV")}, QDir::Files);
    // One untimed click makes the report, whose size then also serves as the bytes counter.
    button->click();
    const QStringList after = QDir::current().entryList({QStringLiteral("*.CSV")}, QDir::Files);
    if (after.isEmpty())
        qFatal("benchmark: %s wrote no report", editor->name);
    QFile written(after.front());
    if (!written.open(QIODevice::ReadOnly))
        qFatal("benchmark: cannot read %s", qPrintable(after.front()));
    // Held in memory, so the baseline's time contains no reading and no formatting, just the
    // write.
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
                    // commit puts the finished file in place of the earlier one and belongs to the
                    // time. Any failure ends the run, since a short write would make the baseline
                    // look faster.
                    if (!file.open(QIODevice::WriteOnly) || file.write(buffer) != buffer.size() || !file.commit())
                        qFatal("benchmark: cannot write the bare report");
                });
            });
    }
    paired.report(state, 2.0);
    state.counters["bytes"] = double(buffer.size());
}

// ------------------------------------------------------------------ start

// A bare copy of a window's controls as the content of a child window, of
// the window's fixed size.
QWidget* BuildBareChild(const WindowPlan& plan)
{
    // Has no parent yet; the caller passes it to addSubWindow, which takes ownership. The fixed
    // size gives adjustSize on the child window something definite to fit.
    QWidget* content = BuildBare(plan);
    content->setFixedSize(plan.size);
    return content;
}

// Where the program's start goes: the main window, the start editor shown
// in it, the first paint.
struct StartParts {
    // Sums in seconds over the rounds; BM_Start divides them into means.
    double mainWindow = 0;
    double startEditor = 0;
    double firstPaint = 0;
};

// The program's start: its main window, set up and registered as main()
// does, the start editor up to its first entry, and the first paint.
double StartOurs(StartParts* parts)
{
    mdiMain* main = nullptr;
    // The steps build on each other: the window exists before it is set up, and its editors are
    // registered before StartProgram opens the first one.
    const double m = Seconds([&] {
        main = new mdiMain;
        SetUpApplication(*main);
        RegisterWindows(*main);
    });
    const double e = Seconds([&] { StartProgram(*main); });
    // Events are worked off inside the clock here, because the first paint is part of what a start
    // costs.
    const double p = Seconds([&] { Settle(); });
    // Tearing down is not timed. The Settle after it clears leftover events before the next start
    // is measured.
    delete main;
    Settle();
    // The parts are optional: a single start in its own process passes null and uses the sum
    // alone.
    if (parts) {
        parts->mainWindow += m;
        parts->startEditor += e;
        parts->firstPaint += p;
    }
    return m + e + p;
}

// A bare main window with a workspace and one child window, empty or holding
// a bare copy of the start editor's controls, shown and painted.
double StartBare(const WindowPlan* controls)
{
    QMainWindow* main = nullptr;
    const double s = Seconds([&] {
        main = new QMainWindow;
        auto* area = new QMdiArea(main);
        main->setCentralWidget(area);
        // The child window owns its content and the main window owns the area, so deleting main
        // frees the whole tree.
        QMdiSubWindow* sub = area->addSubWindow(controls ? BuildBareChild(*controls) : new QWidget);
        // Fits the child window around the fixed-size copy; the empty widget has no such size to
        // fit.
        if (controls)
            sub->adjustSize();
        main->showMaximized();
        sub->show();
        Settle();
    });
    delete main;
    Settle();
    return s;
}

// Relies on specs holding one plan per editor in the order of Editors(). The result points into
// specs, which must therefore outlive the benchmark and not grow.
const WindowPlan* StartEditorSpec(const std::vector<WindowPlan>& specs)
{
    for (size_t i = 0; i < Editors().size(); ++i)
        if (Editors()[i].startEditor)
            return &specs[i];
    qFatal("benchmark: no start editor");
}

void BM_Start(benchmark::State& state, const WindowPlan* startControls)
{
    Paired paired;
    StartParts parts;
    double withControls = 0;
    for (auto _ : state) {
        paired.round(
            state, [&] { return StartOurs(&parts); }, [&] { return StartBare(nullptr); });
        // Runs outside round, so this third variant affects neither the main ratio nor the
        // iteration time. It has its own sum and its own ratio.
        withControls += StartBare(startControls);
    }
    paired.report(state, 1.5);
    const double n = double(std::max(1L, paired.rounds));
    state.counters["main_us"] = parts.mainWindow / n * 1e6;
    state.counters["editor_us"] = parts.startEditor / n * 1e6;
    state.counters["paint_us"] = parts.firstPaint / n * 1e6;
    // Beside the baseline: the same bare window set with the start editor's
    // controls in its child window, bare.
    state.counters["bare_controls_us"] = withControls / n * 1e6;
    state.counters["ratio_to_controls"] = paired.ours / withControls;
}

// Runs this program again as `<flag><side>` and returns the one figure it
// prints.
double ChildFigure(const QString& program, const QString& flag, const QString& side)
{
    QProcess child;
    // Messages of the child appear on this program's error output, while its standard output stays
    // free for the figure.
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(program, {flag + side});
    // Waits up to 120000 ms, two minutes. A child that cannot start, runs too long or returns a
    // code other than 0 ends the whole benchmark.
    if (!child.waitForFinished(120000) || child.exitCode() != 0)
        qFatal("benchmark: the run %s%s failed", qPrintable(flag), qPrintable(side));
    bool ok = false;
    // The run ends its output with a line break, so "1234.5" plus the break is trimmed before it
    // becomes 1234.5.
    const double figure = QString::fromLatin1(child.readAllStandardOutput()).trimmed().toDouble(&ok);
    if (!ok)
        qFatal("benchmark: the run %s%s printed no figure", qPrintable(flag), qPrintable(side));
    return figure;
}

// Takes a copy, so sorting leaves the caller's list alone. Five values give the third smallest,
// three the second; an even count gives the upper of the middle two, and an empty list 0.
double Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

// The first start in a fresh process, as the user meets it: nothing cached
// yet (fonts, style, pictures). Five processes per side, the medians.
void BM_StartCold(benchmark::State& state, QString program)
{
    const QString flag = QStringLiteral("--olv-start=");
    std::vector<double> ours, bare, controls;
    for (auto _ : state) {
        // The three variants take turns instead of running in blocks, so a slow phase of the
        // machine touches them alike. The children inherit the working directory and find
        // windows.plan there.
        for (int run = 0; run < 5; ++run) {
            ours.push_back(ChildFigure(program, flag, QStringLiteral("ours")));
            bare.push_back(ChildFigure(program, flag, QStringLiteral("bare")));
            controls.push_back(ChildFigure(program, flag, QStringLiteral("controls")));
        }
    }
    state.counters["ours_us"] = Median(ours);
    state.counters["bare_us"] = Median(bare);
    state.counters["ratio"] = Median(ours) / Median(bare);
    state.counters["target"] = 1.5;
    state.counters["bare_controls_us"] = Median(controls);
    state.counters["ratio_to_controls"] = Median(ours) / Median(controls);
}

// ------------------------------------------------------------ peak memory

void BM_PeakMemory(benchmark::State& state, QString program)
{
    // Separate processes are needed because a process's peak does not fall again: within one
    // process, the side run second would inherit the peak of the first.
    const QString flag = QStringLiteral("--olv-memory=");
    std::vector<double> ours, bare;
    for (auto _ : state) {
        for (int run = 0; run < 3; ++run) {
            ours.push_back(ChildFigure(program, flag, QStringLiteral("ours")));
            bare.push_back(ChildFigure(program, flag, QStringLiteral("bare")));
        }
    }
    const auto median = Median;
    state.counters["ours_KiB"] = median(ours);
    state.counters["bare_KiB"] = median(bare);
    state.counters["extra_KiB"] = median(ours) - median(bare);
    state.counters["ratio"] = median(ours) / median(bare);
}

}  // namespace

// ------------------------------------------------------- the memory runs

long PeakResidentKiB()
{
    // Linux keeps the high-water mark of resident memory here. A system without this file gives
    // -1.
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').front().toLong();
    return -1;
}

// Any side other than "ours" or "controls" measures the empty child window. Returns 2 when
// windows.plan cannot be opened, which ChildFigure treats as a failed run.
int StartRun(const QString& side)
{
    double seconds = 0;
    if (side == QLatin1String("ours")) {
        seconds = StartOurs(nullptr);
    } else {
        std::unique_ptr<const WindowPlan> controls;
        if (side == QLatin1String("controls")) {
            QFile file(QStringLiteral("windows.plan"));
            if (!file.open(QIODevice::ReadOnly))
                return 2;
            QDataStream in(&file);
            // The plans lie one after another without an index, so the ones before the start
            // editor's have to be read as well. Loading ends before StartBare starts its clock.
            for (const BenchEditor& e : Editors()) {
                auto plan = std::make_unique<WindowPlan>();
                in >> *plan;
                if (e.startEditor)
                    controls = std::move(plan);
            }
        }
        seconds = StartBare(controls.get());
    }
    // Nothing else may go to standard output, since ChildFigure parses all of it as one number.
    std::printf("%.1f\n", seconds * 1e6);
    return 0;
}

int MemoryRun(const QString& side)
{
    // Keeps the main window and its editors alive until the peak has been printed.
    std::unique_ptr<QWidget> keep;
    if (side == QLatin1String("ours")) {
        auto* main = new mdiMain;
        keep.reset(main);
        SetUpApplication(*main);
        RegisterWindows(*main);
        StartProgram(*main);
        for (const BenchEditor& e : Editors())
            main->showWindow(QLatin1String(e.menuAction));
    } else {
        QFile file(QStringLiteral("windows.plan"));
        if (!file.open(QIODevice::ReadOnly))
            return 2;
        QDataStream in(&file);
        auto* main = new QMainWindow;
        keep.reset(main);
        auto* area = new QMdiArea(main);
        main->setCentralWidget(area);
        main->showMaximized();
        // Each read yields the next editor's plan, so this loop must follow the order in which
        // RegisterBenchmarks wrote them.
        for (size_t i = 0; i < Editors().size(); ++i) {
            WindowPlan plan;
            in >> plan;
            QMdiSubWindow* sub = area->addSubWindow(BuildBareChild(plan));
            sub->adjustSize();
            sub->show();
        }
    }
    // Painting takes memory too, so it has to happen before the peak is read.
    Settle();
    std::printf("%ld\n", PeakResidentKiB());
    return 0;
}

// Must run in the final working directory, before the benchmarks: it creates each editor once,
// unshown, and saves its plan for the child processes.
void RegisterBenchmarks(const QString& program)
{
    // The editors' controls, for the bare windows here and in the memory runs.
    static std::vector<WindowPlan> specs;
    specs.clear();
    QFile file(QStringLiteral("windows.plan"));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        qFatal("benchmark: cannot write windows.plan");
    QDataStream out(&file);
    for (const BenchEditor& e : Editors()) {
        std::unique_ptr<QWidget> w(e.create());
        specs.push_back(Describe(w.get()));
        out << specs.back();
    }
    // Closing writes out what is buffered, so the child processes read complete plans.
    file.close();
    // A second loop, because &specs[i] is lasting just when the vector has stopped growing;
    // push_back may move its elements.
    for (size_t i = 0; i < Editors().size(); ++i) {
        const BenchEditor* e = &Editors()[i];
        const std::string name = e->name;
        benchmark::RegisterBenchmark(("BM_OpenEditor/" + name).c_str(), BM_OpenEditor, e, &specs[i])
            ->UseManualTime()
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("BM_ShowEntries/" + name).c_str(), BM_ShowEntries, e)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
        // The optional benchmarks are registered when the editor names the control they drive, so
        // Find is not called with a null name.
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
    benchmark::RegisterBenchmark("BM_Start", BM_Start, StartEditorSpec(specs))
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    // One iteration is enough, as the function repeats its child runs itself. The results are in
    // the counters; the time column covers launching the processes.
    benchmark::RegisterBenchmark("BM_StartCold", BM_StartCold, program)->Iterations(1)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_PeakMemory", BM_PeakMemory, program)->Iterations(1)->Unit(benchmark::kMillisecond);
}

}  // namespace olv::bench
