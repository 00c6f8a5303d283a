// Re-rendering a label runs on every key typed into the label dialog. One
// UpdateLabel (buffer with edge, preview of the map around the cursor) is
// measured against its budget in the same run: ten plain drawText calls of
// the same text and face plus one copy of the preview's 365 x 365 area.
// The ratio counter is the figure that must stay at or below 1.5.
#include "canvas/MapCanvas.h"
#include "canvas/UndoRing.h"
#include "edit/Label.h"
#include "edit/LabelDialogModel.h"
#include "BenchSupport.h"

#include <QFont>
#include <QGuiApplication>
#include <QPainter>
#include <benchmark/benchmark.h>
#include <chrono>

namespace {

const QString kText = QStringLiteral("東京都千代田区丸の内一丁目九番地ここです"); // 20 characters

using Clock = std::chrono::steady_clock;

template <typename F>
double seconds(F &&f)
{
    const auto t0 = Clock::now();
    f();
    return std::chrono::duration<double>(Clock::now() - t0).count();
}

void BM_UpdateLabel(benchmark::State &state)
{
    const bool vertical = state.range(0) != 0;
    MapCanvas canvas;
    canvas.mapPicture.SetPicture(bench::busyPicture(MapCanvas::kMaxSize, MapCanvas::kMaxSize));
    canvas.moveCursor(1024, 1024);
    UndoRing undo;
    LabelDialogModel dialog;
    dialog.setSizeIndex(36 - 8);
    dialog.setEdge(true);
    dialog.setVertical(vertical);
    dialog.setText(kText);
    dialog.show(canvas, undo);

    const QFont font = label::labelFont(dialog.face(), 36);
    QImage page(dialog.buffer().size(), QImage::Format_RGB32);
    QImage preview(LabelDialogModel::kPreviewSize, LabelDialogModel::kPreviewSize, QImage::Format_RGB32);
    const QRect area(1024 - 166, 1024 - 166, preview.width(), preview.height());

    double label = 0, budget = 0;
    for (auto _ : state) {
        label += seconds([&] {
            dialog.UpdateLabel();
            benchmark::DoNotOptimize(dialog.preview().constBits());
        });
        budget += seconds([&] {
            QPainter p(&page);
            p.setFont(font);
            p.setPen(Qt::black);
            for (int i = 0; i < 10; ++i)
                p.drawText(1 + i % 3, 40, kText);
            p.end();
            blit(preview, preview.rect(), canvas.mapPicture.Image(), area);
            benchmark::DoNotOptimize(preview.constBits());
        });
    }
    const double n = double(state.iterations());
    state.counters["label_us"] = 1e6 * label / n;
    state.counters["budget_us"] = 1e6 * budget / n;
    state.counters["ratio"] = label / budget;
}

} // namespace

BENCHMARK(BM_UpdateLabel)->Arg(0)->Arg(1)->ArgName("vertical")->Unit(benchmark::kMicrosecond);

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QFont::insertSubstitution(QStringLiteral("ＭＳ ゴシック"), QStringLiteral("IPAGothic"));
    QFont::insertSubstitution(QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("IPAPGothic"));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
