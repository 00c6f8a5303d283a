/*
 * Keeps the map picture's overlays and its place inside the frame, and reports what to repaint
 * through onOverlayChanged. Each overlay change joins its old and new bounds and passes them to
 * changed, while moves of the map pass an empty rect, which holdPosition and releasePosition can
 * hold back until the last release. Changed map pixels are gathered apart, in one pending rect for
 * the view and one for recovery, each cleared by its own take call. The scroll bars set mapPos
 * through ScrollMapX and ScrollMapY.
 */
#include "canvas/MapCanvas.h"

#include <algorithm>
#include <cstdlib>

MapCanvas::MapCanvas()
{
    mapPicture.BackColor = kWhite;
    mapPicture.ForeColor = kBlack;

    // An arrow step scrolls one cell, a page step four cells.
    horizontalBar.smallChange = verticalBar.smallChange = 32;
    horizontalBar.largeChange = verticalBar.largeChange = 128;
    horizontalBar.onChange = [this] { ScrollMapX(); };
    verticalBar.onChange = [this] { ScrollMapY(); };

    cellCursor.rect = QRect(0, 0, kCell, kCell);
    cellCursor.borderColor = 0x0000FF;
    cellCursor.borderWidth = 3;

    rangeFrame.borderColor = 0x0000FF;
    rangeFrame.borderWidth = 3;
    rangeFrame.filled = true;
    rangeFrame.fillColor = 0x8080FF;
    rangeFrame.mode = Overlay::Mode::MaskPen;
    rangeFrame.visible = false;

    rangeDiagonal.kind = Overlay::Kind::Line;
    rangeDiagonal.borderColor = 0x0000FF;
    rangeDiagonal.borderStyle = Overlay::Style::Dotted;
    rangeDiagonal.visible = false;
}

void MapCanvas::changed(QRect area)
{
    // An empty area means only the map moved; while held, such reports are dropped, but overlay
    // repaints still go out.
    if (area.isEmpty() && positionHeld_ > 0)
        return;
    if (onOverlayChanged)
        onOverlayChanged(area);
}

void MapCanvas::holdPosition()
{
    // Holds nest; only the outermost one records where the map was.
    if (positionHeld_++ == 0)
        heldPos_ = mapPos;
}

void MapCanvas::releasePosition()
{
    // Only the release that brings the count to zero may report, and only if mapPos differs from
    // where the first hold found it; a release with no hold does nothing.
    if (positionHeld_ > 0 && --positionHeld_ == 0 && mapPos != heldPos_)
        changed(QRect());
}

void MapCanvas::moveCursor(int left, int top)
{
    const QRect before = cellCursor.bounds();
    cellCursor.rect.moveTo(left, top);
    // One joined rect repaints the old border away and draws the new one in a single report.
    changed(before | cellCursor.bounds());
}

void MapCanvas::showRange(QRect r)
{
    // A hidden frame's stale bounds need no repaint.
    const QRect before = rangeFrame.visible ? rangeFrame.bounds() : QRect();
    rangeFrame.rect = r;
    rangeFrame.visible = true;
    changed(before | rangeFrame.bounds());
}

void MapCanvas::hideRangeFrameOnly()
{
    QRect area;
    if (rangeFrame.visible)
        area |= rangeFrame.bounds();
    if (rangeDiagonal.visible)
        area |= rangeDiagonal.bounds();
    rangeFrame.visible = false;
    rangeDiagonal.visible = false;
    if (!area.isEmpty())
        changed(area);
}

void MapCanvas::HideRange()
{
    hideRangeFrameOnly();
    RangeDragActive = false;
}

void MapCanvas::noteMapChange(QRect area)
{
    if (onMapWrite)
        onMapWrite();
    // Areas gather by union until taken: edits at cells (0,0) and (64,64) give one rect covering
    // both and what lies between.
    changedForView_ |= area;
    changedForRecovery_ |= area;
}

QString MapCanvas::sizeLabelText() const
{
    return QStringLiteral("ピクセル( %1 x %2 )").arg(mapWidth()).arg(mapHeight());
}

void MapCanvas::placeGrid()
{
    // Every line is as long as the largest map, so the map's own edges cut
    // them and no size change needs grid work.
    grid.clear();
    // k from 0 to 62 gives 63 lines, at 32 through 2016; none lies on the map's left or top edge.
    for (int k = 0; k <= 62; ++k) {
        Overlay l;
        l.kind = Overlay::Kind::Line;
        l.line = QLine(32 * (k + 1), 0, 32 * (k + 1), kMaxSize);
        l.borderColor = 0xC0C0C0;
        l.borderStyle = Overlay::Style::Dotted;
        grid.push_back(l);
    }
    for (int k = 0; k <= 62; ++k) {
        Overlay l;
        l.kind = Overlay::Kind::Line;
        l.line = QLine(0, 32 * (k + 1), kMaxSize, 32 * (k + 1));
        l.borderColor = 0xC0C0C0;
        l.borderStyle = Overlay::Style::Dotted;
        grid.push_back(l);
    }
}

void MapCanvas::resizeMap(int width, int height)
{
    mapPicture.Resize(width, height);
}

void MapCanvas::LayoutMapCanvas()
{
    // A narrower map is centred with its bar off: frame 800, map 320 puts the left edge at 240.
    // Equal sizes take the scrolling branch, whose range adds 64 to the overflow so both ends
    // leave a 32-pixel margin.
    if (frameSize.width() > mapWidth()) {
        mapPos.setX((frameSize.width() - mapWidth()) / 2);
        horizontalBar.enabled = false;
    } else {
        horizontalBar.max = mapWidth() - frameSize.width() + 64;
        horizontalBar.enabled = true;
        horizontalBar.value = 0;
        ScrollMapX();
    }
    if (frameSize.height() > mapHeight()) {
        mapPos.setY((frameSize.height() - mapHeight()) / 2);
        verticalBar.enabled = false;
    } else {
        verticalBar.max = mapHeight() - frameSize.height() + 64;
        verticalBar.enabled = true;
        verticalBar.value = 0;
        ScrollMapY();
    }
    changed(QRect());
}

void MapCanvas::ScrollMapX()
{
    // Value 0 puts the map 32 pixels in from the frame; at value max the right edge stops 32
    // pixels short of the frame's right side.
    mapPos.setX(32 - horizontalBar.value);
    changed(QRect());
}

void MapCanvas::ScrollMapY()
{
    mapPos.setY(32 - verticalBar.value);
    changed(QRect());
}

void MapCanvas::KeepCursorInViewY()
{
    if (!verticalBar.enabled)
        return;
    // In view only strictly past the bar value and before the frame's end less 64; with value 0 a
    // cursor at top 0 still counts as out, so the bar is set to 0.
    const int t = cellCursor.rect.top(), v = verticalBar.value;
    if (t > v && t < v + frameSize.height() - 64)
        return;
    verticalBar.setValue(std::min(t, verticalBar.max));
}

void MapCanvas::KeepCursorInViewX()
{
    if (!horizontalBar.enabled)
        return;
    const int l = cellCursor.rect.left(), v = horizontalBar.value;
    if (l > v && l < v + frameSize.width() - 64)
        return;
    horizontalBar.setValue(std::min(l, horizontalBar.max));
}

void MapCanvas::buttonDown(int x, int y)
{
    hideRangeFrameOnly();
    RangeDragActive = true;
    // Rounds down for negative points too: x = -1 gives -32.
    moveCursor(floorCell(x), floorCell(y));
}

void MapCanvas::ExtendRange(int x, int y)
{
    if (!RangeDragActive)
        return;
    const int cx = floorCell(x), cy = floorCell(y);
    const int curL = cellCursor.rect.left(), curT = cellCursor.rect.top();
    // Back in the cursor's own cell, any range already drawn stays as it was.
    if (cx == curL && cy == curT)
        return;
    const QRect before = (rangeFrame.visible ? rangeFrame.bounds() : QRect()) | (rangeDiagonal.visible ? rangeDiagonal.bounds() : QRect());
    const int left = std::min(cx, curL), top = std::min(cy, curT);
    // Both end cells count: cursor at (64,0), pointer cell (0,32) gives left 0, top 0, 96 x 64.
    const int w = std::abs(cx - curL) + 32, h = std::abs(cy - curT) + 32;
    rangeFrame.rect = QRect(left, top, w, h);
    rangeFrame.visible = true;
    // The diagonal starts at the cell centre of the cursor's corner; in the example the cursor is
    // top right, so it runs from (80,16) to (16,48).
    const bool mainDiagonal = (curL == left && curT == top) || (curL == left + w - 32 && curT == top + h - 32);
    if (mainDiagonal)
        rangeDiagonal.line = QLine(left + 16, top + 16, left + w - 16, top + h - 16);
    else
        rangeDiagonal.line = QLine(left + w - 16, top + 16, left + 16, top + h - 16);
    rangeDiagonal.visible = true;
    changed(before | rangeFrame.bounds() | rangeDiagonal.bounds());
}
