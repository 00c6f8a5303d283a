// Fill, lines and circles over the whole of the largest map (64 x 64 cells,
// 2048 x 2048 pixels), measured in the same run as a plain copy of the map's
// pixels, the yardstick they are held to.
#include "canvas/MapCanvas.h"
#include "canvas/UndoRing.h"
#include "edit/DrawCommands.h"
#include "edit/EditContext.h"
#include "edit/LabelDialogModel.h"
#include "edit/LineDialogModel.h"
#include "edit/PaintDialogModel.h"
#include "support/ScriptedInteraction.h"
#include "BenchSupport.h"

#include <QGuiApplication>
#include <algorithm>
#include <cstring>
#include <benchmark/benchmark.h>
#include <vector>

namespace {

constexpr int kSide = 2048;

struct Session {
    bool applicationReady = (bench::ensureApplication(), true); // before the pictures
    // Confirms both dialogs at once: the widest pen, all four paint sides.
    ScriptedInteraction ui;
    MapCanvas canvas;
    UndoRing undo;
    Palette palette;
    QString caption, previewCaption;
    Interaction::FileDialog fileDialog;
    Picture outputPicture{0, 0, kWhite}, scratch{0, 0, kWhite}, iconWork{32, 32, kWhite};
    LabelDialogModel label;
    LineDialogModel line;
    PaintDialogModel paint;
    EditContext ctx{canvas, undo, palette, ui, caption, previewCaption, fileDialog,
                    outputPicture, scratch, iconWork, label, line, paint};

    Session()
    {
        ui.lineDialogScript = [](LineDialogModel &d) {
            d.chooseWidth(int(LineDialogModel::kWidths.size()) - 1);
            d.ok();
        };
        ui.paintDialogScript = [](PaintDialogModel &d) {
            for (int s = 0; s < 4; ++s)
                d.setSide(s, true);
            d.ok();
        };
        canvas.mapPicture.mutableImage() = bench::busyPicture(kSide, kSide);
        canvas.showRange(QRect(0, 0, kSide, kSide));
    }
};

void BM_CopyMapPixels(benchmark::State &state)
{
    Session s;
    for (auto _ : state) {
        QImage copy = s.canvas.mapPicture.Image().copy();
        benchmark::DoNotOptimize(copy.constBits());
    }
}

// The same copy into buffers used in turn, six of them like the map and the
// five undo states a command cycles through: what copying costs when neither
// side is still in the processor's caches.
void BM_CopyMapPixelsColdBuffers(benchmark::State &state)
{
    Session s;
    const QImage &map = s.canvas.mapPicture.Image();
    std::vector<QImage> buffers(6, QImage(map.size(), QImage::Format_RGB32));
    for (QImage &b : buffers)
        b.fill(0);
    std::size_t next = 0;
    for (auto _ : state) {
        QImage &to = buffers[next];
        next = (next + 1) % buffers.size();
        std::memcpy(to.bits(), buffers[next].constBits(), std::size_t(to.sizeInBytes()));
        benchmark::DoNotOptimize(to.constBits());
    }
}

void BM_FillRange(benchmark::State &state)
{
    Session s;
    for (auto _ : state) {
        FillRange(s.ctx);
        benchmark::DoNotOptimize(s.canvas.mapPicture.Image().constBits());
    }
}

void BM_DrawRangeShape(benchmark::State &state)
{
    Session s;
    const auto kind = RangeShape(state.range(0));
    for (auto _ : state) {
        DrawRangeShape(s.ctx, kind);
        benchmark::DoNotOptimize(s.canvas.mapPicture.Image().constBits());
    }
}

} // namespace

// Other programs share the machine: the fastest repetition is the one least
// disturbed, so it is reported beside the mean and median.
double fastest(const std::vector<double> &v) { return *std::min_element(v.begin(), v.end()); }

BENCHMARK(BM_CopyMapPixels)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", fastest);
BENCHMARK(BM_CopyMapPixelsColdBuffers)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", fastest);
BENCHMARK(BM_FillRange)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", fastest);
BENCHMARK(BM_DrawRangeShape)
    ->ComputeStatistics("min", fastest)
    ->Arg(int(RangeShape::Line))
    ->Arg(int(RangeShape::Rectangle))
    ->Arg(int(RangeShape::Circle))
    ->ArgName("kind")
    ->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
