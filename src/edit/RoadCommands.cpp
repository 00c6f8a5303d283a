#include "edit/RoadCommands.h"

#include "edit/EditContext.h"
#include "edit/EditSupport.h"
#include "palette/PieceTable.h"

#include <QStringList>
#include <algorithm>
#include <cstring>
#include <optional>
#include <set>

using namespace catalog;

namespace {

constexpr int kCell = PieceTable::kCell;
constexpr QPoint kStep[4] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}}; // North, East, South, West

int opposite(int edge)
{
    return (edge + 2) % 4;
}

// The edge of cell a that b lies beyond; a and b are neighbours.
int edgeTowards(QPoint a, QPoint b)
{
    const QPoint d = b - a;
    for (int e = 0; e < 4; ++e)
        if (kStep[e] == d)
            return e;
    return North;
}

} // namespace

RoadPlan planRoad(const PieceTable &pieces, const QImage &map, QPoint from, QPoint to, Kind kind)
{
    RoadPlan plan;
    const QRect cells(0, 0, map.width() / kCell, map.height() / kCell);
    const auto recognised = [&](QPoint c) -> const Cell * {
        return cells.contains(c) ? pieces.recognise(map, c.x() * kCell, c.y() * kCell) : nullptr;
    };

    std::vector<QPoint> path{from};
    for (QPoint c = from; c != to;) {
        if (c.x() != to.x())
            c.rx() += to.x() > c.x() ? 1 : -1;
        else
            c.ry() += to.y() > c.y() ? 1 : -1;
        path.push_back(c);
    }
    const int n = int(path.size());
    std::set<std::pair<int, int>> onPath;
    for (QPoint c : path)
        onPath.insert({c.x(), c.y()});
    // Where each end leads on past the stroke, unless it lies on a road it
    // meets (below); a stroke of one cell runs east-west.
    const int startOut = n == 1 ? West : edgeTowards(path[1], path[0]);
    const int endOut = n == 1 ? East : edgeTowards(path[n - 2], path[n - 1]);
    const Port road{kind, Cut::Square, 0};

    struct End {
        QPoint cell;
        int edge;
    };
    std::vector<End> ends;
    for (int i = 0; i < n; ++i) {
        const QPoint p = path[i];
        if (!cells.contains(p))
            continue;
        const Cell *here = recognised(p);
        // An end dragged onto a road it meets stops there, as a tee or a
        // bend of that road; any other end leads on.
        const bool endsOnRoad = here && !twoCell(here->shape) && pieces.meet(kind, here->kind);
        std::array<bool, 4> mine{};
        if (i > 0)
            mine[edgeTowards(p, path[i - 1])] = true;
        if (i < n - 1)
            mine[edgeTowards(p, path[i + 1])] = true;
        if (i == 0 && !(endsOnRoad && n > 1))
            mine[startOut] = true;
        if (i == n - 1 && !(endsOnRoad && n > 1))
            mine[endOut] = true;

        std::array<Port, 4> want{};
        bool blocked = false;
        for (int e = 0; e < 4; ++e) {
            if (mine[e]) {
                want[e] = road;
                // A river or railway running along the stroke is not paved over.
                if (here && here->ports[e].open() && !pieces.meet(kind, here->ports[e].kind))
                    blocked = true;
            } else if (here && here->ports[e].open()) {
                want[e] = here->ports[e]; // crossed or joined: it stays open
            }
        }
        // Roads beside the stroke that lead into it join it.
        for (int e = 0; e < 4; ++e) {
            const QPoint q = p + kStep[e];
            if (mine[e] || onPath.count({q.x(), q.y()}))
                continue;
            if (const Cell *side = recognised(q)) {
                const Port facing = side->ports[opposite(e)];
                if (facing.cut == Cut::Square && pieces.meet(kind, facing.kind))
                    want[e] = facing;
            }
        }
        const Cell *piece = blocked ? nullptr : pieces.withPorts(want);
        if (!piece) {
            plan.unjoined.push_back(p);
            continue;
        }
        plan.writes.push_back({p, piece});
        if (i == 0 && mine[startOut])
            ends.push_back({p, startOut});
        if (i == n - 1 && mine[endOut])
            ends.push_back({p, endOut});
    }

    // The road the stroke ends against opens towards it: a straight becomes
    // a tee, a tee a crossing.
    for (const End &end : ends) {
        const QPoint q = end.cell + kStep[end.edge];
        const Cell *against = recognised(q);
        const int back = opposite(end.edge);
        if (!against || against->ports[back].open() || twoCell(against->shape) ||
            !pieces.meet(kind, against->kind))
            continue;
        std::array<Port, 4> want = against->ports;
        want[back] = road;
        if (const Cell *piece = pieces.withPorts(want))
            plan.writes.push_back({q, piece});
        else
            plan.unjoined.push_back(q);
    }
    return plan;
}

Kind roadKindFor(Palette &palette)
{
    const PieceTable &pieces = palette.pieceTable();
    if (const Cell *c = pieces.recognise(palette.selectedIcon.Image(), 0, 0)) {
        if (c->kind != Kind::None && c->kind != Kind::Coast)
            return c->kind;
    }
    // The page's first icon is its own road (it gives the page its road colour).
    for (const Cell &c : Layout::get().cells()) {
        if (c.page == palette.SheetPage && c.index == 0 && c.isPiece())
            return c.kind;
    }
    return Kind::Street;
}

namespace {

// Lays the road from the cursor's cell to the range's far corner and hands
// back the cells it had to leave; null when the sheets could not be read.
std::optional<std::vector<QPoint>> layRoad(EditContext &ctx)
{
    // The first stroke reads the four sheets to build the table of pieces.
    ctx.ui.setBusy(true);
    struct Done {
        Interaction &ui;
        ~Done() { ui.setBusy(false); }
    } done{ctx.ui};
    const PieceTable &pieces = ctx.palette.pieceTable();
    if (pieces.empty())
        return std::nullopt;
    const QRect range = ctx.canvas.rangeRect();
    const int left = range.left() / kCell, top = range.top() / kCell;
    const int right = (range.right() + 1) / kCell - 1, bottom = (range.bottom() + 1) / kCell - 1;
    QPoint from = ctx.canvas.cursorCell();
    from = QPoint(std::clamp(from.x(), left, std::max(left, right)), std::clamp(from.y(), top, std::max(top, bottom)));
    // The far corner: across the range from where the drag began.
    const QPoint to(from.x() - left >= right - from.x() ? left : right,
                    from.y() - top >= bottom - from.y() ? top : bottom);

    const RoadPlan plan = planRoad(pieces, ctx.map().Image(), from, to, roadKindFor(ctx.palette));
    if (!plan.writes.empty()) {
        // The stroke's cells and the neighbours it joins lie in one box: the
        // record holds that box, not the map.
        QRect written;
        for (const RoadPlan::Write &w : plan.writes)
            written |= QRect(w.cell.x() * kCell, w.cell.y() * kCell, kCell, kCell);
        ctx.PushUndo(written);
        QImage &after = ctx.map().mutableImage();
        for (const RoadPlan::Write &w : plan.writes) {
            const QImage &sheet = pieces.page(w.piece->page);
            const int sx = (w.piece->index % kColumns) * kCell, sy = (w.piece->index / kColumns) * kCell;
            for (int r = 0; r < kCell; ++r)
                std::memcpy(after.scanLine(w.cell.y() * kCell + r) + std::size_t(w.cell.x()) * kCell * 4,
                            sheet.constScanLine(sy + r) + std::size_t(sx) * 4, kCell * 4);
        }
    }
    return plan.unjoined;
}

} // namespace

void DrawRoad(EditContext &ctx)
{
    const std::optional<std::vector<QPoint>> unjoined = layRoad(ctx);
    if (!unjoined) {
        ctx.say(QStringLiteral("道路の部品を読み込めません"), Interaction::Icon::Warning);
        return;
    }
    if (!unjoined->empty()) {
        QStringList where;
        for (QPoint c : *unjoined)
            where.append(QStringLiteral("(%1, %2)").arg(c.x() + 1).arg(c.y() + 1));
        ctx.say(QStringLiteral("つなぐ部品がないため、次のマス（列, 行）は元のままにしました:\n") +
                    where.join(QLatin1Char(' ')),
                Interaction::Icon::Information);
    }
}
