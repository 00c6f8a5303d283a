/*
 * Builds the bytes of a one-image icon file from the 32 x 32 icon and writes them, decides which
 * picture names may be opened, and makes an opened picture opaque. BuildIconIndexes maps each
 * pixel to a palette index and a mask bit. iconFileBytes lays those out after the headers and
 * palette, writing little-endian fields through put16 and put32. opaqueIcon gives transparent
 * pixels the background colour, which BuildIconIndexes turns back into mask bits on the next save.
 */
#include "iconmaker/IconFile.h"

#include "iconmaker/IconColours.h"
#include "picture/FileWrite.h"
#include "picture/Picture.h"
#include "picture/Raster.h"

#include <QStringList>

namespace iconfile {

namespace {

void put16(QByteArray &out, int v)
{
    out.append(char(v & 0xFF));
    out.append(char((v >> 8) & 0xFF));
}

// Writes the low four bytes, least significant first; any higher bits are dropped.
void put32(QByteArray &out, qint64 v)
{
    for (int i = 0; i < 4; ++i)
        out.append(char((v >> (8 * i)) & 0xFF));
}

} // namespace

IconIndexes BuildIconIndexes(const QImage &icon)
{
    IconIndexes ix;
    const QImage img = icon.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < 32; ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(img.constScanLine(y));
        for (int x = 0; x < 32; ++x) {
            const Colour c = fromRgb(line[x]);
            int index = iconcolours::standardIndex(c);
            // The background colour is transparent even when it also has a standard index.
            if (c == iconcolours::IconBackgroundColour)
                index = -1;
            // Rows are stored bottom up: pixel (5, 0) at the top lands at entry 5 + 32 * 31 = 997,
            // and pixel (5, 31) at entry 5.
            const std::size_t entry = std::size_t(x + 32 * (31 - y));
            ix.PixelIndex[entry] = std::uint8_t(index < 0 ? 0 : index);
            ix.MaskBits[entry] = index < 0 ? 1 : 0;
        }
    }
    return ix;
}

QByteArray iconFileBytes(const QImage &icon)
{
    const IconIndexes ix = BuildIconIndexes(icon);
    QByteArray out;
    out.reserve(kFileSize);
    // Header: reserved, type 1 (icon), one image.
    put16(out, 0);
    put16(out, 1);
    put16(out, 1);
    // Directory entry. Planes and bits per pixel are left 0: readers take
    // them from the bitmap header.
    out.append(char(32));
    out.append(char(32));
    out.append(char(16));
    out.append(char(0));
    put16(out, 0);
    put16(out, 0);
    // Image bytes are the 40-byte bitmap header, 64 bytes for 16 four-byte palette entries, 512
    // colour bytes and 128 mask bytes, 744 in all; they start at offset 22, just past the 6-byte
    // header and the 16-byte entry, so 22 + 744 = 766.
    put32(out, 40 + 64 + 640);
    put32(out, 22);
    // Bitmap header; the height counts colour rows and mask rows together.
    put32(out, 40);
    put32(out, 32);
    put32(out, 64);
    put16(out, 1);
    put16(out, 4);
    put32(out, 0);
    put32(out, 512 + 128);
    for (int i = 0; i < 4; ++i)
        put32(out, 0);
    for (std::uint8_t b : iconcolours::IconPalette())
        out.append(char(b));
    // Two 4-bit pixels per byte, the left one in the high nibble; a row is 16 bytes, already a
    // multiple of four, so rows need no padding.
    for (int k = 0; k < 512; ++k)
        out.append(char(16 * ix.PixelIndex[std::size_t(2 * k)] + ix.PixelIndex[std::size_t(2 * k + 1)]));
    // Each mask byte holds eight pixels, the leftmost in bit 7; a 32-pixel row is four bytes, so
    // it needs no padding either.
    for (int k = 0; k < 128; ++k) {
        int byte = 0;
        for (int b = 0; b < 8; ++b)
            byte |= ix.MaskBits[std::size_t(8 * k + b)] << (7 - b);
        out.append(char(byte));
    }
    return out;
}

bool WriteIconFile(const QImage &icon, const QString &path)
{
    return writeWholeFile(path, iconFileBytes(icon));
}

bool acceptedPictureName(const QString &path)
{
    static const QStringList accepted{
        QStringLiteral(".bmp"), QStringLiteral(".BMP"), QStringLiteral(".jpg"), QStringLiteral(".JPG"),
        QStringLiteral(".gif"), QStringLiteral(".GIF"), QStringLiteral(".ico"), QStringLiteral(".ICO"),
        QStringLiteral(".png"), QStringLiteral(".PNG")};
    // Only the last four characters are compared, case-sensitively, so ".Png" or a name ending in
    // ".jpeg" is refused.
    return accepted.contains(path.right(4));
}

bool isPngName(const QString &path)
{
    return path.endsWith(QStringLiteral(".png")) || path.endsWith(QStringLiteral(".PNG"));
}

bool isIconName(const QString &path) { return path.endsWith(QStringLiteral(".ico"), Qt::CaseInsensitive); }

QImage opaqueIcon(const QImage &decoded)
{
    if (decoded.isNull() || !decoded.hasAlphaChannel())
        return raster::opaqueOver(decoded, qRgb(255, 255, 255));
    QImage img = decoded.convertToFormat(QImage::Format_ARGB32);
    const QRgb clear = toRgb(iconcolours::IconBackgroundColour);
    for (int y = 0; y < img.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            // Only fully transparent pixels take the background colour; partly transparent ones
            // are left for opaqueOver to lay on white.
            if (qAlpha(line[x]) == 0)
                line[x] = clear;
        }
    }
    return raster::opaqueOver(img, qRgb(255, 255, 255));
}

} // namespace iconfile
