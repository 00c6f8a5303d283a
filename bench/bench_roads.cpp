// A road in one stroke and the recognition of pieces, on the largest map
// (64 x 64 cells, 2048 x 2048 pixels) whose every cell holds a sheet piece.
#include "app/Editor.h"
#include "edit/RangeCommands.h"
#include "edit/RoadCommands.h"
#include "palette/PieceTable.h"
#include "support/ScriptedInteraction.h"
#include "BenchSupport.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstring>
#include <memory>

namespace {

constexpr int kSide = 2048;
constexpr int kCell = 32;

struct Session {
    QTemporaryDir home;
    ScriptedInteraction ui;
    std::unique_ptr<Editor> ed;

    // `kinds`: how many different pieces the map holds, 0 for every piece of
    // the sheets in turn.
    explicit Session(int kinds = 0)
    {
        bench::ensureApplication();
        ed = std::make_unique<Editor>(ui, QStringLiteral(KELVEXA_APP_DIR), home.path() + QStringLiteral("/share"),
                                      home.path() + QStringLiteral("/Desktop"));
        ed->startUp();
        const PieceTable &pieces = ed->palette.pieceTable();
        // Every cell a piece, taken in turn from all the sheets' pieces.
        std::vector<QImage> all;
        for (const catalog::Cell &c : catalog::Layout::get().cells())
            if (c.isPiece())
                all.push_back(pieces.pixels(c));
        if (kinds > 0 && size_t(kinds) < all.size())
            all.resize(size_t(kinds));
        QImage map(kSide, kSide, QImage::Format_RGB32);
        for (int cy = 0; cy < kSide / kCell; ++cy)
            for (int cx = 0; cx < kSide / kCell; ++cx) {
                const QImage &p = all[size_t(cy * 64 + cx) * 7 % all.size()];
                for (int r = 0; r < kCell; ++r)
                    std::memcpy(map.scanLine(cy * kCell + r) + cx * kCell * 4, p.constScanLine(r), kCell * 4);
            }
        ed->canvas.mapPicture.SetPicture(map);
        // A range of 32 x 33 cells: its L from the top-left is 64 cells long.
        ed->canvas.moveCursor(0, 0);
        ed->canvas.showRange(QRect(0, 0, 32 * kCell, 33 * kCell));
    }
};

// The stroke against tiling the selected icon over the same range.
void BM_RoadStroke(benchmark::State &state)
{
    Session s;
    bench::againstFloor(
        state,
        [&] {
            DrawRoad(s.ed->ctx);
            benchmark::DoNotOptimize(s.ed->canvas.mapPicture.Image().constBits());
        },
        [&] {
            TileSelectedIcon(s.ed->ctx);
            benchmark::DoNotOptimize(s.ed->canvas.mapPicture.Image().constBits());
        });
}

// Recognising all 4,096 cells against one read of the map's pixels. The
// argument is how many different pieces the map holds: a town's streets,
// railways and rivers take a few dozen; 0 is every piece of the sheets in
// turn, whose pixels (4.5 MB) no longer stay in the processor's cache.
void BM_RecogniseMap(benchmark::State &state)
{
    Session s(int(state.range(0)));
    const PieceTable &pieces = s.ed->palette.pieceTable();
    const QImage map = s.ed->canvas.mapPicture.Image();
    std::vector<const catalog::Cell *> band;
    bench::againstFloor(
        state,
        [&] {
            int found = 0;
            for (int y = 0; y < kSide; y += kCell) {
                pieces.recogniseBand(map, y, band);
                for (const catalog::Cell *c : band)
                    found += c != nullptr;
            }
            benchmark::DoNotOptimize(found);
        },
        [&] {
            quint64 sum = 0;
            for (int y = 0; y < kSide; ++y) {
                const auto *line = reinterpret_cast<const quint64 *>(map.constScanLine(y));
                for (int x = 0; x < kSide / 2; ++x)
                    sum += line[x];
            }
            benchmark::DoNotOptimize(sum);
        });
}

} // namespace

BENCHMARK(BM_RoadStroke)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RecogniseMap)->Arg(64)->Arg(0)->ArgName("kinds")->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
