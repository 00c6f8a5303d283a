#pragma once

// What the benchmarks share: an application for fonts, and a picture whose
// every pixel differs from its neighbours, so nothing is cheaper than a map.
#include <QGuiApplication>
#include <QImage>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <ctime>
#include <vector>

namespace bench {

// Fonts need a GUI application, and Picture holds a font.
inline void ensureApplication()
{
    static int argc = 1;
    static char name[] = "bench";
    static char *argv[] = {name, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(argc, argv);
}

inline QImage busyPicture(int w, int h)
{
    QImage img(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y) {
        auto *line = reinterpret_cast<QRgb *>(img.scanLine(y));
        for (int x = 0; x < w; ++x)
            line[x] = 0xFF000000u | quint32(x * 2654435761u ^ y * 40503u);
    }
    return img;
}

// CPU time of the calling thread, in milliseconds.
inline double threadCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) * 1e-6;
}

inline double median(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::nth_element(v.begin(), v.begin() + v.size() / 2, v.end());
    return v[v.size() / 2];
}

// Runs op once per iteration and, outside the timed part, its floor (the
// plain work it cannot beat) right after it, so both meet the same load on a
// shared machine. Reports the medians of both in CPU time and their ratio:
// "x_floor" is the figure to read, the timings beside it vary with the load.
template <typename Op, typename Floor>
void againstFloor(benchmark::State &state, Op &&op, Floor &&floor)
{
    std::vector<double> ops, floors;
    for (auto _ : state) {
        const double t0 = threadCpuMs();
        op();
        const double t1 = threadCpuMs();
        state.PauseTiming();
        const double f0 = threadCpuMs();
        floor();
        const double f1 = threadCpuMs();
        state.ResumeTiming();
        ops.push_back(t1 - t0);
        floors.push_back(f1 - f0);
    }
    const double o = median(ops), f = median(floors);
    state.counters["ms"] = o;
    state.counters["floor_ms"] = f;
    state.counters["x_floor"] = f > 0 ? o / f : 0;
}

} // namespace bench
