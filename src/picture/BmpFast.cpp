#include "picture/BmpFast.h"

#include <QtEndian>

#include <cstdint>
#include <cstring>

namespace {

std::uint32_t le32(const uchar *p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (std::uint32_t(p[3]) << 24); }
std::uint16_t le16(const uchar *p) { return std::uint16_t(p[0] | (p[1] << 8)); }

} // namespace

QImage decodePlainBmp(const QByteArray &data)
{
    const auto *d = reinterpret_cast<const uchar *>(data.constData());
    const qsizetype n = data.size();
    if (n < 54 || d[0] != 'B' || d[1] != 'M')
        return QImage();
    const std::uint32_t offset = le32(d + 10);
    const std::uint32_t headerSize = le32(d + 14);
    if (headerSize < 40 || headerSize > 124)
        return QImage();
    const std::int32_t width = std::int32_t(le32(d + 18));
    const std::int32_t rawHeight = std::int32_t(le32(d + 22));
    const std::uint16_t planes = le16(d + 26), bpp = le16(d + 28);
    const std::uint32_t compression = le32(d + 30);
    if (planes != 1 || (bpp != 24 && bpp != 32) || compression != 0)
        return QImage();
    if (width <= 0 || width > 16384 || rawHeight == 0 || rawHeight < -16384 || rawHeight > 16384)
        return QImage();
    const bool bottomUp = rawHeight > 0;
    const int height = bottomUp ? rawHeight : -rawHeight;
    const qsizetype stride = ((qsizetype(width) * bpp + 31) / 32) * 4;
    if (offset < 14 + headerSize || offset > std::uint32_t(n) || stride * height > n - qsizetype(offset))
        return QImage();

    QImage img(width, height, QImage::Format_RGB32);
    if (img.isNull())
        return img;
    const int step = bpp / 8;
    for (int y = 0; y < height; ++y) {
        const uchar *src = d + offset + stride * (bottomUp ? height - 1 - y : y);
        auto *dst = reinterpret_cast<QRgb *>(img.scanLine(y));
        int x = 0;
        if (bpp == 24) {
            // Four pixels from three 32-bit words: the sheets the palette
            // shows at start-up are half a million 24-bit pixels, and byte by
            // byte their reading was a tenth of the start-up.
            for (; x + 4 <= width; x += 4, src += 12) {
                const std::uint32_t w0 = qFromLittleEndian<quint32>(src);
                const std::uint32_t w1 = qFromLittleEndian<quint32>(src + 4);
                const std::uint32_t w2 = qFromLittleEndian<quint32>(src + 8);
                dst[x] = 0xFF000000u | w0;
                dst[x + 1] = 0xFF000000u | (w0 >> 24) | (w1 << 8);
                dst[x + 2] = 0xFF000000u | (w1 >> 16) | (w2 << 16);
                dst[x + 3] = 0xFF000000u | (w2 >> 8);
            }
        }
        for (; x < width; ++x, src += step)
            dst[x] = 0xFF000000u | (std::uint32_t(src[2]) << 16) | (std::uint32_t(src[1]) << 8) | src[0];
    }
    return img;
}
