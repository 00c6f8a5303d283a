/*
 * Draws on a picture held as a 32-bit RGB image by writing pixels directly. QPainter is used only
 * for wide lines and text, always with antialiasing off, so every pixel takes exactly one colour.
 * The free functions fillRect, blit and readRect clip everything to the image, so callers may pass
 * rectangles that lie partly or wholly outside it. Picture keeps the pen state (ForeColor,
 * FillColor, DrawWidth, FillStyle, Font) and a text cursor in CurrentX and CurrentY, which
 * DrawText advances and Clear resets.
 */
#include "picture/Picture.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

// Corners are inclusive: (5, 2, 1, 8) gives left 1, top 2, right 5 and bottom 8, a 5 by 7
// rectangle.
QRect normalised(int x1, int y1, int x2, int y2)
{
    return QRect(QPoint(std::min(x1, x2), std::min(y1, y2)),
                 QPoint(std::max(x1, x2), std::max(y1, y2)));
}

void aliasedPainter(QPainter &p)
{
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setRenderHint(QPainter::TextAntialiasing, false);
    p.setRenderHint(QPainter::SmoothPixmapTransform, false);
}

} // namespace

void fillRect(QImage &img, QRect r, QRgb value)
{
    r = r.intersected(img.rect());
    if (r.isEmpty())
        return;
    for (int y = r.top(); y <= r.bottom(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(img.scanLine(y)) + r.left();
        std::fill(line, line + r.width(), value);
    }
}

void blit(QImage &dst, QRect dstRect, const QImage &src, QRect srcRect)
{
    if (dstRect.isEmpty() || srcRect.isEmpty())
        return;
    // Copying an image onto itself would read pixels already overwritten where the areas overlap,
    // so the source area is copied out first.
    if (&dst == &src) {
        const QImage copy = src.copy(srcRect);
        blit(dst, dstRect, copy, copy.rect());
        return;
    }
    const QImage *s = &src;
    QImage converted;
    // Other formats are converted once, so the loops below can read every pixel as a QRgb.
    if (src.format() != QImage::Format_RGB32 && src.format() != QImage::Format_ARGB32) {
        converted = src.convertToFormat(QImage::Format_RGB32);
        s = &converted;
    }
    const QRect visible = dstRect.intersected(dst.rect());
    if (visible.isEmpty())
        return;
    const int dw = dstRect.width(), dh = dstRect.height();
    const int sw = srcRect.width(), sh = srcRect.height();

    if (dw == sw && dh == sh) {
        // 1:1: clip the destination against the source too and copy scanlines.
        const QRect srcInDst = s->rect().intersected(srcRect).translated(dstRect.topLeft() - srcRect.topLeft());
        const QRect r = visible.intersected(srcInDst);
        if (r.isEmpty())
            return;
        const int ox = srcRect.left() - dstRect.left(), oy = srcRect.top() - dstRect.top();
        // RGB32 rows are copied as they are; ARGB32 pixels get full alpha so the picture stays
        // opaque.
        const bool opaque = s->format() == QImage::Format_RGB32;
        for (int y = r.top(); y <= r.bottom(); ++y) {
            const auto *from = reinterpret_cast<const QRgb *>(s->constScanLine(y + oy)) + r.left() + ox;
            auto *to = reinterpret_cast<QRgb *>(dst.scanLine(y)) + r.left();
            if (opaque) {
                std::memcpy(to, from, size_t(r.width()) * sizeof(QRgb));
            } else {
                for (int i = 0; i < r.width(); ++i)
                    to[i] = from[i] | 0xFF000000u;
            }
        }
        return;
    }

    // Stretch: destination pixel i of the rectangle takes source pixel i * s / d.
    std::vector<int> mapX(visible.width());
    // The column mapping is computed once for all rows, and the 64-bit product avoids overflow.
    // Stretching 2 columns to 4 maps destination offsets 0, 1, 2 and 3 to source offsets 0, 0, 1
    // and 1.
    for (int x = visible.left(); x <= visible.right(); ++x)
        mapX[x - visible.left()] = srcRect.left() + int((qint64(x - dstRect.left()) * sw) / dw);
    for (int y = visible.top(); y <= visible.bottom(); ++y) {
        const int sy = srcRect.top() + int((qint64(y - dstRect.top()) * sh) / dh);
        // Rows and columns that fall outside the source keep whatever the destination held.
        if (sy < 0 || sy >= s->height())
            continue;
        const auto *from = reinterpret_cast<const QRgb *>(s->constScanLine(sy));
        auto *to = reinterpret_cast<QRgb *>(dst.scanLine(y));
        for (int x = visible.left(); x <= visible.right(); ++x) {
            const int sx = mapX[x - visible.left()];
            if (sx >= 0 && sx < s->width())
                to[x] = from[sx] | 0xFF000000u;
        }
    }
}

QImage readRect(const QImage &img, QRect r, QRgb fill)
{
    QImage out(r.size(), QImage::Format_RGB32);
    // The fill colour shows wherever r reaches outside img, since blit leaves those pixels alone.
    out.fill(fill);
    blit(out, QRect(QPoint(0, 0), r.size()), img, r);
    return out;
}

Picture::Picture(int width, int height, Colour backColor)
    : BackColor(backColor)
{
    Font = QFont(QStringLiteral("ＭＳ Ｐゴシック"), 9);
    Font.setStyleStrategy(QFont::NoAntialias);
    // Negative sizes are clamped to zero.
    img_ = QImage(std::max(width, 0), std::max(height, 0), QImage::Format_RGB32);
    img_.fill(toRgb(BackColor));
}

void Picture::SetPicture(const QImage &image, bool autoSize)
{
    QImage converted = image.format() == QImage::Format_RGB32
        ? image
        : image.convertToFormat(QImage::Format_RGB32);
    // With autosizing or an equal size, the image becomes the picture. Otherwise the picture keeps
    // its size, is cleared to BackColor, and the image is pasted unscaled at the top left and
    // clipped.
    if (autoSize || converted.size() == img_.size()) {
        img_ = converted;
        return;
    }
    img_.fill(toRgb(BackColor));
    blit(img_, converted.rect(), converted, converted.rect());
}

void Picture::PutPixel(int x, int y, Colour c)
{
    if (x < 0 || y < 0 || x >= img_.width() || y >= img_.height())
        return;
    reinterpret_cast<QRgb *>(img_.scanLine(y))[x] = toRgb(c);
}

Colour Picture::PixelAt(int x, int y) const
{
    // Reading outside the picture gives kInvalidColour instead of failing.
    if (x < 0 || y < 0 || x >= img_.width() || y >= img_.height())
        return kInvalidColour;
    return fromRgb(reinterpret_cast<const QRgb *>(img_.constScanLine(y))[x]);
}

void Picture::DrawLine(int x1, int y1, int x2, int y2, std::optional<Colour> c)
{
    const QRgb value = toRgb(c.value_or(ForeColor));
    if (DrawWidth <= 1) {
        // Bresenham with both end points, so boxes drawn from four lines close.
        int dx = std::abs(x2 - x1), sx = x1 < x2 ? 1 : -1;
        int dy = -std::abs(y2 - y1), sy = y1 < y2 ? 1 : -1;
        // Tracing (0,0) to (3,1): dx is 3, dy is -1 and err starts at 2, which plots (0,0), (1,0),
        // (2,1) and (3,1). Pixels outside the image are skipped, but the walk goes on.
        int err = dx + dy;
        const int w = img_.width(), h = img_.height();
        for (;;) {
            if (x1 >= 0 && y1 >= 0 && x1 < w && y1 < h)
                reinterpret_cast<QRgb *>(img_.scanLine(y1))[x1] = value;
            if (x1 == x2 && y1 == y2)
                break;
            const int e2 = 2 * err;
            if (e2 >= dy) { err += dy; x1 += sx; }
            if (e2 <= dx) { err += dx; y1 += sy; }
        }
        return;
    }
    QPainter p(&img_);
    aliasedPainter(p);
    p.setPen(QPen(QColor::fromRgb(value), DrawWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawLine(x1, y1, x2, y2);
}

void Picture::DrawBox(int x1, int y1, int x2, int y2, std::optional<Colour> c)
{
    const QRect r = normalised(x1, y1, x2, y2);
    // FillStyle 0 fills the interior with FillColor before the outline is drawn, so the outline
    // lies over the fill.
    if (FillStyle == 0)
        fillRect(img_, r, toRgb(FillColor));
    const Colour edge = c.value_or(ForeColor);
    if (DrawWidth <= 1) {
        // Four one-pixel strips run along the inclusive edges, with each corner drawn twice.
        fillRect(img_, QRect(r.left(), r.top(), r.width(), 1), toRgb(edge));
        fillRect(img_, QRect(r.left(), r.bottom(), r.width(), 1), toRgb(edge));
        fillRect(img_, QRect(r.left(), r.top(), 1, r.height()), toRgb(edge));
        fillRect(img_, QRect(r.right(), r.top(), 1, r.height()), toRgb(edge));
        return;
    }
    // A wide outline is centred on the box's edges.
    const int a = DrawWidth / 2, b = DrawWidth - a;
    fillRect(img_, QRect(QPoint(r.left() - a, r.top() - a), QPoint(r.right() + b - 1, r.top() + b - 1)), toRgb(edge));
    fillRect(img_, QRect(QPoint(r.left() - a, r.bottom() - a), QPoint(r.right() + b - 1, r.bottom() + b - 1)), toRgb(edge));
    fillRect(img_, QRect(QPoint(r.left() - a, r.top() - a), QPoint(r.left() + b - 1, r.bottom() + b - 1)), toRgb(edge));
    fillRect(img_, QRect(QPoint(r.right() - a, r.top() - a), QPoint(r.right() + b - 1, r.bottom() + b - 1)), toRgb(edge));
}

void Picture::FillBox(int x1, int y1, int x2, int y2, std::optional<Colour> c)
{
    fillRect(img_, normalised(x1, y1, x2, y2), toRgb(c.value_or(ForeColor)));
}


void Picture::CopyRect(int dx, int dy, int dw, int dh, const QImage &src, QRect srcRect)
{
    // A null source rectangle means the whole source; a non-positive width or height means no
    // scaling.
    if (srcRect.isNull())
        srcRect = src.rect();
    if (dw <= 0 || dh <= 0) {
        dw = srcRect.width();
        dh = srcRect.height();
    }
    blit(img_, QRect(dx, dy, dw, dh), src, srcRect);
}

void Picture::Clear()
{
    img_.fill(toRgb(BackColor));
    // Clearing also returns the text cursor to the top left.
    CurrentX = 0;
    CurrentY = 0;
}

void Picture::DrawText(const QString &text)
{
    QPainter p(&img_);
    aliasedPainter(p);
    p.setFont(Font);
    p.setPen(toQColor(ForeColor));
    const QFontMetrics fm(Font);
    // CurrentY is the top of the text, not its baseline. Only CurrentX advances, so successive
    // calls continue along one line.
    p.drawText(QPoint(CurrentX, CurrentY + fm.ascent()), text);
    CurrentX += fm.horizontalAdvance(text);
}

void Picture::Resize(int width, int height)
{
    width = std::max(width, 0);
    height = std::max(height, 0);
    if (width == img_.width() && height == img_.height())
        return;
    // One pass: each row takes what is kept of the old row, then the back
    // colour to its end, instead of clearing the whole picture first and
    // copying the old one over it.
    QImage grown(width, height, QImage::Format_RGB32);
    // A zero width or height gives a null image, and the picture becomes that null image.
    if (grown.isNull()) {
        img_ = grown;
        return;
    }
    const QRgb back = toRgb(BackColor);
    // Going from 4 by 3 to 6 by 2 keeps 4 columns and 2 rows: each new row copies four old pixels,
    // then two pixels of the back colour.
    const int keptWidth = std::min(width, img_.width()), keptHeight = std::min(height, img_.height());
    for (int y = 0; y < height; ++y) {
        auto *to = reinterpret_cast<QRgb *>(grown.scanLine(y));
        int x = 0;
        if (y < keptHeight) {
            std::memcpy(to, img_.constScanLine(y), size_t(keptWidth) * sizeof(QRgb));
            x = keptWidth;
        }
        std::fill(to + x, to + width, back);
    }
    img_ = std::move(grown);
}
