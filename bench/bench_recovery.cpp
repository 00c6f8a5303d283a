// What keeping the map on disk costs the user interface thread: after a
// change of the largest map, handing it to the recovery writer. The encoding
// and the write run on the writer's own thread and are not counted.

#include "output/Recovery.h"

#include <QImage>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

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
BENCHMARK(BM_ScheduleRecoveryWrite)->Unit(benchmark::kMicrosecond);

// The writer's own work for one change of the largest map, for scale.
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
