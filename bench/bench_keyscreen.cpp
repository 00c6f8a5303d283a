// Key to screen, as the user meets it: the real program under an X server of
// its own (make bench runs it under xvfb-run, with openbox started here when
// it is installed), a real key sent through XTest, and the time until the
// last damage it causes reaches the program's window (XDamage), for the
// commands a key reaches on a 320 x 256 and on a 2048 x 2048 map. Wall time,
// medians of several presses.
//
// x_floor is the figure to read. For a cell command it is the largest map
// over the smallest: a cell costs a cell. For a command on the whole map it
// is the largest map over the floor of whole-map changes, a bare Qt window
// that inverts a 2048 x 2048 picture in one pass and repaints its view on a
// key (bare_window.cpp --invert).
#include <QImage>
#include "Spawn.h"

#include <QTemporaryDir>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <X11/keysym.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <sys/select.h>
#include <unistd.h>
#include <vector>


namespace {

using Clock = std::chrono::steady_clock;
constexpr auto kQuiet = std::chrono::milliseconds(300); // no damage this long: the change is on screen
constexpr int kPresses = 9;

double msSince(Clock::time_point t) { return std::chrono::duration<double, std::milli>(Clock::now() - t).count(); }

double median(std::vector<double> v)
{
    if (v.empty())
        return -1;
    std::nth_element(v.begin(), v.begin() + v.size() / 2, v.end());
    return v[v.size() / 2];
}

pid_t spawn(const std::vector<std::string> &args, const std::string &home) { return bench::spawnWithHome(args, home); }

void stop(pid_t pid) { bench::killAndWait(pid); }

// A window that went away frees its damage with it; nothing to report.
int ignoreXErrors(Display *, XErrorEvent *) { return 0; }

class Screen {
public:
    Display *dpy = [] {
        XSetErrorHandler(ignoreXErrors);
        return XOpenDisplay(nullptr);
    }();
    int damageEvent = 0, damageError = 0;
    std::vector<XRectangle> damaged; // what the last settle() saw

    bool usable() { return dpy && XDamageQueryExtension(dpy, &damageEvent, &damageError); }

    // The viewable top-level window of process pid with the largest area.
    Window windowOf(pid_t pid)
    {
        const Atom pidAtom = XInternAtom(dpy, "_NET_WM_PID", False);
        Window best = 0;
        long bestArea = 0;
        std::vector<Window> todo{DefaultRootWindow(dpy)};
        while (!todo.empty()) {
            const Window w = todo.back();
            todo.pop_back();
            Window root = 0, parent = 0, *children = nullptr;
            unsigned n = 0;
            if (XQueryTree(dpy, w, &root, &parent, &children, &n)) {
                for (unsigned i = 0; i < n; ++i)
                    todo.push_back(children[i]);
                if (children)
                    XFree(children);
            }
            Atom type = 0;
            int format = 0;
            unsigned long count = 0, after = 0;
            unsigned char *data = nullptr;
            if (XGetWindowProperty(dpy, w, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &count, &after, &data)
                    == Success
                && data) {
                const long p = count ? *reinterpret_cast<long *>(data) : 0;
                XFree(data);
                XWindowAttributes wa;
                if (p == pid && XGetWindowAttributes(dpy, w, &wa) && wa.map_state == IsViewable
                    && long(wa.width) * wa.height > bestArea) {
                    best = w;
                    bestArea = long(wa.width) * wa.height;
                }
            }
        }
        return best;
    }

    // Waits for the process's window, takes its damage and gives it the
    // keyboard and the pointer.
    std::optional<Damage> attach(pid_t pid, Window &window)
    {
        const Clock::time_point start = Clock::now();
        while (msSince(start) < 15000) {
            window = windowOf(pid);
            if (window)
                break;
            usleep(50000);
        }
        if (!window)
            return std::nullopt;
        const Damage d = XDamageCreate(dpy, window, XDamageReportRawRectangles);
        XWindowAttributes wa;
        XGetWindowAttributes(dpy, window, &wa);
        Window child = 0;
        int x = 0, y = 0;
        XTranslateCoordinates(dpy, window, DefaultRootWindow(dpy), wa.width / 2, wa.height / 2, &x, &y, &child);
        XTestFakeMotionEvent(dpy, -1, x, y, CurrentTime);
        XRaiseWindow(dpy, window);
        XSetInputFocus(dpy, window, RevertToParent, CurrentTime);
        XSync(dpy, False);
        settle();
        return d;
    }

    // Reads events until no damage came for kQuiet; the time of the last
    // damage after `from` in ms, < 0 when none came within five seconds.
    double settle(std::optional<Clock::time_point> from = std::nullopt)
    {
        const Clock::time_point start = from.value_or(Clock::now());
        damaged.clear();
        std::optional<Clock::time_point> last;
        Clock::time_point quietSince = Clock::now();
        const int fd = ConnectionNumber(dpy);
        for (;;) {
            while (XPending(dpy)) {
                XEvent ev;
                XNextEvent(dpy, &ev);
                if (ev.type == damageEvent + XDamageNotify) {
                    last = Clock::now();
                    quietSince = *last;
                    const XRectangle &a = reinterpret_cast<XDamageNotifyEvent &>(ev).area;
                    damaged.push_back({a.x, a.y, a.width, a.height});
                }
            }
            if (Clock::now() - quietSince >= kQuiet && (last || !from))
                break;
            if (msSince(start) > 5000)
                break;
            fd_set fds;
            FD_ZERO(&fds);
            FD_SET(fd, &fds);
            timeval tv{0, 10000};
            select(fd + 1, &fds, nullptr, nullptr, &tv);
        }
        if (!last)
            return -1;
        return std::chrono::duration<double, std::milli>(*last - start).count();
    }

    void key(KeySym sym, bool ctrl = false)
    {
        const KeyCode control = XKeysymToKeycode(dpy, XK_Control_L), code = XKeysymToKeycode(dpy, sym);
        if (ctrl)
            XTestFakeKeyEvent(dpy, control, True, CurrentTime);
        XTestFakeKeyEvent(dpy, code, True, CurrentTime);
        XTestFakeKeyEvent(dpy, code, False, CurrentTime);
        if (ctrl)
            XTestFakeKeyEvent(dpy, control, False, CurrentTime);
        XFlush(dpy);
    }

    // Key to the last damage, in ms.
    double timedKey(KeySym sym, bool ctrl = false)
    {
        settle();
        const Clock::time_point t0 = Clock::now();
        key(sym, ctrl);
        const double ms = settle(t0);
        if (std::getenv("KEYSCREEN_VERBOSE")) {
            std::fprintf(stderr, "key %lx:", sym);
            for (const XRectangle &r : damaged)
                std::fprintf(stderr, " %dx%d+%d+%d", r.width, r.height, r.x, r.y);
            std::fprintf(stderr, "\n");
        }
        return ms;
    }
};

using Figures = std::map<std::string, double>; // "command/size" -> median ms

QString writeMap(const QString &dir, int w, int h)
{
    QImage map(w, h, QImage::Format_RGB32);
    map.fill(Qt::white);
    const QString path = dir + QStringLiteral("/map-%1.png").arg(w);
    map.save(path);
    return path;
}

// Every command of the table on one map size, each pressed kPresses times.
// The whole-map commands only on the largest map (a 320 x 256 map is not
// square and cannot be turned), where the bare window is their floor.
bool measureEditor(Screen &s, const std::string &mapFile, const std::string &size, bool wholeMap, Figures &out)
{
    QTemporaryDir home;
    const pid_t pid = spawn({KELVEXA_APP_DIR "/kelvexa", mapFile}, home.path().toStdString());
    Window w = 0;
    const auto damage = s.attach(pid, w);
    if (!damage) {
        stop(pid);
        return false;
    }
    std::map<std::string, std::vector<double>> runs;
    for (int i = 0; i < kPresses; ++i) {
        runs["cursor move (Right)"].push_back(s.timedKey(XK_Right));
        runs["place the icon (Enter)"].push_back(s.timedKey(XK_Return));
        runs["clear the cell (Delete)"].push_back(s.timedKey(XK_Delete));
        runs["undo a cell (Ctrl+Z)"].push_back(s.timedKey(XK_z, true));
        if (!wholeMap)
            continue;
        // Ctrl+A selects the whole map and opens the range menu: down to
        // "回転" (past the separator) and Enter.
        s.key(XK_a, true);
        s.settle();
        for (int k = 0; k < 5; ++k) {
            s.key(XK_Down);
            s.settle();
        }
        runs["turn the whole map (range menu)"].push_back(s.timedKey(XK_Return));
        runs["undo the whole map (Ctrl+Z)"].push_back(s.timedKey(XK_z, true));
        // The range stays when the menu is closed: Enter tiles it.
        s.key(XK_a, true);
        s.settle();
        s.key(XK_Escape);
        s.settle();
        runs["tile the whole map (Enter)"].push_back(s.timedKey(XK_Return));
        s.timedKey(XK_z, true);
    }
    XDamageDestroy(s.dpy, *damage);
    stop(pid);
    for (auto &[name, v] : runs) {
        out[name + "/" + size] = median(v);
        if (std::getenv("KEYSCREEN_VERBOSE")) {
            std::fprintf(stderr, "%s %s:", size.c_str(), name.c_str());
            for (double x : v)
                std::fprintf(stderr, " %.1f", x);
            std::fprintf(stderr, "\n");
        }
    }
    return true;
}

double measureFloor(Screen &s)
{
    const pid_t pid = spawn({KELVEXA_BARE_WINDOW, "--invert"}, std::string());
    Window w = 0;
    const auto damage = s.attach(pid, w);
    if (!damage) {
        stop(pid);
        return -1;
    }
    std::vector<double> v;
    for (int i = 0; i < kPresses; ++i)
        v.push_back(s.timedKey(XK_Return));
    XDamageDestroy(s.dpy, *damage);
    stop(pid);
    return median(v);
}

const Figures &figures(std::string &error)
{
    static Figures f;
    static std::string failed;
    static bool done = false;
    if (!done) {
        done = true;
        Screen s;
        if (!s.usable()) {
            failed = "needs an X server of its own with DAMAGE: xvfb-run -a bench_keyscreen";
        } else {
            pid_t wm = -1;
            if (access("/usr/bin/openbox", X_OK) == 0) {
                wm = spawn({"/usr/bin/openbox"}, std::string());
                usleep(500000);
            }
            QTemporaryDir dir;
            const std::string small = writeMap(dir.path(), 320, 256).toStdString();
            const std::string large = writeMap(dir.path(), 2048, 2048).toStdString();
            if (!measureEditor(s, small, "small", false, f) || !measureEditor(s, large, "large", true, f))
                failed = "the editor's window did not show";
            f["floor"] = measureFloor(s);
            stop(wm);
        }
    }
    error = failed;
    return f;
}

void report(benchmark::State &state, const std::string &command, bool wholeMap)
{
    std::string error;
    const Figures &f = figures(error);
    for (auto _ : state) {
        if (!error.empty()) {
            state.SkipWithError(error.c_str());
            return;
        }
        state.SetIterationTime(f.at(command + "/large") / 1e3);
    }
    const double large = f.at(command + "/large");
    const double base = wholeMap ? f.at("floor") : f.at(command + "/small");
    state.counters[wholeMap ? "floor_ms" : "ms_320x256"] = base;
    state.counters["ms_2048"] = large;
    state.counters["x_floor"] = base > 0 ? large / base : 0;
}

#define KEY_TO_SCREEN(fn, command, wholeMap)                                                        \
    void fn(benchmark::State &state) { report(state, command, wholeMap); }                         \
    BENCHMARK(fn)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

KEY_TO_SCREEN(BM_KeyCursorMove, "cursor move (Right)", false)
KEY_TO_SCREEN(BM_KeyPlaceIcon, "place the icon (Enter)", false)
KEY_TO_SCREEN(BM_KeyClearCell, "clear the cell (Delete)", false)
KEY_TO_SCREEN(BM_KeyUndoCell, "undo a cell (Ctrl+Z)", false)
KEY_TO_SCREEN(BM_KeyTurnWholeMap, "turn the whole map (range menu)", true)
KEY_TO_SCREEN(BM_KeyUndoWholeMap, "undo the whole map (Ctrl+Z)", true)
KEY_TO_SCREEN(BM_KeyTileWholeMap, "tile the whole map (Enter)", true)

} // namespace

BENCHMARK_MAIN();
