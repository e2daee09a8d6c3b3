// Times the start of two programs as the user sees it, on the X display
// named by DISPLAY (a window manager running): from exec to the first map
// of a window and to idle, the CPU time and the peak resident size.
//
//   olv_start_watch [--rounds N] [--quiet MS] [--trace] PROGRAM FLOOR
//
// Both run in the working directory with QT_QPA_PLATFORM=xcb; one warm-up
// pair is run first and not counted; then N rounds (default 15), PROGRAM
// first in even rounds and FLOOR first in odd ones. Prints per measure the
// medians, the ranges and the ratio of the medians.
//
// How it sees the screen: one DAMAGE object on the root window reports every
// rectangle drawn anywhere on the screen (into any window, by the program,
// the window manager or the server), and SubstructureNotify on the root
// reports every map of a top-level window (the window manager's frame
// around the program's window). Times are taken when the events arrive,
// against the clock read just before the program is spawned.
//
// Idle: the time of the last drawing before `quiet` milliseconds (default
// 400) in which nothing is drawn at all. The watch waits for that quiet
// after the first map, so a start that paints in several bursts (map,
// maximise, the child window, its activation) is followed to its last
// burst; it also waits for the screen to be quiet before each start, so
// that nothing of the previous program's end is counted. A text cursor's
// blink (a rectangle at most 3 pixels wide drawn alone, every 500 ms while
// a text box has the focus) is not a paint of the start: such rectangles
// neither count as the last paint nor break the quiet.
//
// CPU time and peak resident size come from wait4() when the program is
// killed after the quiet (its rusage: user + system time of all its threads,
// ru_maxrss).
#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <vector>

extern char** environ;

namespace {

double NowMs()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

[[noreturn]] void Fail(const std::string& what)
{
    std::fprintf(stderr, "olv_start_watch: %s\n", what.c_str());
    std::exit(1);
}

struct Start {
    double mapMs = 0;
    double idleMs = 0;
    double cpuMs = 0;
    double rssMiB = 0;
};

class Screen {
public:
    explicit Screen(bool trace) : m_trace(trace)
    {
        m_c = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(m_c))
            Fail("cannot open the display in DISPLAY");
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(m_c)).data;
        const xcb_query_extension_reply_t* damage = xcb_get_extension_data(m_c, &xcb_damage_id);
        if (!damage || !damage->present)
            Fail("the X server has no DAMAGE extension");
        m_damageEvent = damage->first_event + XCB_DAMAGE_NOTIFY;
        free(xcb_damage_query_version_reply(m_c, xcb_damage_query_version(m_c, 1, 1), nullptr));
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(m_c, screen->root, XCB_CW_EVENT_MASK, &mask);
        xcb_damage_create(m_c, xcb_generate_id(m_c), screen->root, XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
        free(xcb_get_input_focus_reply(m_c, xcb_get_input_focus(m_c), nullptr));  // a round trip
    }
    ~Screen() { xcb_disconnect(m_c); }

    // Waits until nothing has been drawn for `quietMs` (at most `maxMs`).
    void waitQuiet(double quietMs, double maxMs)
    {
        const double begin = NowMs();
        double last = begin;
        while (NowMs() - last < quietMs) {
            if (NowMs() - begin > maxMs)
                Fail("the screen does not come to rest before a start");
            if (waitEvent(last + quietMs - NowMs()))
                while (xcb_generic_event_t* e = xcb_poll_for_event(m_c)) {
                    if ((e->response_type & 0x7f) == m_damageEvent && !isBlink(e))
                        last = NowMs();
                    free(e);
                }
        }
    }

    Start run(const char* program, double quietMs, const char* tag)
    {
        waitQuiet(250, 10000);
        std::vector<std::string> env;
        for (char** e = environ; *e; ++e)
            if (std::strncmp(*e, "QT_QPA_PLATFORM=", 16) != 0)
                env.emplace_back(*e);
        env.emplace_back("QT_QPA_PLATFORM=xcb");
        std::vector<char*> envp;
        for (std::string& s : env)
            envp.push_back(s.data());
        envp.push_back(nullptr);
        char* argv[] = {const_cast<char*>(program), nullptr};

        const double t0 = NowMs();
        pid_t pid = 0;
        if (const int err = posix_spawn(&pid, program, nullptr, nullptr, argv, envp.data()))
            Fail(std::string("cannot start ") + program + ": " + std::strerror(err));
        double map = -1, last = -1;
        const double deadline = t0 + 30000;
        while (true) {
            const double now = NowMs();
            if (map >= 0 && last >= 0 && now - last >= quietMs)
                break;
            if (now > deadline)
                Fail(std::string(program) + " did not come to rest within 30 s");
            int status = 0;
            if (waitpid(pid, &status, WNOHANG) == pid)
                Fail(std::string(program) + " ended during its start");
            const double until = map >= 0 && last >= 0 ? last + quietMs : std::min(deadline, now + 100);
            if (!waitEvent(until - now))
                continue;
            while (xcb_generic_event_t* e = xcb_poll_for_event(m_c)) {
                const double t = NowMs() - t0;
                const int type = e->response_type & 0x7f;
                if (type == XCB_MAP_NOTIFY && map < 0) {
                    map = t;
                    if (m_trace)
                        std::printf("  %s %8.2f ms  map\n", tag, t);
                } else if (type == m_damageEvent && map >= 0) {
                    const auto* d = reinterpret_cast<const xcb_damage_notify_event_t*>(e);
                    const bool blink = isBlink(e);
                    if (!blink)
                        last = NowMs();
                    if (m_trace)
                        std::printf("  %s %8.2f ms  %s %ux%u+%d+%d\n", tag, t, blink ? "blink" : "paint", d->area.width,
                                    d->area.height, d->area.x, d->area.y);
                }
                free(e);
            }
        }
        kill(pid, SIGKILL);
        int status = 0;
        rusage usage{};
        if (wait4(pid, &status, 0, &usage) != pid)
            Fail(std::string("cannot wait for ") + program);
        Start s;
        s.mapMs = map;
        s.idleMs = last - t0;
        s.cpuMs = double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 +
                  double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
        s.rssMiB = double(usage.ru_maxrss) / 1024;
        return s;
    }

private:
    // Waits up to `ms` for an event; true when one may be there.
    bool waitEvent(double ms)
    {
        xcb_flush(m_c);
        if (xcb_connection_has_error(m_c))
            Fail("the display went away");
        pollfd p{xcb_get_file_descriptor(m_c), POLLIN, 0};
        const int r = poll(&p, 1, std::max(0, int(ms + 0.999)));
        if (r < 0 && errno != EINTR)
            Fail("poll failed");
        return r > 0;
    }

    // A lone rectangle at most 3 pixels wide: a text cursor blinking.
    bool isBlink(const xcb_generic_event_t* e) const
    {
        if ((e->response_type & 0x7f) != m_damageEvent)
            return false;
        const auto* d = reinterpret_cast<const xcb_damage_notify_event_t*>(e);
        return d->area.width <= 3 && !(d->level & 0x80);  // 0x80: more rectangles of one drawing follow
    }

    xcb_connection_t* m_c = nullptr;
    int m_damageEvent = 0;
    bool m_trace = false;
};

struct Figure {
    double median, low, high;
};

Figure Of(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    const double median = n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
    return {median, v.front(), v.back()};
}

}  // namespace

int main(int argc, char** argv)
{
    int rounds = 15;
    double quiet = 400;
    bool trace = false;
    std::vector<const char*> programs;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--rounds" && i + 1 < argc)
            rounds = std::atoi(argv[++i]);
        else if (a == "--quiet" && i + 1 < argc)
            quiet = std::atof(argv[++i]);
        else if (a == "--trace")
            trace = true;
        else if (!a.empty() && a[0] != '-')
            programs.push_back(argv[i]);
        else
            Fail("usage: olv_start_watch [--rounds N] [--quiet MS] [--trace] PROGRAM FLOOR");
    }
    if (programs.size() != 2 || rounds < 1)
        Fail("usage: olv_start_watch [--rounds N] [--quiet MS] [--trace] PROGRAM FLOOR");

    Screen screen(trace);
    screen.run(programs[0], quiet, "warm-up program");
    screen.run(programs[1], quiet, "warm-up floor");
    std::vector<Start> starts[2];
    for (int r = 0; r < rounds; ++r) {
        for (int k = 0; k < 2; ++k) {
            const int which = r % 2 == 0 ? k : 1 - k;
            const Start s = screen.run(programs[size_t(which)], quiet, which == 0 ? "program" : "floor");
            starts[which].push_back(s);
            if (trace)
                std::printf("%s round %d: map %.1f ms, idle %.1f ms, CPU %.1f ms, peak RSS %.1f MiB\n",
                            which == 0 ? "program" : "floor  ", r + 1, s.mapMs, s.idleMs, s.cpuMs, s.rssMiB);
        }
    }

    std::printf("Start end to end, %d rounds alternated (idle: the last paint before %.0f ms without one)\n", rounds,
                quiet);
    std::printf("%-12s %-26s %-26s %s\n", "", "program median [range]", "floor median [range]", "ratio");
    const struct {
        const char* name;
        double Start::*field;
        const char* unit;
    } measures[] = {{"first map", &Start::mapMs, "ms"},
                    {"idle", &Start::idleMs, "ms"},
                    {"CPU time", &Start::cpuMs, "ms"},
                    {"peak RSS", &Start::rssMiB, "MiB"}};
    for (const auto& m : measures) {
        std::vector<double> values[2];
        for (int k = 0; k < 2; ++k)
            for (const Start& s : starts[k])
                values[k].push_back(s.*m.field);
        const Figure p = Of(values[0]), f = Of(values[1]);
        char ps[64], fs[64];
        std::snprintf(ps, sizeof ps, "%.1f [%.1f-%.1f] %s", p.median, p.low, p.high, m.unit);
        std::snprintf(fs, sizeof fs, "%.1f [%.1f-%.1f] %s", f.median, f.low, f.high, m.unit);
        std::printf("%-12s %-26s %-26s %.3f\n", m.name, ps, fs, f.median > 0 ? p.median / f.median : 0);
    }
    return 0;
}
