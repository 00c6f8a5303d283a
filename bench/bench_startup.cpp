// Start-up as the user meets it: the real program, started as a process with
// a fresh home, until its window is mapped on the X server in DISPLAY,
// against the bare window (bare_window.cpp) started the same way beside it. Wall time; x_floor is the figure to read. Run under an X server
// of its own (make bench uses xvfb-run): another client's windows would be
// taken for the program's.
#include "Spawn.h"

#include <QTemporaryDir>
#include <X11/Xlib.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string>
#include <sys/select.h>
#include <unistd.h>
#include <vector>


namespace {

using Clock = std::chrono::steady_clock;

// Milliseconds from starting `program` until the first top-level window is
// mapped; < 0 when none is within ten seconds.
double msToMappedWindow(Display *dpy, const char *program)
{
    QTemporaryDir home;
    const std::string h = home.path().toStdString();
    XSync(dpy, True); // nothing left from the previous run
    const Clock::time_point start = Clock::now();
    const pid_t pid = bench::spawnWithHome({program}, h);
    if (pid < 0)
        return -1;
    double ms = -1;
    const int fd = ConnectionNumber(dpy);
    while (ms < 0 && Clock::now() - start < std::chrono::seconds(10)) {
        while (XPending(dpy)) {
            XEvent ev;
            XNextEvent(dpy, &ev);
            if (ev.type == MapNotify && !ev.xmap.override_redirect && ms < 0)
                ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        }
        if (ms >= 0)
            break;
        fd_set fds;
        FD_ZERO(&fds);
        FD_SET(fd, &fds);
        timeval tv{0, 20000};
        select(fd + 1, &fds, nullptr, nullptr, &tv);
    }
    bench::killAndWait(pid);
    return ms;
}

double median(std::vector<double> v)
{
    std::nth_element(v.begin(), v.begin() + v.size() / 2, v.end());
    return v[v.size() / 2];
}

void BM_ProcessStartUp(benchmark::State &state)
{
    Display *dpy = XOpenDisplay(nullptr);
    if (!dpy) {
        state.SkipWithError("needs an X server of its own: xvfb-run -a bench_startup");
        return;
    }
    XSelectInput(dpy, DefaultRootWindow(dpy), SubstructureNotifyMask);
    std::vector<double> runs, floors;
    // The second of two starts in a row measured a few percent faster here:
    // each goes first every other time.
    bool programFirst = true;
    for (auto _ : state) {
        double a = 0, b = 0;
        if (programFirst) {
            a = msToMappedWindow(dpy, KELVEXA_APP_DIR "/kelvexa");
            b = msToMappedWindow(dpy, KELVEXA_BARE_WINDOW);
        } else {
            b = msToMappedWindow(dpy, KELVEXA_BARE_WINDOW);
            a = msToMappedWindow(dpy, KELVEXA_APP_DIR "/kelvexa");
        }
        programFirst = !programFirst;
        if (a < 0 || b < 0) {
            state.SkipWithError("no window was mapped within ten seconds");
            break;
        }
        state.SetIterationTime(a / 1e3);
        runs.push_back(a);
        floors.push_back(b);
    }
    XCloseDisplay(dpy);
    if (runs.empty())
        return;
    const double o = median(runs), f = median(floors);
    state.counters["ms"] = o;
    state.counters["floor_ms"] = f;
    state.counters["x_floor"] = o / f;
}
BENCHMARK(BM_ProcessStartUp)->UseManualTime()->Iterations(40)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
