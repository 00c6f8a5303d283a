// One pen move in the icon maker against a full redraw of the zoomed view
// (RefreshZoomView + DrawIconGrid), measured in the same run: the pen must
// stay well below a redraw, since it runs on every pointer move.
#include "iconmaker/IconEditor.h"

#include <QGuiApplication>
#include <benchmark/benchmark.h>

namespace {

class QuietInteraction : public Interaction {
public:
    Answer message(const QString &, const QString &, Icon, Buttons, Answer def) override { return def; }
    bool openFile(FileDialog &) override { return false; }
    bool saveFile(FileDialog &) override { return false; }
    std::optional<Colour> chooseColour(Colour) override { return std::nullopt; }
    bool clipboardHasImage() override { return false; }
    QImage clipboardImage() override { return {}; }
    void setClipboardImage(const QImage &) override {}
    int popupMenu(Menu, const QStringList &, const std::vector<bool> &, QPoint) override { return -1; }
    void runSizeDialog(SizeDialogModel &) override {}
    void runPreview(PreviewModel &) override {}
    void runIconMaker(IconMaker &) override {}
    void openInDefaultViewer(const QString &) override {}
    void setBusy(bool) override {}
};

void PenMove(benchmark::State &state)
{
    QuietInteraction ui;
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
    QuietInteraction ui;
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
