// What keeping the map on disk costs: the user interface thread's hand-over
// after a change of the largest map, and the writer thread's work for one
// cell changed.

#include "BenchSupport.h"
#include "output/Recovery.h"
#include "picture/Picture.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {

void BM_ScheduleRecoveryWrite(benchmark::State &state)
{
    QTemporaryDir dir;
    MapRecovery recovery(4194399);
    recovery.setFolder(dir.path());
    // Two states of the map taking turns: each call sees a changed map, as
    // after a command, without a copy of the pixels inside the timing.
    QImage maps[2] = {QImage(2048, 2048, QImage::Format_RGB32), QImage(2048, 2048, QImage::Format_RGB32)};
    maps[0].fill(Qt::white);
    maps[1].fill(Qt::yellow);
    int i = 0;
    for (auto _ : state)
        recovery.noteMap(maps[i++ & 1]);
    recovery.waitIdle();
}

double processCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) * 1e-6;
}

// One cell of the largest map changes, as a command changes it, and the
// writer puts it on disk: its CPU time is the process's less the calling
// thread's, which only waits. The floor is the least any writer does: the
// same rows written to a file of their own, without making them durable.
void BM_RecoveryWriterPerCellChange(benchmark::State &state)
{
    QTemporaryDir dir;
    MapRecovery recovery(4194398);
    recovery.setFolder(dir.path());
    QImage map = bench::busyPicture(2048, 2048);
    recovery.noteMap(map);
    recovery.waitIdle();
    const int floorFd = ::open(QFile::encodeName(dir.filePath("floor")).constData(), O_RDWR | O_CREAT, 0600);
    std::vector<double> writer, ui, floors;
    int i = 0;
    for (auto _ : state) {
        const QRect cell(32 * (i % 64), 32 * ((i / 64) % 64), 32, 32);
        ++i;
        fillRect(map, cell, 0xFF000000u | quint32(i * 2654435761u));
        const double p0 = processCpuMs(), t0 = bench::threadCpuMs();
        recovery.noteMap(map, cell);
        const double t1 = bench::threadCpuMs();
        recovery.waitIdle();
        const double p1 = processCpuMs(), t2 = bench::threadCpuMs();
        writer.push_back((p1 - p0) - (t2 - t0));
        ui.push_back(t1 - t0);

        state.PauseTiming();
        const double f0 = bench::threadCpuMs();
        const QImage rows = map.copy(0, cell.top(), map.width(), cell.height());
        const qint64 bytes = qint64(rows.bytesPerLine()) * rows.height();
        if (::pwrite(floorFd, rows.constBits(), size_t(bytes), off_t(16 + qint64(map.bytesPerLine()) * cell.top())) != bytes)
            state.SkipWithError("floor write failed");
        floors.push_back(bench::threadCpuMs() - f0);
        state.ResumeTiming();
    }
    ::close(floorFd);
    const double w = bench::median(writer), f = bench::median(floors);
    state.counters["writer_ms"] = w;
    state.counters["ui_ms"] = bench::median(ui);
    state.counters["floor_ms"] = f;
    state.counters["x_floor"] = f > 0 ? w / f : 0;
}
BENCHMARK(BM_RecoveryWriterPerCellChange)->Unit(benchmark::kMicrosecond)->Iterations(300);
BENCHMARK(BM_ScheduleRecoveryWrite)->Unit(benchmark::kMicrosecond);

// Encoding the whole largest map, what each change cost the writer before it
// wrote rows in place, for scale.
void BM_EncodeRecoveryPicture(benchmark::State &state)
{
    QImage map(2048, 2048, QImage::Format_RGB32);
    map.fill(Qt::white);
    for (int y = 0; y < 2048; y += 32)
        for (int x = 0; x < 2048; x += 3)
            map.setPixel(x, y, qRgb(x & 0xFF, y & 0xFF, 90));
    for (auto _ : state)
        benchmark::DoNotOptimize(encodeRecoveryPicture(map));
}
BENCHMARK(BM_EncodeRecoveryPicture)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
