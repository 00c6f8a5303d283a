#include "picture/Raster.h"

#include <algorithm>
#include <cstring>

namespace raster {

namespace {
QImage asRgb32(const QImage &img)
{
    return img.format() == QImage::Format_RGB32 ? img : img.convertToFormat(QImage::Format_RGB32);
}
} // namespace

QImage turnedClockwise(const QImage &square)
{
    const QImage src = asRgb32(square);
    const int n = src.width();
    QImage out(n, n, QImage::Format_RGB32);
    if (n == 0 || src.height() != n)
        return src;
    const auto *s = reinterpret_cast<const QRgb *>(src.constBits());
    auto *d = reinterpret_cast<QRgb *>(out.bits());
    const qsizetype ss = src.bytesPerLine() / 4, ds = out.bytesPerLine() / 4;
    // Tiled so that both the rows read and the rows written stay in cache.
    constexpr int tile = 64;
    for (int by = 0; by < n; by += tile) {
        const int ey = std::min(by + tile, n);
        for (int bx = 0; bx < n; bx += tile) {
            const int ex = std::min(bx + tile, n);
            for (int y = by; y < ey; ++y) {
                QRgb *row = d + y * ds;
                for (int x = bx; x < ex; ++x)
                    row[x] = s[(n - 1 - x) * ss + y];
            }
        }
    }
    return out;
}

QImage mirroredLeftRight(const QImage &img)
{
    const QImage src = asRgb32(img);
    QImage out(src.size(), QImage::Format_RGB32);
    const int w = src.width();
    for (int y = 0; y < src.height(); ++y) {
        const auto *from = reinterpret_cast<const QRgb *>(src.constScanLine(y));
        auto *to = reinterpret_cast<QRgb *>(out.scanLine(y));
        std::reverse_copy(from, from + w, to);
    }
    return out;
}

QImage mirroredTopBottom(const QImage &img)
{
    const QImage src = asRgb32(img);
    QImage out(src.size(), QImage::Format_RGB32);
    const int h = src.height();
    const size_t bytes = size_t(src.width()) * sizeof(QRgb);
    for (int y = 0; y < h; ++y)
        std::memcpy(out.scanLine(y), src.constScanLine(h - 1 - y), bytes);
    return out;
}

QImage transformed(const QImage &img, Transform kind)
{
    switch (kind) {
    case Transform::Turn: return turnedClockwise(img);
    case Transform::MirrorLeftRight: return mirroredLeftRight(img);
    case Transform::MirrorTopBottom: return mirroredTopBottom(img);
    }
    return img;
}

void stampKeyed(QImage &dst, QPoint at, const QImage &icon)
{
    const QImage src = asRgb32(icon);
    if (src.isNull())
        return;
    const QRgb key = src.pixel(0, 0);
    const QRect r = QRect(at, src.size()).intersected(dst.rect());
    for (int y = r.top(); y <= r.bottom(); ++y) {
        const auto *from = reinterpret_cast<const QRgb *>(src.constScanLine(y - at.y()));
        auto *to = reinterpret_cast<QRgb *>(dst.scanLine(y));
        for (int x = r.left(); x <= r.right(); ++x) {
            const QRgb p = from[x - at.x()];
            if (p != key)
                to[x] = p;
        }
    }
}

int countPixelsNot(const QImage &img, QRgb colour)
{
    const QImage src = asRgb32(img);
    colour |= 0xFF000000u;
    int n = 0;
    for (int y = 0; y < src.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(src.constScanLine(y));
        for (int x = 0; x < src.width(); ++x)
            n += line[x] != colour;
    }
    return n;
}

} // namespace raster
