#include "picture/PictureFile.h"

#include "picture/BmpFast.h"
#include "picture/Raster.h"

#include <QFile>
#include <QImageReader>
#include <algorithm>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace picturefile {

namespace {

constexpr char kPngSignature[] = "\x89PNG\r\n\x1a\n";

quint32 be32(const QByteArray &b, int at)
{
    const auto *d = reinterpret_cast<const uchar *>(b.constData()) + at;
    return (quint32(d[0]) << 24) | (quint32(d[1]) << 16) | (quint32(d[2]) << 8) | d[3];
}

quint32 le32(const QByteArray &b, int at)
{
    const auto *d = reinterpret_cast<const uchar *>(b.constData()) + at;
    return (quint32(d[3]) << 24) | (quint32(d[2]) << 16) | (quint32(d[1]) << 8) | d[0];
}

// Every PNG an icon file holds must keep its chunks inside its own entry.
bool icoEntriesFit(QIODevice &device)
{
    const qint64 size = device.size();
    if (!device.seek(0))
        return false;
    const QByteArray head = device.read(6);
    if (head.size() < 6)
        return false;
    const int count = uchar(head[4]) | (uchar(head[5]) << 8);
    for (int i = 0; i < count; ++i) {
        if (!device.seek(6 + 16 * qint64(i)))
            return false;
        const QByteArray entry = device.read(16);
        if (entry.size() < 16)
            return false;
        const qint64 bytes = le32(entry, 8), offset = le32(entry, 12);
        if (offset >= size || !device.seek(offset))
            continue;
        if (device.read(8) != QByteArray(kPngSignature, 8))
            continue;
        if (!pngChunksFit(device, offset, std::min(size, offset + bytes)))
            return false;
    }
    return true;
}

quint16 le16(const QByteArray &b, int at)
{
    return quint16(uchar(b[at]) | (uchar(b[at + 1]) << 8));
}

// Whether a BMP holds all the pixel data its header announces. The general
// reader leaves the rows of a file cut short as whatever memory held.
bool bmpComplete(QIODevice &device)
{
    const qint64 size = device.size();
    if (!device.seek(0))
        return false;
    const QByteArray head = device.read(54);
    if (head.size() < 26)
        return true; // too short to be anything: left to the decoder to refuse
    const qint64 offset = le32(head, 10);
    const quint32 headerSize = le32(head, 14);
    qint64 width, height;
    int bpp;
    quint32 compression = 0;
    if (headerSize == 12) {
        width = le16(head, 18);
        height = le16(head, 20);
        bpp = le16(head, 24);
    } else if (headerSize >= 40 && head.size() >= 34) {
        width = qint32(le32(head, 18));
        height = qint32(le32(head, 22));
        bpp = le16(head, 28);
        compression = le32(head, 30);
    } else {
        return true;
    }
    height = height < 0 ? -height : height;
    const qint64 start = std::max(offset, qint64(14) + headerSize);
    if (compression != 1 && compression != 2) {
        // Uncompressed: every row has its fixed length.
        const qint64 stride = (width * bpp + 31) / 32 * 4;
        return width <= 0 || bpp <= 0 || start + stride * height <= size;
    }
    // Run-length coded: the runs must reach the end of the picture.
    if (!device.seek(start))
        return false;
    const QByteArray data = device.readAll();
    const auto *d = reinterpret_cast<const uchar *>(data.constData());
    const qsizetype n = data.size();
    qint64 rows = 0;
    for (qsizetype i = 0; i + 1 < n && rows < height;) {
        const uchar count = d[i], value = d[i + 1];
        i += 2;
        if (count != 0)
            continue;
        if (value == 0) {
            ++rows;
        } else if (value == 1) {
            return true;
        } else if (value == 2) {
            if (i + 1 >= n)
                return false;
            rows += d[i + 1];
            i += 2;
        } else {
            const qsizetype bytes = compression == 1 ? value : (value + 1) / 2;
            i += (bytes + 1) / 2 * 2;
        }
    }
    return rows >= height;
}

// Whether the first picture of a GIF is there to its last data block.
bool gifComplete(QIODevice &device)
{
    const qint64 size = device.size();
    if (!device.seek(0))
        return false;
    const QByteArray head = device.read(13);
    if (head.size() < 13)
        return true; // left to the decoder to refuse
    const auto tableBytes = [](uchar packed) { return packed & 0x80 ? 3 * (2 << (packed & 7)) : 0; };
    qint64 at = 13 + tableBytes(uchar(head[10]));
    const auto skipBlocks = [&]() {
        for (;;) {
            char length;
            if (at >= size || !device.seek(at) || !device.getChar(&length))
                return false;
            at += 1 + uchar(length);
            if (length == 0)
                return true;
        }
    };
    for (;;) {
        char kind;
        if (at >= size || !device.seek(at) || !device.getChar(&kind))
            return false;
        if (uchar(kind) == 0x21) { // an extension: its label, then its blocks
            at += 2;
            if (!skipBlocks())
                return false;
        } else if (uchar(kind) == 0x2C) { // the picture
            const QByteArray descriptor = device.read(9);
            if (descriptor.size() < 9)
                return false;
            at += 10 + tableBytes(uchar(descriptor[8])) + 1; // and the code size
            return skipBlocks();
        } else {
            return false; // the end, or not a GIF block: no picture to read
        }
    }
}

} // namespace

bool openRegularFile(QFile &file, const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat st {};
    if (::stat(name.constData(), &st) != 0 || !S_ISREG(st.st_mode))
        return false;
    // Opened without blocking and checked again, as the name may have been
    // swapped for a FIFO in between.
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return false;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return false;
    }
    return true;
}

bool pngChunksFit(QIODevice &device, qint64 start, qint64 end)
{
    if (!device.seek(start) || device.read(8) != QByteArray(kPngSignature, 8))
        return false;
    qint64 at = start + 8;
    while (at < end) {
        if (end - at < 12 || !device.seek(at))
            return false;
        const QByteArray head = device.read(8);
        if (head.size() < 8)
            return false;
        const quint32 length = be32(head, 0);
        if (length > 0x7FFFFFFFu || qint64(length) + 12 > end - at)
            return false;
        at += qint64(length) + 12;
        if (head.mid(4, 4) == "IEND")
            break;
    }
    return true;
}

QImage decodeWithAlpha(const QString &path, const QByteArray &format, QSize keep)
{
    QFile file;
    if (!openRegularFile(file, path))
        return {};
    QImageReader reader(&file, format);
    reader.setAllocationLimit(kAllocationLimitMB);
    if (!format.isEmpty()) {
        reader.setAutoDetectImageFormat(false);
    } else {
        static const QList<QByteArray> generic{"bmp", "jpeg", "gif", "ico"};
        if (!generic.contains(reader.format()))
            return {};
    }
    // Chunk lengths are checked against the file before the PNG decoder
    // sees them: it would allocate whatever a text chunk announces.
    if (reader.format() == "png" && !pngChunksFit(file, 0, file.size()))
        return {};
    if (reader.format() == "ico" && !icoEntriesFit(file))
        return {};
    // A picture that ends early is refused rather than shown with whatever
    // memory the decoder did not fill.
    if ((reader.format() == "bmp" && !bmpComplete(file)) || (reader.format() == "gif" && !gifComplete(file)))
        return {};
    if (!file.seek(0))
        return {};
    QSize full = reader.size();
    // A BMP stored top-down announces a negative height; it is as valid.
    if (reader.format() == "bmp" && full.height() < 0)
        full.setHeight(-full.height());
    if (!full.isValid() || full.isEmpty())
        return {};
    if (qint64(full.width()) * full.height() > kMaxPixels)
        return {};
    const QSize kept = full.boundedTo(keep).expandedTo(QSize(1, 1));
    if (reader.format() == "bmp" && kept == full) {
        // Sheets and icons are plain BMPs, read many times: decode those
        // directly rather than through the general reader.
        file.seek(0);
        const QImage plain = decodePlainBmp(file.readAll());
        if (!plain.isNull() && plain.size() == full)
            return plain;
        file.seek(0);
        reader.setDevice(&file);
    }
    // Decoders that can stop early (JPEG) produce only the kept corner; the
    // others are cropped after decoding.
    if (kept != full)
        reader.setClipRect(QRect(QPoint(0, 0), kept));
    QImage img = reader.read();
    if (img.isNull())
        return {};
    if (img.width() > kept.width() || img.height() > kept.height())
        img = img.copy(QRect(QPoint(0, 0), kept));
    return img;
}

QImage decode(const QString &path, const QByteArray &format, QSize keep)
{
    return raster::opaqueOver(decodeWithAlpha(path, format, keep), qRgb(255, 255, 255));
}

} // namespace picturefile
