// The map leaving the editor and coming back, at the largest map size:
// saving as PNG and opening that PNG again, each beside Qt's own reader and
// writer on the same picture and file, so the cost of what the editor adds
// (the output copy, the safe replace, the header read, the bounded decode,
// the cell rounding) shows as a ratio.

#include "app/Editor.h"
#include "output/MapFiles.h"
#include "output/Output.h"
#include "output/Printing.h"
#include "support/ScriptedInteraction.h"
#include "BenchSupport.h"

#include <QFile>
#include <QGuiApplication>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

// Answers every file dialog with one file and every question with Yes.
class BenchInteraction : public ScriptedInteraction {
public:
    QString file;
    int type = 1;
    Answer message(const QString &, const QString &, Icon, Buttons, Answer) override { return Answer::Yes; }
    bool openFile(FileDialog &d) override { return choose(d); }
    bool saveFile(FileDialog &d) override { return choose(d); }

private:
    bool choose(FileDialog &d)
    {
        d.fileName = file;
        d.filterIndex = type;
        return true;
    }
};

// 24 small icons of the kinds a guide map is made of: road pieces with
// centre lines, crossings, buildings with outlines, trees, station marks and
// one-character labels, drawn without antialiasing like the editor draws.
std::vector<QImage> makeIcons()
{
    std::vector<QImage> icons;
    const QColor tints[] = {QColor(200, 40, 40), QColor(40, 120, 200), QColor(40, 160, 60),
                            QColor(230, 180, 0), QColor(120, 60, 160), QColor(90, 90, 90)};
    const QString glyphs = QStringLiteral("駅IC国県北南東西");
    for (int i = 0; i < 24; ++i) {
        QImage icon(32, 32, QImage::Format_RGB32);
        icon.fill(Qt::white);
        QPainter p(&icon);
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setRenderHint(QPainter::TextAntialiasing, false);
        const QColor tint = tints[i % 6];
        switch (i % 6) {
        case 0: // straight road
            p.fillRect(0, 10, 32, 12, QColor(128, 128, 128));
            p.setPen(QPen(Qt::white, 1, Qt::DashLine));
            p.drawLine(0, 16, 31, 16);
            break;
        case 1: // crossing
            p.fillRect(0, 10, 32, 12, QColor(128, 128, 128));
            p.fillRect(10, 0, 12, 32, QColor(128, 128, 128));
            break;
        case 2: // building
            p.fillRect(6, 6, 20, 20, tint.lighter(150));
            p.setPen(tint.darker());
            p.drawRect(6, 6, 19, 19);
            break;
        case 3: // tree
            p.setBrush(QColor(40, 150, 40));
            p.setPen(QColor(20, 90, 20));
            p.drawEllipse(QPoint(16, 13), 9, 9);
            p.fillRect(15, 22, 3, 8, QColor(120, 80, 30));
            break;
        case 4: // station mark
            p.setPen(QPen(tint, 2));
            p.drawRect(4, 4, 23, 23);
            p.drawLine(4, 16, 27, 16);
            break;
        default: { // label
            QFont font(QStringLiteral("IPAGothic"));
            font.setPixelSize(18);
            font.setStyleStrategy(QFont::NoAntialias);
            p.setFont(font);
            p.setPen(tint);
            p.drawText(icon.rect(), Qt::AlignCenter, glyphs.mid(i % glyphs.size(), 1));
            break;
        }
        }
        icons.push_back(icon);
    }
    return icons;
}

QImage realisticMap(int side)
{
    const std::vector<QImage> icons = makeIcons();
    QImage map(side, side, QImage::Format_RGB32);
    map.fill(Qt::white);
    QPainter p(&map);
    quint32 seed = 2024;
    for (int cy = 0; cy < side / 32; ++cy) {
        for (int cx = 0; cx < side / 32; ++cx) {
            seed = seed * 1664525u + 1013904223u;
            const quint32 r = seed >> 8;
            if (r % 10 < 3)
                continue; // a third of a real map is empty ground
            p.drawImage(cx * 32, cy * 32, icons[r % icons.size()]);
        }
    }
    return map;
}

struct Fixture {
    QTemporaryDir dir;
    BenchInteraction ui;
    std::unique_ptr<Editor> ed;
    QImage map;
    QString png;

    Fixture()
    {
        ed = std::make_unique<Editor>(ui, QStringLiteral(KELVEXA_APP_DIR), dir.filePath(QStringLiteral("share")),
                                      dir.filePath(QStringLiteral("Desktop")));
        ed->startUp();
        map = realisticMap(2048);
        ed->canvas.resizeMap(2048, 2048);
        ed->canvas.mapPicture.SetPicture(map, true);
        png = dir.filePath(QStringLiteral("map.png"));
        QImageWriter(png, "png").write(map);
    }
};

Fixture &fixture()
{
    static Fixture f;
    return f;
}

// Qt's own writer, file and all: the floor of the save command.
void writeWithQt(const QImage &map, const QString &path)
{
    QImageWriter writer(path, "png");
    benchmark::DoNotOptimize(writer.write(map));
}

// Qt's own reader: the floor of the open command.
void readWithQt(const QString &path)
{
    QImageReader reader(path);
    QImage img = reader.read();
    benchmark::DoNotOptimize(img.constBits());
}

// The whole "保存" command as PNG, against Qt's writer on the same map; the
// byte counts show both files are the same size.
void BM_SavePng_SaveMapFile(benchmark::State &state)
{
    Fixture &f = fixture();
    f.ui.file = f.dir.filePath(QStringLiteral("ours.png"));
    f.ui.type = 1;
    const QString qt = f.dir.filePath(QStringLiteral("qt.png"));
    bench::againstFloor(state, [&] { SaveMapFile(f.ed->ctx); }, [&] { writeWithQt(f.map, qt); });
    state.counters["bytes"] = double(QFile(f.ui.file).size());
    state.counters["floor_bytes"] = double(QFile(qt).size());
}

void BM_SavePng_QImageWriter(benchmark::State &state)
{
    Fixture &f = fixture();
    const QString path = f.dir.filePath(QStringLiteral("qt.png"));
    for (auto _ : state)
        writeWithQt(f.map, path);
    state.counters["bytes"] = double(QFile(path).size());
}

// The whole "開く" command on a 2048 x 2048 PNG, against Qt's reader.
void BM_OpenPng_OpenPictureAsMap(benchmark::State &state)
{
    Fixture &f = fixture();
    f.ui.file = f.png;
    bench::againstFloor(state, [&] { OpenPictureAsMap(f.ed->ctx); }, [&] { readWithQt(f.png); });
    if (f.ed->canvas.mapPicture.Image() != f.map)
        state.SkipWithError("opened map differs from the saved one");
}

void BM_OpenPng_LoadPngPicture(benchmark::State &state)
{
    Fixture &f = fixture();
    Picture picture;
    bench::againstFloor(state, [&] { benchmark::DoNotOptimize(LoadPngPicture(picture, f.png)); },
                        [&] { readWithQt(f.png); });
}

void BM_OpenPng_QImageReader(benchmark::State &state)
{
    Fixture &f = fixture();
    for (auto _ : state)
        readWithQt(f.png);
}

// The print job for three copies of the largest map, A4 portrait at
// 1200 dpi: what stands between "印刷開始" and the hand-over to the queue.
void BM_PrintJobPdf(benchmark::State &state)
{
    Fixture &f = fixture();
    const QPageLayout layout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(3.5, 3.5, 3.5, 3.5),
                             QPageLayout::Millimeter);
    qsizetype bytes = 0;
    for (auto _ : state)
        bytes = printJobPdf(f.map, 3, layout, 1200).size();
    state.counters["bytes"] = double(bytes);
}

} // namespace

BENCHMARK(BM_SavePng_SaveMapFile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SavePng_QImageWriter)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenPng_OpenPictureAsMap)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenPng_LoadPngPicture)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenPng_QImageReader)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PrintJobPdf)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
