/*
 * Shows a Picture at 1:1 in a widget, with overlays drawn above it. setPicture keeps only a
 * pointer and calls refresh, which sizes the widget to the picture and schedules a repaint only
 * when the image's cache key differs from the last one shown. paintEvent builds each exposed
 * rectangle off-screen through compose (white, then that part of the picture, then the visible
 * overlays that meet it, in list order). Mouse events go to whichever callbacks are set.
 */
#include "picture/PictureView.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

namespace {

QPainter::CompositionMode compositionFor(Overlay::Mode mode)
{
    // MaskPen ANDs the source with the pixels below it; Invert flips the destination whatever the
    // pen colour; Copy draws normally.
    switch (mode) {
    case Overlay::Mode::MaskPen: return QPainter::RasterOp_SourceAndDestination;
    case Overlay::Mode::Invert: return QPainter::RasterOp_NotDestination;
    case Overlay::Mode::Copy: break;
    }
    return QPainter::CompositionMode_SourceOver;
}

QPen penFor(const Overlay &o)
{
    QPen pen(toQColor(o.borderColor), o.borderWidth);
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    // A dotted border is always one pixel wide, one on and one off, whatever borderWidth says.
    if (o.borderStyle == Overlay::Style::Dotted) {
        pen.setWidth(1);
        pen.setDashPattern({1, 1});
    }
    return pen;
}

void drawOverlay(QPainter &p, const Overlay &o)
{
    p.setCompositionMode(compositionFor(o.mode));
    if (o.kind == Overlay::Kind::Line) {
        p.setPen(penFor(o));
        p.drawLine(o.line);
        return;
    }
    if (o.rect.isEmpty())
        return;
    // At least one pixel even for a zero or negative borderWidth; a 10 x 10 rectangle with w = 2
    // gets a 6 x 6 fill at offset 2.
    const int w = std::max(1, o.borderWidth);
    // The border lies inside the rectangle, so a cell's frame stays in its cell.
    if (o.filled)
        p.fillRect(o.rect.adjusted(w, w, -w, -w), toQColor(o.fillColor));
    const QColor border = toQColor(o.borderColor);
    if (o.borderStyle == Overlay::Style::Dotted) {
        p.setPen(penFor(o));
        p.setBrush(Qt::NoBrush);
        // A one-pixel pen's rectangle covers one pixel more each way, hence the shrink.
        p.drawRect(o.rect.adjusted(0, 0, -1, -1));
        return;
    }
    const QRect r = o.rect;
    // Top and bottom strips span the full width and the sides only the rows between them: for 10 x
    // 10 with w = 2, rows 0-1, 8-9, and sides over rows 2-7.
    p.fillRect(QRect(r.left(), r.top(), r.width(), w), border);
    p.fillRect(QRect(r.left(), r.bottom() - w + 1, r.width(), w), border);
    p.fillRect(QRect(r.left(), r.top() + w, w, r.height() - 2 * w), border);
    p.fillRect(QRect(r.right() - w + 1, r.top() + w, w, r.height() - 2 * w), border);
}

} // namespace

PictureView::PictureView(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureView::setPicture(const Picture *picture)
{
    picture_ = picture;
    refresh();
}

void PictureView::refresh(QRect changed)
{
    if (!picture_)
        return;
    const bool resized = size() != picture_->size();
    if (resized)
        resize(picture_->size());
    const qint64 key = picture_->Image().cacheKey();
    // An unchanged key schedules nothing, even when a changed rectangle is passed.
    if (key != shownKey_) {
        shownKey_ = key;
        if (resized || changed.isEmpty())
            update();
        else
            update(changed);
    }
}

QImage PictureView::compose(const QImage &image, const std::vector<const Overlay *> &overlays, QRect area)
{
    QImage out(area.size(), QImage::Format_RGB32);
    out.fill(Qt::white);
    {
        QPainter p(&out);
        p.drawImage(QPoint(0, 0), image, area);
        // Overlays are in picture coordinates; this maps them onto the area's origin.
        p.translate(-area.topLeft());
        p.setRenderHint(QPainter::Antialiasing, false);
        for (const Overlay *o : overlays) {
            if (o->visible && o->bounds().intersects(area))
                drawOverlay(p, *o);
        }
    }
    return out;
}

void PictureView::paintEvent(QPaintEvent *event)
{
    if (!picture_)
        return;
    QPainter p(this);
    for (const QRect &r : event->region()) {
        const QRect area = r.intersected(rect());
        if (area.isEmpty())
            continue;
        p.drawImage(area.topLeft(), compose(picture_->Image(), overlays_, area));
    }
}

void PictureView::mousePressEvent(QMouseEvent *e)
{
    if (onPress)
        onPress(e);
}

void PictureView::mouseMoveEvent(QMouseEvent *e)
{
    if (onMove)
        onMove(e);
}

void PictureView::mouseReleaseEvent(QMouseEvent *e)
{
    if (onRelease)
        onRelease(e);
}

void PictureView::mouseDoubleClickEvent(QMouseEvent *e)
{
    if (onDoubleClick)
        onDoubleClick(e);
}
