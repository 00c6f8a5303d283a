#include "picture/BmpFast.h"

#include <QBuffer>
#include <QtEndian>
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

namespace {

std::uint32_t le32(const uchar *p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (std::uint32_t(p[3]) << 24); }
std::uint16_t le16(const uchar *p) { return std::uint16_t(p[0] | (p[1] << 8)); }

// Where the rows of a plain BMP lie, from its header; width 0 when the file
// is not one or its header does not fit the file.
struct Layout {
    int width = 0, height = 0;
    bool bottomUp = true;
    int step = 0;          // bytes per pixel
    qsizetype stride = 0;  // bytes per row, padded
    qint64 offset = 0;     // of the first row in the file

    qint64 rowAt(int y) const { return offset + stride * (bottomUp ? height - 1 - y : y); }
};

Layout plainLayout(QIODevice &device)
{
    Layout none;
    if (!device.seek(0))
        return none;
    const QByteArray head = device.read(54);
    const auto *d = reinterpret_cast<const uchar *>(head.constData());
    if (head.size() < 54 || d[0] != 'B' || d[1] != 'M')
        return none;
    const std::uint32_t offset = le32(d + 10);
    const std::uint32_t headerSize = le32(d + 14);
    if (headerSize < 40 || headerSize > 124)
        return none;
    const std::int32_t width = std::int32_t(le32(d + 18));
    const std::int32_t rawHeight = std::int32_t(le32(d + 22));
    const std::uint16_t planes = le16(d + 26), bpp = le16(d + 28);
    const std::uint32_t compression = le32(d + 30);
    if (planes != 1 || (bpp != 24 && bpp != 32) || compression != 0)
        return none;
    if (width <= 0 || width > 16384 || rawHeight == 0 || rawHeight < -16384 || rawHeight > 16384)
        return none;
    Layout l;
    l.width = width;
    l.bottomUp = rawHeight > 0;
    l.height = l.bottomUp ? rawHeight : -rawHeight;
    l.step = bpp / 8;
    l.stride = ((qsizetype(width) * bpp + 31) / 32) * 4;
    l.offset = offset;
    if (offset < 14 + headerSize || l.offset + qint64(l.stride) * l.height > device.size())
        return none;
    return l;
}

void convertRow(const uchar *src, int step, QRgb *dst, int count)
{
    int x = 0;
    if (step == 3) {
        // Four pixels from three 32-bit words: the sheets the palette
        // shows at start-up are half a million 24-bit pixels, and byte by
        // byte their reading was a tenth of the start-up.
        for (; x + 4 <= count; x += 4, src += 12) {
            const std::uint32_t w0 = qFromLittleEndian<quint32>(src);
            const std::uint32_t w1 = qFromLittleEndian<quint32>(src + 4);
            const std::uint32_t w2 = qFromLittleEndian<quint32>(src + 8);
            dst[x] = 0xFF000000u | w0;
            dst[x + 1] = 0xFF000000u | (w0 >> 24) | (w1 << 8);
            dst[x + 2] = 0xFF000000u | (w1 >> 16) | (w2 << 16);
            dst[x + 3] = 0xFF000000u | (w2 >> 8);
        }
    }
    for (; x < count; ++x, src += step)
        dst[x] = 0xFF000000u | (std::uint32_t(src[2]) << 16) | (std::uint32_t(src[1]) << 8) | src[0];
}

} // namespace

QImage decodePlainBmp(const QByteArray &data)
{
    QByteArray copy = data;
    QBuffer buffer(&copy);
    if (!buffer.open(QIODevice::ReadOnly))
        return QImage();
    return decodePlainBmp(buffer, QSize(16384, 16384));
}

QImage decodePlainBmp(QIODevice &device, QSize keep)
{
    const Layout l = plainLayout(device);
    if (l.width == 0 || keep.isEmpty())
        return QImage();
    const int w = std::min(l.width, keep.width()), h = std::min(l.height, keep.height());
    QImage img(w, h, QImage::Format_RGB32);
    if (img.isNull())
        return img;
    // The kept rows lie together in the file, whichever way round it runs:
    // read them in blocks of about a megabyte, first file row first.
    const int firstFileRow = l.bottomUp ? l.height - h : 0;
    const int blockRows = int(std::max<qsizetype>(1, (1 << 20) / l.stride));
    QByteArray block;
    for (int done = 0; done < h; done += blockRows) {
        const int rows = std::min(blockRows, h - done);
        if (!device.seek(l.offset + qint64(l.stride) * (firstFileRow + done)))
            return QImage();
        block = device.read(qint64(l.stride) * rows);
        if (block.size() != qsizetype(l.stride) * rows)
            return QImage();
        for (int i = 0; i < rows; ++i) {
            const int fileRow = firstFileRow + done + i;
            const int y = l.bottomUp ? l.height - 1 - fileRow : fileRow;
            const auto *src = reinterpret_cast<const uchar *>(block.constData()) + qsizetype(l.stride) * i;
            convertRow(src, l.step, reinterpret_cast<QRgb *>(img.scanLine(y)), w);
        }
    }
    return img;
}

QImage decodePlainBmpSampled(QIODevice &device, QSize size)
{
    const Layout l = plainLayout(device);
    if (l.width == 0 || size.isEmpty())
        return QImage();
    QImage img(size, QImage::Format_RGB32);
    if (img.isNull())
        return img;
    std::vector<int> column(size_t(size.width()));
    for (int x = 0; x < size.width(); ++x)
        column[size_t(x)] = int(qint64(x) * l.width / size.width());
    // Only as much of a row as reaches the last column taken.
    const qint64 rowBytes = qint64(column.back() + 1) * l.step;
    for (int y = 0; y < size.height(); ++y) {
        const int sy = int(qint64(y) * l.height / size.height());
        if (!device.seek(l.rowAt(sy)))
            return QImage();
        const QByteArray row = device.read(rowBytes);
        if (row.size() != rowBytes)
            return QImage();
        const auto *src = reinterpret_cast<const uchar *>(row.constData());
        auto *dst = reinterpret_cast<QRgb *>(img.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            const uchar *p = src + qsizetype(column[size_t(x)]) * l.step;
            dst[x] = 0xFF000000u | (std::uint32_t(p[2]) << 16) | (std::uint32_t(p[1]) << 8) | p[0];
        }
    }
    return img;
}
