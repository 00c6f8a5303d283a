/*
 * Copies small RGB32 pictures onto a larger one while skipping one key colour, either as they are
 * or turned a quarter clockwise. It also paints the set pixels of Grayscale8 masks in one colour,
 * and grows a mask by one pixel. Each function first intersects the placed rectangle with the
 * target's rect and returns on an empty intersection. It then walks raw scanlines, so pictures
 * must hold 32-bit pixels and masks one byte per pixel. Key tests ignore the alpha byte because
 * both sides get it forced to FF.
 */
#include "picture/Stamp.h"

#include <QRect>
#include <algorithm>
#include <cstring>
#include <vector>

namespace stamp {

void exceptKey(QImage &dst, QPoint at, const QImage &src, QRgb key)
{
    // The clip is in dst coordinates; source offsets come back by subtracting at. With at = (-3,
    // 0), r.left() is 0 and reading starts at source column 3.
    const QRect r = dst.rect().intersected(QRect(at, src.size()));
    if (r.isEmpty())
        return;
    // A source pixel that matches key in its RGB bytes is skipped whatever its alpha, and every
    // pixel written is opaque.
    key |= 0xFF000000u;
    for (int y = r.top(); y <= r.bottom(); ++y) {
        const auto *s = reinterpret_cast<const QRgb *>(src.constScanLine(y - at.y())) + (r.left() - at.x());
        auto *d = reinterpret_cast<QRgb *>(dst.scanLine(y)) + r.left();
        for (int i = 0; i < r.width(); ++i)
            if ((s[i] | 0xFF000000u) != key)
                d[i] = s[i] | 0xFF000000u;
    }
}

void exceptKeyTurnedClockwise(QImage &dst, QPoint at, const QImage &src, QRgb key)
{
    const int h = src.height();
    // The turned picture is src.height() wide and src.width() tall, so a 10 × 4 source covers a 4
    // × 10 area.
    const QRect r = dst.rect().intersected(QRect(at, QSize(h, src.width())));
    if (r.isEmpty())
        return;
    key |= 0xFF000000u;
    const uchar *bits = src.constBits();
    const qsizetype bpl = src.bytesPerLine();
    // A target row is a source column, read from the bottom up.
    for (int v = r.top() - at.y(); v <= r.bottom() - at.y(); ++v) {
        auto *d = reinterpret_cast<QRgb *>(dst.scanLine(at.y() + v));
        for (int u = r.left() - at.x(); u <= r.right() - at.x(); ++u) {
            // Source row h - 1 - u, column v: with h = 4, target (u = 1, v = 2) reads source (2,
            // 2).
            const QRgb p = reinterpret_cast<const QRgb *>(bits + bpl * (h - 1 - u))[v] | 0xFF000000u;
            if (p != key)
                d[at.x() + u] = p;
        }
    }
}

void paintMask(QImage &dst, QPoint at, const QImage &mask, QRgb colour)
{
    const QRect r = dst.rect().intersected(QRect(at, mask.size()));
    if (r.isEmpty())
        return;
    for (int y = r.top(); y <= r.bottom(); ++y) {
        const uchar *m = mask.constScanLine(y - at.y()) + (r.left() - at.x());
        auto *d = reinterpret_cast<QRgb *>(dst.scanLine(y)) + r.left();
        // Without a branch, so the loop runs on whole vectors of pixels.
        for (int i = 0; i < r.width(); ++i) {
            // 0 - 1 wraps to all ones, so set selects colour for a non-zero mask byte and keeps
            // d[i] otherwise; colour's alpha is written as given.
            const quint32 set = quint32(0) - quint32(m[i] != 0);
            d[i] = (d[i] & ~set) | (colour & set);
        }
    }
}

QImage grownByOne(const QImage &mask)
{
    const int w = mask.width(), h = mask.height();
    QImage out(w, h, QImage::Format_Grayscale8);
    if (w == 0 || h == 0)
        return out;
    // Each row: the OR of the three rows around it, then of three neighbours.
    std::vector<uchar> rows(size_t(w) + 2);
    for (int y = 0; y < h; ++y) {
        std::fill(rows.begin(), rows.end(), uchar(0));
        for (int yy = std::max(0, y - 1); yy <= std::min(h - 1, y + 1); ++yy) {
            const uchar *m = mask.constScanLine(yy);
            for (int x = 0; x < w; ++x)
                rows[size_t(x) + 1] |= m[x];
        }
        uchar *o = out.scanLine(y);
        for (int x = 0; x < w; ++x)
            o[x] = (rows[size_t(x)] | rows[size_t(x) + 1] | rows[size_t(x) + 2]) ? 0xFF : 0;
    }
    return out;
}

} // namespace stamp
