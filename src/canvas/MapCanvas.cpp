#include "canvas/MapCanvas.h"

#include <algorithm>
#include <cstdlib>

MapCanvas::MapCanvas()
{
    Picture1.BackColor = kWhite;
    Picture1.ForeColor = kBlack;

    HScroll1.smallChange = VScroll1.smallChange = 32;
    HScroll1.largeChange = VScroll1.largeChange = 128;
    HScroll1.onChange = [this] { ScrollMapX(); };
    VScroll1.onChange = [this] { ScrollMapY(); };

    Shape1.rect = QRect(0, 0, kCell, kCell);
    Shape1.borderColor = 0x0000FF;
    Shape1.borderWidth = 3;

    Shape3.borderColor = 0x0000FF;
    Shape3.borderWidth = 3;
    Shape3.filled = true;
    Shape3.fillColor = 0x8080FF;
    Shape3.mode = Overlay::Mode::MaskPen;
    Shape3.visible = false;

    Line3.kind = Overlay::Kind::Line;
    Line3.borderColor = 0x0000FF;
    Line3.borderStyle = Overlay::Style::Dotted;
    Line3.visible = false;
}

void MapCanvas::changed(QRect area)
{
    if (onOverlayChanged)
        onOverlayChanged(area);
}

void MapCanvas::moveCursor(int left, int top)
{
    const QRect before = Shape1.bounds();
    Shape1.rect.moveTo(left, top);
    changed(before | Shape1.bounds());
}

void MapCanvas::showRange(QRect r)
{
    const QRect before = Shape3.visible ? Shape3.bounds() : QRect();
    Shape3.rect = r;
    Shape3.visible = true;
    changed(before | Shape3.bounds());
}

void MapCanvas::hideRangeFrameOnly()
{
    QRect area;
    if (Shape3.visible)
        area |= Shape3.bounds();
    if (Line3.visible)
        area |= Line3.bounds();
    Shape3.visible = false;
    Line3.visible = false;
    if (!area.isEmpty())
        changed(area);
}

void MapCanvas::HideRange()
{
    hideRangeFrameOnly();
    RangeDragActive = false;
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
    Picture1.Resize(width, height);
}

void MapCanvas::LayoutMapCanvas()
{
    if (frameSize.width() > mapWidth()) {
        mapPos.setX((frameSize.width() - mapWidth()) / 2);
        HScroll1.enabled = false;
    } else {
        HScroll1.max = mapWidth() - frameSize.width() + 64;
        HScroll1.enabled = true;
        HScroll1.value = 0;
        ScrollMapX();
    }
    if (frameSize.height() > mapHeight()) {
        mapPos.setY((frameSize.height() - mapHeight()) / 2);
        VScroll1.enabled = false;
    } else {
        VScroll1.max = mapHeight() - frameSize.height() + 64;
        VScroll1.enabled = true;
        VScroll1.value = 0;
        ScrollMapY();
    }
    changed(QRect());
}

void MapCanvas::ScrollMapX()
{
    mapPos.setX(32 - HScroll1.value);
    changed(QRect());
}

void MapCanvas::ScrollMapY()
{
    mapPos.setY(32 - VScroll1.value);
    changed(QRect());
}

void MapCanvas::KeepCursorInViewY()
{
    if (!VScroll1.enabled)
        return;
    const int t = Shape1.rect.top(), v = VScroll1.value;
    if (t > v && t < v + frameSize.height() - 64)
        return;
    VScroll1.setValue(std::min(t, VScroll1.max));
}

void MapCanvas::KeepCursorInViewX()
{
    if (!HScroll1.enabled)
        return;
    const int l = Shape1.rect.left(), v = HScroll1.value;
    if (l > v && l < v + frameSize.width() - 64)
        return;
    HScroll1.setValue(std::min(l, HScroll1.max));
}

void MapCanvas::buttonDown(int x, int y)
{
    hideRangeFrameOnly();
    RangeDragActive = true;
    moveCursor(floorCell(x), floorCell(y));
}

void MapCanvas::ExtendRange(int x, int y)
{
    if (!RangeDragActive)
        return;
    const int cx = floorCell(x), cy = floorCell(y);
    const int curL = Shape1.rect.left(), curT = Shape1.rect.top();
    if (cx == curL && cy == curT)
        return;
    const QRect before = (Shape3.visible ? Shape3.bounds() : QRect()) | (Line3.visible ? Line3.bounds() : QRect());
    const int left = std::min(cx, curL), top = std::min(cy, curT);
    const int w = std::abs(cx - curL) + 32, h = std::abs(cy - curT) + 32;
    Shape3.rect = QRect(left, top, w, h);
    Shape3.visible = true;
    const bool mainDiagonal = (curL == left && curT == top) || (curL == left + w - 32 && curT == top + h - 32);
    if (mainDiagonal)
        Line3.line = QLine(left + 16, top + 16, left + w - 16, top + h - 16);
    else
        Line3.line = QLine(left + w - 16, top + 16, left + 16, top + h - 16);
    Line3.visible = true;
    changed(before | Shape3.bounds() | Line3.bounds());
}
