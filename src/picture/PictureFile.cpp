#include "picture/PictureFile.h"

#include "picture/BmpFast.h"
#include "picture/Raster.h"

#include <QFile>
#include <QImageReader>
#include <algorithm>
#include <limits>
#include <optional>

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
        // The decoder reads an entry's whole announced length at once.
        if (offset >= size || bytes > size - offset)
            return false;
        if (!device.seek(offset))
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

// What a BMP's header says of its pixels.
struct BmpInfo {
    bool known = false;
    qint64 width = 0, height = 0; // height without its sign
    int bpp = 0;
    quint32 compression = 0;
    qint64 start = 0; // of the pixel data
};

BmpInfo bmpInfo(QIODevice &device)
{
    BmpInfo info;
    if (!device.seek(0))
        return info;
    const QByteArray head = device.read(54);
    if (head.size() < 26)
        return info;
    const qint64 offset = le32(head, 10);
    const quint32 headerSize = le32(head, 14);
    if (headerSize == 12) {
        info.width = le16(head, 18);
        info.height = le16(head, 20);
        info.bpp = le16(head, 24);
    } else if (headerSize >= 40 && head.size() >= 34) {
        info.width = qint32(le32(head, 18));
        info.height = qint32(le32(head, 22));
        info.bpp = le16(head, 28);
        info.compression = le32(head, 30);
    } else {
        return info;
    }
    info.known = true;
    info.height = info.height < 0 ? -info.height : info.height;
    info.start = std::max(offset, qint64(14) + headerSize);
    return info;
}

// Whether a BMP holds all the pixel data its header announces. The general
// reader leaves the rows of a file cut short as whatever memory held.
bool bmpComplete(QIODevice &device)
{
    const BmpInfo info = bmpInfo(device);
    if (!info.known)
        return true; // left to the decoder to refuse
    const qint64 height = info.height;
    if (info.compression != 1 && info.compression != 2) {
        // Uncompressed: every row has its fixed length. A header's width,
        // depth and height multiply past 64 bits; what the file holds after
        // the header, divided by the rows, does not.
        if (info.width <= 0 || info.bpp <= 0)
            return true;
        const qint64 stride = (info.width * info.bpp + 31) / 32 * 4;
        const qint64 available = device.size() - info.start;
        return available >= 0 && (height == 0 || stride <= available / height);
    }
    // Run-length coded: the runs must reach the end of the picture. They are
    // walked a block at a time and no further than the picture's end, so
    // whatever follows it is never read. A picture too large to be decoded
    // at all is refused before its gigabytes of runs are walked.
    if (info.width * height > kMaxPixels)
        return false;
    if (!device.seek(info.start))
        return false;
    QByteArray block;
    qsizetype at = 0;
    const auto next = [&](uchar &out) {
        if (at == block.size()) {
            block = device.read(64 * 1024);
            at = 0;
            if (block.isEmpty())
                return false;
        }
        out = uchar(block[at++]);
        return true;
    };
    qint64 rows = 0;
    uchar count, value;
    while (rows < height && next(count) && next(value)) {
        if (count != 0)
            continue;
        if (value == 0) {
            ++rows;
        } else if (value == 1) {
            return true;
        } else if (value == 2) {
            uchar dx, dy;
            if (!next(dx) || !next(dy))
                return false;
            rows += dy;
        } else {
            const int bytes = info.compression == 1 ? value : (value + 1) / 2;
            uchar skipped;
            for (int i = 0; i < (bytes + 1) / 2 * 2; ++i) {
                if (!next(skipped))
                    return false;
            }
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

// What a picture's header says its decoding will cost.
struct Header {
    QSize size;             // of the whole picture
    int bytesPerPixel = 4;  // in the format the decoder produces
    bool scalable = false;  // the decoder can shrink it while decoding
    qint64 ownBytes = 0;    // what the decoder holds besides its result
    qint64 pixels() const { return qint64(size.width()) * size.height(); }
    // A header's sides may multiply past 64 bits; such a cost is simply
    // more than any limit.
    qint64 bytes() const
    {
        qint64 b = 0;
        if (__builtin_mul_overflow(pixels(), qint64(bytesPerPixel), &b) || __builtin_add_overflow(b, ownBytes, &b))
            return std::numeric_limits<qint64>::max();
        return b;
    }
    // Decoding to a picture of that size, shrunk or cut.
    qint64 bytesFor(QSize out) const { return qint64(out.width()) * out.height() * 4 + ownBytes; }
};

// From a PNG's image header at `start`: 16-bit samples decode at eight bytes
// a pixel, palette and grey ones at one. Only 8-bit true colour without
// interlacing is shrunk row by row while decoding.
std::optional<Header> pngHeader(QIODevice &device, qint64 start)
{
    if (!device.seek(start + 16))
        return std::nullopt;
    const QByteArray ihdr = device.read(13);
    if (ihdr.size() < 13)
        return std::nullopt;
    const quint32 w = be32(ihdr, 0), h = be32(ihdr, 4);
    if (w == 0 || h == 0 || w > 0x7FFFFFFFu || h > 0x7FFFFFFFu)
        return std::nullopt;
    const int depth = uchar(ihdr[8]), colourType = uchar(ihdr[9]), interlace = uchar(ihdr[12]);
    Header header;
    header.size = QSize(int(w), int(h));
    if (depth == 16)
        header.bytesPerPixel = 8;
    else if (colourType == 3 || colourType == 0)
        header.bytesPerPixel = 1;
    header.scalable = depth == 8 && (colourType == 2 || colourType == 4 || colourType == 6) && interlace == 0;
    return header;
}

// An icon file's costliest image: its directory's sizes stop at 256, so
// each image's own header is read.
std::optional<Header> icoHeader(QIODevice &device)
{
    if (!device.seek(0))
        return std::nullopt;
    const QByteArray head = device.read(6);
    if (head.size() < 6)
        return std::nullopt;
    const int count = uchar(head[4]) | (uchar(head[5]) << 8);
    std::optional<Header> costliest;
    for (int i = 0; i < count; ++i) {
        if (!device.seek(6 + 16 * qint64(i)))
            return std::nullopt;
        const QByteArray entry = device.read(16);
        if (entry.size() < 16 || !device.seek(le32(entry, 12)))
            return std::nullopt;
        const QByteArray image = device.read(16);
        if (image.size() < 16)
            return std::nullopt;
        std::optional<Header> one;
        if (image.startsWith(QByteArray(kPngSignature, 8))) {
            one = pngHeader(device, le32(entry, 12));
            if (one) {
                one->bytesPerPixel = std::max(one->bytesPerPixel, 4);
                one->scalable = false; // the icon reader decodes its PNG whole
            }
        } else {
            const qint64 w = qint32(le32(image, 4)), h = qint32(le32(image, 8));
            one = Header{QSize(int(std::clamp<qint64>(w < 0 ? -w : w, 0, 1 << 30)),
                               int(std::clamp<qint64>((h < 0 ? -h : h) / 2, 0, 1 << 30))),
                         4, false, 0};
        }
        if (!one)
            return std::nullopt;
        if (!costliest || one->bytes() > costliest->bytes())
            costliest = one;
    }
    return costliest;
}

// What a JPEG's decoder holds besides its result: nothing much when it is
// decoded one band at a time (baseline or extended sequential), and every
// coefficient, two bytes each, for a progressive one, whose last scan may
// change any of them. Each colour component has as many coefficients as
// its samples. Nothing when the frame header is not found.
std::optional<qint64> jpegOwnBytes(QIODevice &device)
{
    qint64 at = 2;
    for (int segments = 0; segments < 4096; ++segments) {
        if (!device.seek(at))
            return std::nullopt;
        const QByteArray m = device.read(4);
        if (m.size() < 4 || uchar(m[0]) != 0xFF)
            return std::nullopt;
        const uchar marker = uchar(m[1]);
        if (marker == 0xFF) { // fill byte
            ++at;
            continue;
        }
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8)) {
            at += 2;
            continue;
        }
        if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC) {
            if (marker == 0xC0 || marker == 0xC1)
                return 0;
            // Precision, height, width, the components and their sampling.
            const QByteArray frame = device.read(6);
            if (frame.size() < 6)
                return std::nullopt;
            const qint64 pixels = qint64((uchar(frame[1]) << 8) | uchar(frame[2])) * ((uchar(frame[3]) << 8) | uchar(frame[4]));
            const int count = uchar(frame[5]);
            const QByteArray components = device.read(3 * count);
            if (count == 0 || components.size() < 3 * count)
                return std::nullopt;
            int hMax = 1, vMax = 1;
            for (int i = 0; i < count; ++i) {
                hMax = std::max(hMax, uchar(components[3 * i + 1]) >> 4);
                vMax = std::max(vMax, uchar(components[3 * i + 1]) & 15);
            }
            qint64 bytes = 0;
            for (int i = 0; i < count; ++i) {
                const int h = uchar(components[3 * i + 1]) >> 4, v = uchar(components[3 * i + 1]) & 15;
                bytes += 2 * pixels * h * v / (hMax * vMax);
            }
            return bytes;
        }
        if (marker == 0xDA || marker == 0xD9)
            return std::nullopt;
        at += 2 + ((uchar(m[2]) << 8) | uchar(m[3]));
    }
    return std::nullopt;
}

// Leaves the file where the decoder expects it: at the start, or where its
// own reading of the header stopped.
std::optional<Header> readHeader(QFile &file, QImageReader &reader, const QByteArray &format)
{
    std::optional<Header> header;
    if (format == "png") {
        header = pngHeader(file, 0);
    } else if (format == "ico") {
        header = icoHeader(file);
    } else if (format == "bmp") {
        const BmpInfo info = bmpInfo(file);
        if (info.known && info.width > 0 && info.height > 0 && info.width <= (1 << 30) && info.height <= (1 << 30))
            header = Header{QSize(int(info.width), int(info.height)), info.bpp <= 8 ? 1 : 4, false, 0};
    } else if (format == "gif" || format == "jpeg") {
        // Looked up first: the decoder reads its header below and goes on
        // from there.
        const std::optional<qint64> own = format == "jpeg" ? jpegOwnBytes(file) : std::optional<qint64>(0);
        if (!file.seek(0))
            return std::nullopt;
        const QSize size = reader.size();
        if (!size.isValid() || size.isEmpty())
            return std::nullopt;
        if (format == "gif") // the picture and the frame it is drawn over
            return Header{size, 8, false, 0};
        // A frame header the walk did not find (stray bytes between the
        // segments, which the decoder passes over): the costliest case.
        return Header{size, 4, true, own ? *own : 6 * qint64(size.width()) * size.height()};
    }
    if (!header || !file.seek(0))
        return std::nullopt;
    return header;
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
        // A chunk type is four letters; anything else is not a PNG going on
        // (a file padded with zeros would otherwise be walked to its end).
        for (int i = 4; i < 8; ++i) {
            const uchar c = uchar(head[i]);
            if ((c < 'A' || c > 'Z') && (c < 'a' || c > 'z'))
                return false;
        }
        at += qint64(length) + 12;
        if (head.mid(4, 4) == "IEND")
            break;
    }
    return true;
}

namespace {

// How the caller uses the picture: its top-left corner at full size, or the
// whole of it stretched onto a small square.
struct Want {
    QSize size;
    bool fit = false;
    qint64 wholeBytes = kMaxDecodedBytes;
    qint64 unscaledBytes = kMaxDecodedBytes;
};

QImage read(const QString &path, const QByteArray &format, const Want &want)
{
    QFile file;
    if (!openRegularFile(file, path))
        return {};
    QImageReader reader(&file, format);
    reader.setAllocationLimit(kAllocationLimitMB);
    // Asked once, at the start of the file: the reader judges by what lies
    // at the file's current place.
    const QByteArray kind = reader.format();
    if (!format.isEmpty()) {
        reader.setAutoDetectImageFormat(false);
    } else {
        static const QList<QByteArray> generic{"bmp", "jpeg", "gif", "ico"};
        if (!generic.contains(kind))
            return {};
    }
    // Chunk lengths are checked against the file before the PNG decoder
    // sees them: it would allocate whatever a text chunk announces.
    if (kind == "png" && !pngChunksFit(file, 0, file.size()))
        return {};
    if (kind == "ico" && !icoEntriesFit(file))
        return {};
    // A picture that ends early is refused rather than shown with whatever
    // memory the decoder did not fill.
    if ((kind == "bmp" && !bmpComplete(file)) || (kind == "gif" && !gifComplete(file)))
        return {};
    const std::optional<Header> header = readHeader(file, reader, kind);
    if (!header)
        return {};
    const QSize full = header->size;
    const bool whole = header->bytes() <= (want.fit ? want.wholeBytes : kMaxDecodedBytes);
    const QSize kept = want.fit ? full : full.boundedTo(want.size).expandedTo(QSize(1, 1));

    if (kind == "bmp") {
        // Sheets and icons are plain BMPs, read many times: decode those
        // directly rather than through the general reader, and only the rows
        // wanted; never more of them than the decoded-size limit allows.
        if (!want.fit && qint64(kept.width()) * kept.height() * 4 > kMaxDecodedBytes)
            return {};
        const QImage plain = !want.fit ? decodePlainBmp(file, kept)
            : whole                   ? decodePlainBmp(file, full)
                                      : decodePlainBmpSampled(file, want.size.boundedTo(full));
        if (!plain.isNull())
            return plain;
        if (!file.seek(0))
            return {};
        reader.setDevice(&file);
    }
    if (qint64(full.width()) * full.height() > kMaxPixels)
        return {};
    if (want.fit && !whole) {
        // Twice the square, shrunk while decoding: the stretch onto the
        // square still has a pixel of its own to take.
        const QSize shrunk = (want.size * 2).boundedTo(full);
        if (header->scalable && header->bytesFor(shrunk) <= kMaxDecodedBytes)
            reader.setScaledSize(shrunk);
        else if (header->bytes() > want.unscaledBytes)
            return {};
    } else if (!want.fit && kept != full) {
        // Decoders that can stop early (JPEG) produce only the kept corner;
        // the others are cropped after decoding, so these must fit whole.
        if (!whole && !(header->scalable && kind == "jpeg" && header->bytesFor(kept) <= kMaxDecodedBytes))
            return {};
        reader.setClipRect(QRect(QPoint(0, 0), kept));
    } else if (!whole) {
        return {};
    }
    QImage img = reader.read();
    if (img.isNull())
        return {};
    if (!want.fit && (img.width() > kept.width() || img.height() > kept.height()))
        img = img.copy(QRect(QPoint(0, 0), kept));
    return img;
}

} // namespace

QImage decodeWithAlpha(const QString &path, const QByteArray &format, QSize keep)
{
    return read(path, format, Want{keep});
}

QImage decodeFitted(const QString &path, const QByteArray &format, QSize fit, qint64 wholeBytes,
                    qint64 unscaledBytes, bool keepAlpha)
{
    const QImage img = read(path, format, Want{fit, true, wholeBytes, unscaledBytes});
    return keepAlpha ? img : raster::opaqueOver(img, qRgb(255, 255, 255));
}

QImage decode(const QString &path, const QByteArray &format, QSize keep)
{
    return raster::opaqueOver(decodeWithAlpha(path, format, keep), qRgb(255, 255, 255));
}

} // namespace picturefile
