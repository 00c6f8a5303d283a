#include "picture/Raster.h"

#include "picture/Stamp.h"

#include <algorithm>
#include <cstring>
#include <vector>

#if defined(__SSE2__) || defined(_M_X64)
#include <emmintrin.h>
#endif

namespace raster {

namespace {
QImage asRgb32(const QImage &img)
{
    return img.format() == QImage::Format_RGB32 ? img : img.convertToFormat(QImage::Format_RGB32);
}

// A quarter turn clockwise from one buffer into another: the output pixel
// (x, y) takes the source pixel (colBase + y, rowBase - x).
struct Quarter {
    const QRgb *src;
    qsizetype ss;
    QRgb *dst;
    qsizetype ds;
    int colBase, rowBase;

    const QRgb *from(int x, int y) const { return src + qsizetype(rowBase - x) * ss + (colBase + y); }

    void plainBlock(int x0, int y0, int x1, int y1) const
    {
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                dst[qsizetype(y) * ds + x] = *from(x, y);
    }

    // The output rectangle [x0, x1) x [y0, y1).
    void turnBlock(int x0, int y0, int x1, int y1) const
    {
#if defined(__SSE2__) || defined(_M_X64)
        // Whole 4 x 4 squares: four source rows loaded, transposed in
        // registers, stored as four output rows.
        const int fx = x0 + (x1 - x0) / 4 * 4, fy = y0 + (y1 - y0) / 4 * 4;
        for (int y = y0; y < fy; y += 4) {
            QRgb *out = dst + qsizetype(y) * ds;
            for (int x = x0; x < fx; x += 4) {
                const QRgb *in = from(x, y);
                const __m128i a0 = _mm_loadu_si128(reinterpret_cast<const __m128i *>(in));
                const __m128i a1 = _mm_loadu_si128(reinterpret_cast<const __m128i *>(in - ss));
                const __m128i a2 = _mm_loadu_si128(reinterpret_cast<const __m128i *>(in - 2 * ss));
                const __m128i a3 = _mm_loadu_si128(reinterpret_cast<const __m128i *>(in - 3 * ss));
                const __m128i t0 = _mm_unpacklo_epi32(a0, a1), t1 = _mm_unpacklo_epi32(a2, a3);
                const __m128i t2 = _mm_unpackhi_epi32(a0, a1), t3 = _mm_unpackhi_epi32(a2, a3);
                _mm_storeu_si128(reinterpret_cast<__m128i *>(out + x), _mm_unpacklo_epi64(t0, t1));
                _mm_storeu_si128(reinterpret_cast<__m128i *>(out + ds + x), _mm_unpackhi_epi64(t0, t1));
                _mm_storeu_si128(reinterpret_cast<__m128i *>(out + 2 * ds + x), _mm_unpacklo_epi64(t2, t3));
                _mm_storeu_si128(reinterpret_cast<__m128i *>(out + 3 * ds + x), _mm_unpackhi_epi64(t2, t3));
            }
        }
        // The ragged right and bottom strips, pixel by pixel.
        if (fx < x1)
            plainBlock(fx, y0, x1, fy);
        if (fy < y1)
            plainBlock(x0, fy, x1, y1);
#else
        plainBlock(x0, y0, x1, y1);
#endif
    }

    // Output rectangle [x0, x1) x [y0, y1) in 16 x 16 blocks inside 256 x
    // 256 tiles. A block reads sixteen source rows one cache line each and
    // writes sixteen output rows one line each, every line whole. On the
    // largest map the rows are 8 KB apart: all sixteen fall into one
    // first-level cache set, so the block's reuse comes from the second
    // level, where 8 KB apart still spreads them over sixteen sets. Taller
    // blocks gain nothing there, narrower ones write half lines, and
    // streaming the output past the caches measured slower on a busy machine
    // (bench_edit's kernel figures).
    void turn(int x0, int y0, int x1, int y1) const
    {
        constexpr int tile = 256, block = 16;
        for (int by = y0; by < y1; by += tile) {
            const int ey = std::min(by + tile, y1);
            for (int bx = x0; bx < x1; bx += tile) {
                const int ex = std::min(bx + tile, x1);
                for (int yb = by; yb < ey; yb += block)
                    for (int xb = bx; xb < ex; xb += block)
                        turnBlock(xb, yb, std::min(xb + block, ex), std::min(yb + block, ey));
            }
        }
    }
};

} // namespace

QImage turnedClockwise(const QImage &square)
{
    const QImage src = asRgb32(square);
    if (src.isNull() || src.height() != src.width())
        return src;
    QImage out(src.size(), QImage::Format_RGB32);
    transformInto(out, QPoint(0, 0), src, src.rect(), Transform::Turn);
    return out;
}

QImage mirroredLeftRight(const QImage &img)
{
    const QImage src = asRgb32(img);
    QImage out(src.size(), QImage::Format_RGB32);
    transformInto(out, QPoint(0, 0), src, src.rect(), Transform::MirrorLeftRight);
    return out;
}

QImage mirroredTopBottom(const QImage &img)
{
    const QImage src = asRgb32(img);
    QImage out(src.size(), QImage::Format_RGB32);
    transformInto(out, QPoint(0, 0), src, src.rect(), Transform::MirrorTopBottom);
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
    stamp::exceptKey(dst, at, src, src.pixel(0, 0));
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

QImage copiedAround(const QImage &src, QRect hole, QImage spare)
{
    const QImage s = asRgb32(src);
    QImage out;
    if (spare.size() == s.size() && spare.format() == QImage::Format_RGB32 && spare.isDetached()
        && spare.constBits() != s.constBits())
        out = std::move(spare);
    else
        out = QImage(s.size(), QImage::Format_RGB32);
    if (out.isNull())
        return out;
    hole = hole.intersected(s.rect());
    if (hole.isEmpty() && out.bytesPerLine() == s.bytesPerLine()) {
        // One block: a copy this large goes past the caches, straight to
        // memory, where row by row it would first read in what it overwrites.
        std::memcpy(out.bits(), s.constBits(), size_t(s.sizeInBytes()));
        return out;
    }
    const int w = s.width();
    for (int y = 0; y < s.height(); ++y) {
        const auto *from = reinterpret_cast<const QRgb *>(s.constScanLine(y));
        auto *to = reinterpret_cast<QRgb *>(out.scanLine(y));
        if (hole.isEmpty() || y < hole.top() || y > hole.bottom()) {
            std::memcpy(to, from, size_t(w) * sizeof(QRgb));
            continue;
        }
        std::memcpy(to, from, size_t(hole.left()) * sizeof(QRgb));
        const int right = hole.right() + 1;
        std::memcpy(to + right, from + right, size_t(w - right) * sizeof(QRgb));
    }
    return out;
}

void transformInto(QImage &dst, QPoint at, const QImage &src, QRect srcRect, Transform kind)
{
    const QImage s = asRgb32(src);
    if (srcRect.isEmpty() || !s.rect().contains(srcRect))
        return;
    if (kind == Transform::Turn && srcRect.width() != srcRect.height())
        return;
    const QRect v = QRect(at, srcRect.size()).intersected(dst.rect());
    if (v.isEmpty())
        return;
    const int sx0 = srcRect.left(), sy0 = srcRect.top();
    const int w = srcRect.width(), h = srcRect.height();

    switch (kind) {
    case Transform::MirrorLeftRight: {
        // Output column u shows source column w - 1 - u. The compiler turns
        // reverse_copy into four-pixel loads reversed by one shuffle (pshufd)
        // already, so a hand-written one would add nothing.
        const int u1 = v.right() - at.x();
        for (int y = v.top(); y <= v.bottom(); ++y) {
            const auto *from = reinterpret_cast<const QRgb *>(s.constScanLine(sy0 + y - at.y())) + sx0 + (w - 1 - u1);
            std::reverse_copy(from, from + v.width(), reinterpret_cast<QRgb *>(dst.scanLine(y)) + v.left());
        }
        break;
    }
    case Transform::MirrorTopBottom:
        for (int y = v.top(); y <= v.bottom(); ++y) {
            const auto *from = reinterpret_cast<const QRgb *>(s.constScanLine(sy0 + h - 1 - (y - at.y())));
            std::memcpy(dst.scanLine(y) + v.left() * sizeof(QRgb), from + sx0 + (v.left() - at.x()),
                        size_t(v.width()) * sizeof(QRgb));
        }
        break;
    case Transform::Turn: {
        // Output (u, v) shows source (v, n - 1 - u), so every output row is
        // a source column.
        const int n = w;
        const Quarter q{reinterpret_cast<const QRgb *>(s.constBits()),
                        s.bytesPerLine() / qsizetype(sizeof(QRgb)),
                        reinterpret_cast<QRgb *>(dst.bits()),
                        dst.bytesPerLine() / qsizetype(sizeof(QRgb)),
                        sx0 - at.y(), sy0 + n - 1 + at.x()};
        q.turn(v.left(), v.top(), v.right() + 1, v.bottom() + 1);
        break;
    }
    }
}

void tileInto(QImage &dst, QRect area, const QImage &tile)
{
    const QImage t = asRgb32(tile);
    const QRect v = area.intersected(dst.rect());
    if (v.isEmpty() || t.isNull())
        return;
    const int tw = t.width(), th = t.height();
    auto phase = [](int d, int m) { return ((d % m) + m) % m; };
    // One tiled line per tile row, as wide as the visible area; each map
    // row is then a single copy of one of them.
    const int rows = std::min(th, v.height());
    std::vector<QRgb> stripe(size_t(v.width()) * size_t(rows));
    for (int i = 0; i < rows; ++i) {
        const int ty = phase(v.top() + i - area.top(), th);
        const auto *from = reinterpret_cast<const QRgb *>(t.constScanLine(ty));
        QRgb *line = stripe.data() + size_t(i) * size_t(v.width());
        for (int x = 0; x < v.width(); ++x)
            line[x] = from[phase(v.left() + x - area.left(), tw)];
    }
    for (int y = v.top(); y <= v.bottom(); ++y) {
        const QRgb *line = stripe.data() + size_t((y - v.top()) % rows) * size_t(v.width());
        std::memcpy(dst.scanLine(y) + v.left() * sizeof(QRgb), line, size_t(v.width()) * sizeof(QRgb));
    }
}

QImage opaqueOver(const QImage &img, QRgb background)
{
    if (img.isNull())
        return QImage();
    if (!img.hasAlphaChannel())
        return asRgb32(img);
    const QImage src = img.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QImage out(src.size(), QImage::Format_RGB32);
    if (out.isNull())
        return out;
    const int br = qRed(background), bg = qGreen(background), bb = qBlue(background);
    for (int y = 0; y < src.height(); ++y) {
        const auto *from = reinterpret_cast<const QRgb *>(src.constScanLine(y));
        auto *to = reinterpret_cast<QRgb *>(out.scanLine(y));
        for (int x = 0; x < src.width(); ++x) {
            const QRgb p = from[x];
            const int rest = 255 - qAlpha(p);
            to[x] = qRgb(qRed(p) + (rest * br + 127) / 255, qGreen(p) + (rest * bg + 127) / 255,
                         qBlue(p) + (rest * bb + 127) / 255);
        }
    }
    return out;
}

} // namespace raster
