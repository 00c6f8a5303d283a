// The range commands on the largest map (64 x 64 cells, 2048 x 2048 pixels),
// measured against a plain copy of the map's pixels.
#include "app/Editor.h"
#include "edit/CellCommands.h"
#include "edit/RangeCommands.h"
#include "picture/Raster.h"
#include "support/ScriptedInteraction.h"
#include "BenchSupport.h"

#include <QGuiApplication>
#include <benchmark/benchmark.h>
#include <cstring>
#include <memory>
#include <vector>

namespace {

constexpr int kSide = 2048;

struct Session {
    ScriptedInteraction ui;
    std::unique_ptr<Editor> ed;

    Session()
    {
        bench::ensureApplication();
        ed = std::make_unique<Editor>(ui, QString(), QString(), QString());
        ed->palette.sheetA.SetPicture(bench::busyPicture(192, 2592));
        ed->palette.SelectedIconCol = 3;
        ed->palette.SelectedIconRow = 5;
        ed->canvas.mapPicture.SetPicture(bench::busyPicture(kSide, kSide));
        ed->canvas.showRange(QRect(0, 0, kSide, kSide));
    }
};

void BM_CopyMapPixels(benchmark::State &state)
{
    Session s;
    for (auto _ : state) {
        QImage copy = s.ed->canvas.mapPicture.Image().copy();
        benchmark::DoNotOptimize(copy.constBits());
    }
}

// The same copy into buffers used in turn, six of them like the map and the
// five undo states a command cycles through once the ring is full: what
// copying costs when neither side is still in the processor's cache.
void BM_CopyMapPixelsColdBuffers(benchmark::State &state)
{
    Session s;
    const QImage &map = s.ed->canvas.mapPicture.Image();
    std::vector<QImage> buffers(6, QImage(map.size(), QImage::Format_RGB32));
    for (QImage &b : buffers)
        b.fill(0);
    size_t next = 0;
    for (auto _ : state) {
        QImage &to = buffers[next];
        next = (next + 1) % buffers.size();
        std::memcpy(to.bits(), buffers[next].constBits(), size_t(to.sizeInBytes()));
        benchmark::DoNotOptimize(to.constBits());
    }
}

// The floor of every whole-map command: a plain copy of the map's pixels.
auto copyOf(const QImage &map)
{
    return [&map] {
        QImage copy = map.copy();
        benchmark::DoNotOptimize(copy.constBits());
    };
}

// The whole command: the undo record, the busy pointer, the rewrite of the
// map around the range and the kernel. x_floor is its time over a copy.
void BM_TransformRange(benchmark::State &state)
{
    Session s;
    const auto kind = raster::Transform(state.range(0));
    bench::againstFloor(
        state,
        [&] {
            TransformRange(s.ed->ctx, kind);
            benchmark::DoNotOptimize(s.ed->canvas.mapPicture.Image().constBits());
        },
        copyOf(s.ed->canvas.mapPicture.Image()));
}

// The kernel alone, outside the editor: the whole map turned or mirrored
// into a buffer of its own, against copying the map into another such buffer.
// The second argument is the side of the square turned, from the largest
// map down to ranges that fit the processor's last-level cache, where the
// output is written through the caches instead of past them.
void BM_TransformKernel(benchmark::State &state)
{
    bench::ensureApplication();
    const auto kind = raster::Transform(state.range(0));
    const int side = int(state.range(1));
    const QImage map = bench::busyPicture(side, side);
    QImage out(map.size(), QImage::Format_RGB32), copied(map.size(), QImage::Format_RGB32);
    out.fill(0);
    copied.fill(0);
    bench::againstFloor(
        state,
        [&] {
            raster::transformInto(out, QPoint(0, 0), map, map.rect(), kind);
            benchmark::DoNotOptimize(out.constBits());
        },
        [&] {
            std::memcpy(copied.bits(), map.constBits(), size_t(map.sizeInBytes()));
            benchmark::DoNotOptimize(copied.constBits());
        });
}

void BM_TileSelectedIcon(benchmark::State &state)
{
    Session s;
    bench::againstFloor(
        state,
        [&] {
            TileSelectedIcon(s.ed->ctx);
            benchmark::DoNotOptimize(s.ed->canvas.mapPicture.Image().constBits());
        },
        copyOf(s.ed->canvas.mapPicture.Image()));
}

void BM_CopyRange(benchmark::State &state)
{
    Session s;
    for (auto _ : state) {
        s.ed->canvas.showRange(QRect(0, 0, kSide, kSide));
        CopyRange(s.ed->ctx);
        benchmark::DoNotOptimize(s.ui.clipboard.constBits());
    }
}

} // namespace

BENCHMARK(BM_CopyMapPixels)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CopyMapPixelsColdBuffers)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TransformRange)
    ->Arg(int(raster::Transform::Turn))
    ->Arg(int(raster::Transform::MirrorLeftRight))
    ->Arg(int(raster::Transform::MirrorTopBottom))
    ->ArgName("kind")
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TransformKernel)
    ->ArgsProduct({{int(raster::Transform::Turn), int(raster::Transform::MirrorLeftRight),
                    int(raster::Transform::MirrorTopBottom)},
                   {kSide, 1448, 1024, 724}})
    ->ArgNames({"kind", "side"})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TileSelectedIcon)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CopyRange)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
