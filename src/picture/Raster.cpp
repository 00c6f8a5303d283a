#include "picture/Raster.h"

#include "picture/Stamp.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#if defined(__SSE2__) || defined(_M_X64)
#define RASTER_SSE2 1
#include <emmintrin.h>
#endif

namespace raster {

namespace {
QImage asRgb32(const QImage &img)
{
    return img.format() == QImage::Format_RGB32 ? img : img.convertToFormat(QImage::Format_RGB32);
}

// Output this large cannot stay in the last-level cache, so each line it
// writes is first read in from memory (to own it) and later written back:
// three passes over memory for two. Stores that bypass the caches skip the
// read. Below this size the output is still in cache when the next step
// (the canvas, the next command) reads it, and ordinary stores win: with a
// 32 MB last-level cache a 4 MB range measured faster through the caches,
// an 8 MB one faster past them (bench_edit's kernel figures by side).
constexpr qsizetype kStreamBytes = qsizetype(6) << 20;

bool worthStreaming(const QRect &written)
{
#ifdef RASTER_SSE2
    return qsizetype(written.width()) * written.height() * qsizetype(sizeof(QRgb)) >= kStreamBytes;
#else
    Q_UNUSED(written);
    return false;
#endif
}

#ifdef RASTER_SSE2
bool aligned16(const void *p)
{
    return (reinterpret_cast<std::uintptr_t>(p) & 15u) == 0;
}

__m128i load4(const QRgb *p)
{
    return _mm_loadu_si128(reinterpret_cast<const __m128i *>(p));
}

void stream4(QRgb *p, __m128i v)
{
    _mm_stream_si128(reinterpret_cast<__m128i *>(p), v);
}

// The hardware's prefetcher follows reads only within a page, and these
// kernels leave each page early: the mirrors after one row segment, the turn
// after one cache line of a source row. Asking for the lines a few steps
// ahead into the second-level cache keeps memory busy meanwhile (measured on
// the largest map: the top-bottom mirror from 1.4 to 1.0 times a plain copy,
// the turn from 2.2 to 1.5 times). A hint only, so it may point past the
// picture; the address is formed as a number.
void prefetchAt(const QRgb *p, qsizetype bytes)
{
    _mm_prefetch(reinterpret_cast<const char *>(reinterpret_cast<std::uintptr_t>(p) + std::uintptr_t(bytes)),
                 _MM_HINT_T1);
}
#endif

// n pixels copied, written past the caches where to is on the vector grid.
// ahead: where a later call will read, in bytes from `from`, asked for now;
// 0 when the source is already in cache.
void streamedCopy(QRgb *to, const QRgb *from, int n, [[maybe_unused]] qsizetype ahead)
{
    int i = 0;
#ifdef RASTER_SSE2
    for (; i < n && !aligned16(to + i); ++i)
        to[i] = from[i];
    for (; i + 16 <= n; i += 16) {
        if (ahead != 0)
            prefetchAt(from + i, ahead);
        // All four loads before the stores: the compiler may not move a
        // load past a store that could overlap it.
        const __m128i a = load4(from + i), b = load4(from + i + 4), c = load4(from + i + 8),
                      d = load4(from + i + 12);
        stream4(to + i, a);
        stream4(to + i + 4, b);
        stream4(to + i + 8, c);
        stream4(to + i + 12, d);
    }
    for (; i + 4 <= n; i += 4)
        stream4(to + i, load4(from + i));
#endif
    for (; i < n; ++i)
        to[i] = from[i];
}

// to[i] = from[n - 1 - i], written the same way: four pixels loaded from the
// far end, reversed by one shuffle.
void streamedReversed(QRgb *to, const QRgb *from, int n, [[maybe_unused]] qsizetype ahead)
{
    int i = 0;
#ifdef RASTER_SSE2
    for (; i < n && !aligned16(to + i); ++i)
        to[i] = from[n - 1 - i];
    for (; i + 16 <= n; i += 16) {
        const QRgb *p = from + n - 16 - i;
        prefetchAt(p, ahead);
        const __m128i a = load4(p + 12), b = load4(p + 8), c = load4(p + 4), d = load4(p);
        stream4(to + i, _mm_shuffle_epi32(a, 0x1B));
        stream4(to + i + 4, _mm_shuffle_epi32(b, 0x1B));
        stream4(to + i + 8, _mm_shuffle_epi32(c, 0x1B));
        stream4(to + i + 12, _mm_shuffle_epi32(d, 0x1B));
    }
    for (; i + 4 <= n; i += 4)
        stream4(to + i, _mm_shuffle_epi32(load4(from + n - 4 - i), 0x1B));
#endif
    for (; i < n; ++i)
        to[i] = from[n - 1 - i];
}

// Streamed stores are weakly ordered: fence them before anyone reads.
void endStreaming()
{
#ifdef RASTER_SSE2
    _mm_sfence();
#endif
}

#ifdef RASTER_SSE2
constexpr qsizetype kTurnAhead = 48;
#endif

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

#ifdef RASTER_SSE2
    // The four output rows of the 4 x 4 square whose first source pixel is
    // in: four source rows, read upwards, transposed in registers.
    void transposed(const QRgb *in, __m128i &r0, __m128i &r1, __m128i &r2, __m128i &r3) const
    {
        const __m128i a0 = load4(in), a1 = load4(in - ss), a2 = load4(in - 2 * ss), a3 = load4(in - 3 * ss);
        const __m128i t0 = _mm_unpacklo_epi32(a0, a1), t1 = _mm_unpacklo_epi32(a2, a3);
        const __m128i t2 = _mm_unpackhi_epi32(a0, a1), t3 = _mm_unpackhi_epi32(a2, a3);
        r0 = _mm_unpacklo_epi64(t0, t1);
        r1 = _mm_unpackhi_epi64(t0, t1);
        r2 = _mm_unpacklo_epi64(t2, t3);
        r3 = _mm_unpackhi_epi64(t2, t3);
    }
#endif

    // A whole 16 x 16 block with its top-left output pixel at (x0, y0).
    // Sixteen source rows a power of two apart share one set of the first-
    // level cache, more than it holds: read a quarter line at a time, each
    // line would come in from the second level four times. So each source
    // line is read whole, four of them at once, the squares go to a block
    // on the stack, and that block then goes out one output row at a time.
#ifdef RASTER_SSE2
    template <bool Streamed>
    void wholeBlock(int x0, int y0) const
    {
        alignas(64) QRgb block[16][16];
        // The block three along this row of blocks reads sixteen lines
        // that are pages apart: ask for them now.
        const QRgb *first = from(x0, y0);
        for (int k = 0; k < 16; ++k)
            prefetchAt(first, -(kTurnAhead + k) * ss * qsizetype(sizeof(QRgb)));
        for (int x = 0; x < 16; x += 4) {
            const QRgb *in = from(x0 + x, y0);
            for (int k = 0; k < 4; ++k) {
                __m128i r0, r1, r2, r3;
                transposed(in + 4 * k, r0, r1, r2, r3);
                _mm_store_si128(reinterpret_cast<__m128i *>(&block[4 * k][x]), r0);
                _mm_store_si128(reinterpret_cast<__m128i *>(&block[4 * k + 1][x]), r1);
                _mm_store_si128(reinterpret_cast<__m128i *>(&block[4 * k + 2][x]), r2);
                _mm_store_si128(reinterpret_cast<__m128i *>(&block[4 * k + 3][x]), r3);
            }
        }
        for (int y = 0; y < 16; ++y) {
            QRgb *out = dst + qsizetype(y0 + y) * ds + x0;
            for (int k = 0; k < 16; k += 4) {
                const __m128i v = _mm_load_si128(reinterpret_cast<const __m128i *>(&block[y][k]));
                if constexpr (Streamed)
                    stream4(out + k, v);
                else
                    _mm_storeu_si128(reinterpret_cast<__m128i *>(out + k), v);
            }
        }
    }
#endif

    // The output rectangle [x0, x1) x [y0, y1). Streamed, every output row
    // of a square must start on the vector grid.
    template <bool Streamed>
    void turnBlock(int x0, int y0, int x1, int y1) const
    {
#ifdef RASTER_SSE2
        // Whole 4 x 4 squares: four source rows loaded, transposed in
        // registers, stored as four output rows.
        const int fx = x0 + (x1 - x0) / 4 * 4, fy = y0 + (y1 - y0) / 4 * 4;
        const auto store = [](QRgb *p, __m128i v) {
            if constexpr (Streamed)
                stream4(p, v);
            else
                _mm_storeu_si128(reinterpret_cast<__m128i *>(p), v);
        };
        if (x1 - x0 == 16 && y1 - y0 == 16) {
            wholeBlock<Streamed>(x0, y0);
            return;
        }
        for (int y = y0; y < fy; y += 4) {
            QRgb *out = dst + qsizetype(y) * ds;
            int x = x0;
            if constexpr (Streamed) {
                // Sixteen pixels of each output row, one cache line, in
                // consecutive stores: the processor then sends the line to
                // memory whole, where a line written in pieces among other
                // rows' pieces goes out in parts.
                for (; x + 16 <= fx; x += 16) {
                    __m128i r[4][4];
                    for (int k = 0; k < 4; ++k)
                        transposed(from(x + 4 * k, y), r[0][k], r[1][k], r[2][k], r[3][k]);
                    for (int row = 0; row < 4; ++row)
                        for (int k = 0; k < 4; ++k)
                            stream4(out + row * ds + x + 4 * k, r[row][k]);
                }
            }
            for (; x < fx; x += 4) {
                __m128i r0, r1, r2, r3;
                transposed(from(x, y), r0, r1, r2, r3);
                store(out + x, r0);
                store(out + ds + x, r1);
                store(out + 2 * ds + x, r2);
                store(out + 3 * ds + x, r3);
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
    // blocks gain nothing there, and narrower ones write half lines.
    template <bool Streamed>
    void tiled(int x0, int y0, int x1, int y1) const
    {
        constexpr int tile = 256, block = 16;
        for (int by = y0; by < y1; by += tile) {
            const int ey = std::min(by + tile, y1);
            for (int bx = x0; bx < x1; bx += tile) {
                const int ex = std::min(bx + tile, x1);
                for (int yb = by; yb < ey; yb += block)
                    for (int xb = bx; xb < ex; xb += block) {
                        turnBlock<Streamed>(xb, yb, std::min(xb + block, ex), std::min(yb + block, ey));
                    }
            }
        }
    }

    // Large output goes past the caches (see kStreamBytes), a whole cache
    // line at a time: the columns before the first line boundary are written
    // plainly, and the rest of every output row lies on line boundaries only
    // when rows are a whole number of lines apart. Otherwise each line would
    // go out in two parts, slower than through the caches.
    void turn(int x0, int y0, int x1, int y1) const
    {
        // Output row y reads source column colBase + y, sixteen pixels at a
        // time: blocks starting where those reads are whole cache lines
        // touch half as many lines (a picture's first pixel is rarely on a
        // line boundary). Possible only when source rows are whole lines
        // apart; the rows above go in a strip of their own.
        int ya = y0;
        if (ss % 16 == 0)
            while (ya < y1 && (reinterpret_cast<std::uintptr_t>(src + colBase + ya) & 63u) != 0)
                ++ya;
#ifdef RASTER_SSE2
        if (worthStreaming(QRect(QPoint(x0, y0), QPoint(x1 - 1, y1 - 1))) && ds % 16 == 0) {
            int xa = x0;
            while (xa < x1 && (reinterpret_cast<std::uintptr_t>(dst + qsizetype(y0) * ds + xa) & 63u) != 0)
                ++xa;
            plainBlock(x0, y0, xa, y1);
            tiled<true>(xa, y0, x1, ya);
            tiled<true>(xa, ya, x1, y1);
            return;
        }
#endif
        tiled<false>(x0, y0, x1, ya);
        tiled<false>(x0, ya, x1, y1);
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

    const bool streamed = worthStreaming(v);
    switch (kind) {
    case Transform::MirrorLeftRight: {
        // Output column u shows source column w - 1 - u. The compiler turns
        // reverse_copy into four-pixel loads reversed by one shuffle (pshufd)
        // already; only the stores past the caches need writing by hand.
        const int u1 = v.right() - at.x();
        for (int y = v.top(); y <= v.bottom(); ++y) {
            const auto *from = reinterpret_cast<const QRgb *>(s.constScanLine(sy0 + y - at.y())) + sx0 + (w - 1 - u1);
            auto *to = reinterpret_cast<QRgb *>(dst.scanLine(y)) + v.left();
            if (streamed)
                streamedReversed(to, from, v.width(), 2 * s.bytesPerLine());
            else
                std::reverse_copy(from, from + v.width(), to);
        }
        break;
    }
    case Transform::MirrorTopBottom:
        for (int y = v.top(); y <= v.bottom(); ++y) {
            const auto *from = reinterpret_cast<const QRgb *>(s.constScanLine(sy0 + h - 1 - (y - at.y())))
                + sx0 + (v.left() - at.x());
            auto *to = reinterpret_cast<QRgb *>(dst.scanLine(y)) + v.left();
            if (streamed)
                streamedCopy(to, from, v.width(), -2 * s.bytesPerLine());
            else
                std::memcpy(to, from, size_t(v.width()) * sizeof(QRgb));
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
    if (streamed)
        endStreaming();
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
    // The stripe stays in cache; large output goes past it (kStreamBytes).
    const bool streamed = worthStreaming(v);
    for (int y = v.top(); y <= v.bottom(); ++y) {
        const QRgb *line = stripe.data() + size_t((y - v.top()) % rows) * size_t(v.width());
        auto *to = reinterpret_cast<QRgb *>(dst.scanLine(y)) + v.left();
        if (streamed)
            streamedCopy(to, line, v.width(), 0);
        else
            std::memcpy(to, line, size_t(v.width()) * sizeof(QRgb));
    }
    if (streamed)
        endStreaming();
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
