// One pen move in the icon maker against a full redraw of the zoomed view
// (RefreshZoomView + DrawIconGrid), measured in the same run: the pen must
// stay well below a redraw, since it runs on every pointer move.
#include "iconmaker/IconEditor.h"
#include "support/ScriptedInteraction.h"

#include <QGuiApplication>
#include <benchmark/benchmark.h>

namespace {

void PenMove(benchmark::State &state)
{
    ScriptedInteraction ui;
    IconEditor ed(ui);
    ed.pressView(1, QPointF(3, 3));
    int i = 0;
    for (auto _ : state) {
        // A stroke across the whole icon, one new cell per move.
        const int c = i % 32, r = (i / 32) % 32;
        ed.moveView(1, QPointF(8 * c + 3, 8 * r + 3));
        benchmark::DoNotOptimize(ed.takeViewDamage());
        ++i;
    }
}
BENCHMARK(PenMove);

void FullRedraw(benchmark::State &state)
{
    ScriptedInteraction ui;
    IconEditor ed(ui);
    for (auto _ : state) {
        ed.RefreshZoomView();
        ed.DrawIconGrid();
        benchmark::DoNotOptimize(ed.zoomView.Image().constBits());
    }
}
BENCHMARK(FullRedraw);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
