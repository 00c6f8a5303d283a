// Start-up, undo and page switching against the plain Qt work they are made of.
#include "app/Editor.h"
#include "app/MainWindow.h"
#include "app/QtInteraction.h"
#include "picture/PictureView.h"
#include "BareWindow.h"
#include "BenchSupport.h"

#include <QApplication>
#include <QImageReader>
#include <QScrollArea>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

class SilentInteraction : public QtInteraction {
public:
    Answer message(const QString &, const QString &, Icon, Buttons, Answer d) override { return d; }
};

void waitExposed(QWidget &w)
{
    w.show();
    while (!w.isVisible())
        QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

// The baseline: the bare window of BareWindow.h.
void showMinimalWindow()
{
    QScrollArea area;
    bench::buildBareWindow(area);
    waitExposed(area);
}

void BM_MinimalWindow(benchmark::State &state)
{
    for (auto _ : state)
        showMinimalWindow();
}
BENCHMARK(BM_MinimalWindow)->Unit(benchmark::kMillisecond);

// The editor's window from nothing to shown, against the bare window beside
// it: x_floor is the figure to read.
void BM_EditorStartUp(benchmark::State &state)
{
    QTemporaryDir home;
    SilentInteraction ui;
    bench::againstFloor(
        state,
        [&] {
            MainWindow w(ui, QStringLiteral(KELVEXA_APP_DIR), home.path(), home.path());
            w.resize(1280, 1000);
            waitExposed(w);
        },
        showMinimalWindow);
}
BENCHMARK(BM_EditorStartUp)->Unit(benchmark::kMillisecond);

// Baseline for undo: a plain copy of the largest map's pixels.
void BM_CopyMapPixels(benchmark::State &state)
{
    QImage map(2048, 2048, QImage::Format_RGB32);
    map.fill(Qt::white);
    for (auto _ : state) {
        QImage copy = map.copy();
        benchmark::DoNotOptimize(copy.constBits());
    }
}
BENCHMARK(BM_CopyMapPixels)->Unit(benchmark::kMicrosecond);

// PushUndo shares the map; the next change to the map pays one copy. Both
// are measured together so the sharing hides nothing.
void BM_PushUndoThenEdit(benchmark::State &state)
{
    QTemporaryDir home;
    SilentInteraction ui;
    Editor ed(ui, QStringLiteral(KELVEXA_APP_DIR), home.path(), home.path());
    ed.canvas.resizeMap(2048, 2048);
    for (auto _ : state) {
        ed.PushUndo();
        ed.canvas.mapPicture.PutPixel(0, 0, 0x123456);
    }
}
BENCHMARK(BM_PushUndoThenEdit)->Unit(benchmark::kMicrosecond);

void BM_PushUndoOnly(benchmark::State &state)
{
    QTemporaryDir home;
    SilentInteraction ui;
    Editor ed(ui, QStringLiteral(KELVEXA_APP_DIR), home.path(), home.path());
    ed.canvas.resizeMap(2048, 2048);
    for (auto _ : state)
        ed.PushUndo();
}
BENCHMARK(BM_PushUndoOnly)->Unit(benchmark::kMicrosecond);

// Baseline for a page switch: decoding the page's two sheet files alone.
void BM_DecodeSheetFiles(benchmark::State &state)
{
    const QString dir = QStringLiteral(KELVEXA_APP_DIR);
    for (auto _ : state) {
        QImage a = QImageReader(dir + "/MA1.bmp").read();
        QImage b = QImageReader(dir + "/MB1.bmp").read();
        benchmark::DoNotOptimize(a.constBits());
        benchmark::DoNotOptimize(b.constBits());
    }
}
BENCHMARK(BM_DecodeSheetFiles)->Unit(benchmark::kMicrosecond);

void BM_ShowSheetPageWith90UserIcons(benchmark::State &state)
{
    QTemporaryDir home;
    SilentInteraction ui;
    Editor ed(ui, QStringLiteral(KELVEXA_APP_DIR), home.path(), home.path());
    ed.startUp();
    QImage icon(32, 32, QImage::Format_RGB32);
    icon.fill(qRgb(10, 120, 200));
    for (int s = 0; s < 90; ++s)
        icon.save(ed.palette.UserIconPath(s), "BMP");
    for (auto _ : state) {
        ed.palette.SheetPage = 0; // always step to page 1
        ed.palette.ShowSheetPage();
    }
}
BENCHMARK(BM_ShowSheetPageWith90UserIcons)->Unit(benchmark::kMicrosecond);

// One step of a range drag over the largest map: the frame grows by a cell
// and the visible part of what changed is composed again, as the view does.
void BM_DragStepLargestMap(benchmark::State &state)
{
    MapCanvas canvas;
    canvas.resizeMap(2048, 2048);
    canvas.placeGrid();
    QRect dirty;
    canvas.onOverlayChanged = [&](QRect r) { dirty = r; };
    std::vector<const Overlay *> overlays;
    for (const Overlay &l : canvas.grid)
        overlays.push_back(&l);
    overlays.push_back(&canvas.rangeFrame);
    overlays.push_back(&canvas.rangeDiagonal);
    overlays.push_back(&canvas.cellCursor);
    const QRect visible(0, 0, 1030, 900);
    canvas.buttonDown(5, 5);
    int step = 0;
    for (auto _ : state) {
        const int cell = 1 + step++ % 28;
        canvas.ExtendRange(32 * cell + 5, 32 * cell + 5);
        QImage shown = PictureView::compose(canvas.mapPicture.Image(), overlays, dirty.intersected(visible));
        benchmark::DoNotOptimize(shown.constBits());
    }
}
BENCHMARK(BM_DragStepLargestMap)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
namespace {
void BM_CopyIntoRing(benchmark::State &state)
{
    QImage map(2048, 2048, QImage::Format_RGB32);
    map.fill(Qt::white);
    std::array<QImage, 5> ring;
    int i = 0;
    for (auto _ : state) {
        ring[i++ % 5] = map.copy();
    }
}
BENCHMARK(BM_CopyIntoRing)->Unit(benchmark::kMicrosecond);
}
