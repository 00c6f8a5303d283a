/*
 * Holds the range drawing commands. rangeLine picks which diagonal of the selected range a line
 * follows. DrawRangeShape runs the line dialog and draws a line, rectangle or ellipse through the
 * centres of the range's outer cells. FillRange and PaintCell run the paint dialog and paint the
 * range or put a tile at the cursor. Each command runs its dialog modally first and records on the
 * undo ring only once it is confirmed, so a cancel leaves the ring untouched.
 */
#include "edit/DrawCommands.h"

#include "edit/EditContext.h"
#include "edit/EditSupport.h"
#include "edit/LineDialogModel.h"
#include "edit/PaintDialogModel.h"
#include "picture/Interaction.h"
#include "picture/Raster.h"
#include "picture/Shapes.h"

#include <algorithm>
#include <array>
#include <utility>

namespace {

constexpr int kHalfCell = MapCanvas::kCell / 2;
constexpr int kRangeBand = 2;

} // namespace

QLine rangeLine(const MapCanvas &canvas)
{
    const QRect r = canvas.rangeRect();
    // r.right() + 1 is the range's right edge, so half a cell back from it is the centre of the
    // last column; for a range one cell wide, xa equals xb.
    const int xa = r.left() + kHalfCell, xb = r.right() + 1 - kHalfCell;
    const int ya = r.top() + kHalfCell, yb = r.bottom() + 1 - kHalfCell;
    // Each diagonal is listed in both directions, so a matched drag keeps the end it started from.
    const std::array<std::pair<QPoint, QPoint>, 4> diagonals{
        std::pair{QPoint(xa, ya), QPoint(xb, yb)}, std::pair{QPoint(xb, ya), QPoint(xa, yb)},
        std::pair{QPoint(xa, yb), QPoint(xb, ya)}, std::pair{QPoint(xb, yb), QPoint(xa, ya)}};
    const QLine drawn = canvas.rangeDiagonal.line;
    if (canvas.rangeDiagonal.visible) {
        for (const auto &[from, to] : diagonals)
            if (drawn.p1() == from && drawn.p2() == to)
                return drawn;
    }
    // Squared distances from the cursor cell's centre rank corners the same as true distances do.
    // The strict less-than keeps the earlier corner on a tie, so top-left wins.
    const QPoint cursor = canvas.cursorPos() + QPoint(kHalfCell, kHalfCell);
    const auto distance2 = [&](QPoint p) { return QPoint::dotProduct(p - cursor, p - cursor); };
    const auto *nearest = &diagonals[0];
    for (const auto &d : diagonals)
        if (distance2(d.first) < distance2(nearest->first))
            nearest = &d;
    return QLine(nearest->first, nearest->second);
}

void DrawRangeShape(EditContext &ctx, RangeShape kind)
{
    LineDialogModel &dialog = ctx.lineDialog;
    const QString &mainCaption = ctx.caption;
    switch (kind) {
    case RangeShape::Line: dialog.caption = mainCaption + QStringLiteral(" （線を引く）"); break;
    case RangeShape::Rectangle: dialog.caption = mainCaption + QStringLiteral(" （四角を描く）"); break;
    case RangeShape::Circle: dialog.caption = mainCaption + QStringLiteral(" （円を描く）"); break;
    }
    // The sheet image is set on the dialog only while it runs and is cleared afterwards.
    dialog.sheetA = ctx.palette.sheetA.Image();
    dialog.show();
    ctx.ui.runLineDialog(dialog);
    dialog.sheetA = QImage();
    if (dialog.cancelled())
        return;

    // The shapes run through the centres of the range's outer cells.
    const MapCanvas &canvas = ctx.canvas;
    const QRect r = canvas.rangeRect();
    const int xa = r.left() + kHalfCell, xb = r.right() + 1 - kHalfCell;
    const int ya = r.top() + kHalfCell, yb = r.bottom() + 1 - kHalfCell;
    const int width = dialog.width();
    const QRgb colour = toRgb(dialog.colour());
    // A wide pen reaches width / 2 beyond the shape's geometry.
    const int reach = width / 2 + 1;
    // For width 5, reach is 3, so the record covers the bounding box of the cell centres grown by
    // 3 pixels on every side.
    ctx.PushUndo(QRect(QPoint(std::min(xa, xb), std::min(ya, yb)), QPoint(std::max(xa, xb), std::max(ya, yb)))
                     .adjusted(-reach, -reach, reach, reach));
    // The map's own pen is left alone: it stays black and one pixel wide.
    QImage &map = ctx.map().mutableImage();
    switch (kind) {
    case RangeShape::Line: {
        const QLine l = rangeLine(canvas);
        raster::drawLine(map, l.p1(), l.p2(), width, colour);
        break;
    }
    case RangeShape::Rectangle:
        raster::drawLine(map, {xa, ya}, {xb, ya}, width, colour);
        raster::drawLine(map, {xb, ya}, {xb, yb}, width, colour);
        raster::drawLine(map, {xa, yb}, {xb, yb}, width, colour);
        raster::drawLine(map, {xa, ya}, {xa, yb}, width, colour);
        break;
    case RangeShape::Circle:
        // A range one cell wide or high has no ellipse: the line through
        // its cell centres stands for it.
        if (xa == xb || ya == yb)
            raster::drawLine(map, {xa, ya}, {xb, yb}, width, colour);
        else
            raster::drawEllipse(map, QRect(QPoint(xa, ya), QPoint(xb, yb)), width, colour);
        break;
    }
}

bool FillRange(EditContext &ctx)
{
    PaintDialogModel &dialog = ctx.paintDialog;
    dialog.show();
    ctx.ui.runPaintDialog(dialog);
    if (dialog.cancelled())
        return false;
    const QRect range = ctx.canvas.rangeRect();
    const std::array<bool, 4> sides{dialog.side(0), dialog.side(1), dialog.side(2), dialog.side(3)};
    ctx.PushUndo(range);
    paintWithBands(ctx.map().mutableImage(), range, dialog.background(), dialog.outline(), sides, kRangeBand);
    return true;
}

void PaintCell(EditContext &ctx)
{
    PaintDialogModel &dialog = ctx.paintDialog;
    dialog.show();
    ctx.ui.runPaintDialog(dialog);
    if (dialog.cancelled())
        return;
    const QPoint at = ctx.canvas.cursorPos();
    const QImage tile = dialog.tile();
    // The tile may be larger than a cell, so the record covers the tile's own size at the cursor,
    // not just the cell.
    ctx.PushUndo(QRect(at, tile.size()));
    ctx.map().CopyRect(at.x(), at.y(), tile);
}
