/*
 * Tests the Picture drawing methods, the raster helpers, the fast plain-BMP reader, picturefile's
 * decoders and overlay composition. Small helpers build pictures with varied pixels, encode them
 * to bytes and write those bytes to temporary files. Hand-made PNG, icon and BMP headers are also
 * built for the readers that take a path. Most tests compare a fast or fitted path with Qt's
 * general reader or with a reference computed here. Others hand in hostile or truncated files and
 * expect a null image, a small size, a bounded peak memory or no read past the pixels. Colours
 * passed to Picture are 0x00BBGGRR, with red in the low byte.
 */
#include "picture/BmpFast.h"
#include "picture/Overlay.h"
#include "picture/Picture.h"
#include "picture/PictureFile.h"
#include "picture/PictureView.h"
#include "picture/Raster.h"
#include "support/Fifo.h"

#include <QApplication>
#include <QBuffer>
#include <QDataStream>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <cstring>
#include <sys/resource.h>
#include <QtTest>

namespace {

// A picture whose every pixel is distinct, so a misplaced pixel shows.
QImage numbered(int w, int h)
{
    // Red steps by 7 per column, green by 5 per row, and blue by the pixel's index modulo 251. In
    // a 5-wide picture, (2, 1) is qRgb(14, 5, 7).
    QImage img(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            img.setPixel(x, y, qRgb(x * 7 % 256, y * 5 % 256, (x + y * w) % 251));
    return img;
}

// Encodes with QImage::save into memory, under Qt's format names such as "BMP", "PNG" or "JPEG".
// Tests that must know the save worked call save themselves.
QByteArray encoded(const QImage &img, const char *format)
{
    QByteArray bytes;
    QBuffer buf(&bytes);
    buf.open(QIODevice::WriteOnly);
    img.save(&buf, format);
    return bytes;
}

// The bytes as a file in dir, for the readers that take a path; empty when
// it could not be written.
QString written(const QTemporaryDir &dir, const QString &name, const QByteArray &bytes)
{
    QFile f(dir.filePath(name));
    // The flush puts every byte in the file before a reader reopens the path, which happens while
    // this QFile may still be open.
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.flush())
        return QString();
    // The full path, which the decoders are given.
    return f.fileName();
}

QByteArray be32(quint32 v)
{
    // Big-endian, most significant byte first, as PNG lengths and CRCs are stored. For example,
    // be32(13) gives 00 00 00 0D.
    const char b[4] = {char(v >> 24), char(v >> 16), char(v >> 8), char(v)};
    return QByteArray(b, 4);
}

// The announced length is a separate argument, so a chunk can claim more bytes than it holds. The
// CRC covers the type and data, and only the length is free to lie.
QByteArray pngChunk(const QByteArray &type, const QByteArray &data, quint32 length)
{
    const QByteArray body = type + data;
    quint32 crc = 0xFFFFFFFFu;
    for (char ch : body) {
        crc ^= uchar(ch);
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return be32(length) + body + be32(~crc);
}

// 141 bytes: a 1 x 1 PNG whose text chunk announces almost 2 GB.
QByteArray pngWithTextBomb()
{
    const QByteArray ihdr = be32(1) + be32(1) + QByteArray("\x08\x02\x00\x00\x00", 5);
    // Size check: 8 signature bytes, plus IHDR at 4 + 4 + 13 + 4 = 25, plus tEXt at 4 + 4 + 96 + 4
    // = 108, gives 141. The text chunk announces 0x7FFFFFF0 bytes but holds 96.
    const QByteArray bytes = QByteArray("\x89PNG\r\n\x1a\n", 8) + pngChunk("IHDR", ihdr, 13)
                           + pngChunk("tEXt", QByteArray(96, 'x'), 0x7FFFFFF0u);
    return bytes;
}

// An icon file holding one 5 x 4 picture in PNG form.
QByteArray icoHolding(const QByteArray &png)
{
    QByteArray ico("\0\0\1\0\1\0", 6);
    ico += QByteArray("\x05\x04\0\0\x01\0\x20\0", 8); // 5 x 4, 32 bits
    // The two little-endian values are the PNG's size and its offset. The offset is 22: the 6-byte
    // header plus the 16-byte directory entry, whose last 8 bytes these are.
    for (quint32 v : {quint32(png.size()), 22u}) {
        const char b[4] = {char(v), char(v >> 8), char(v >> 16), char(v >> 24)};
        ico += QByteArray(b, 4);
    }
    return ico + png;
}

// The same BMP stored top-down: rows in reading order, negative height.
QByteArray topDownBmp(const QByteArray &bmp)
{
    QByteArray out = bmp;
    // This assumes the input is bottom-up with a positive height, as Qt writes it.
    qint32 w, h;
    quint16 bpp;
    quint32 offset;
    std::memcpy(&offset, bmp.constData() + 10, 4);
    std::memcpy(&w, bmp.constData() + 18, 4);
    std::memcpy(&h, bmp.constData() + 22, 4);
    std::memcpy(&bpp, bmp.constData() + 28, 2);
    // Rows are padded to a multiple of 32 bits. At 37 pixels and 24 bits, (888 + 31) / 32 * 4 =
    // 112 bytes, one more than the 111 the pixels use.
    const int stride = (w * bpp + 31) / 32 * 4;
    for (int y = 0; y < h; ++y)
        std::memcpy(out.data() + offset + y * stride, bmp.constData() + offset + (h - 1 - y) * stride, stride);
    const qint32 negative = -h;
    std::memcpy(out.data() + 22, &negative, 4);
    return out;
}

// ru_maxrss is a peak that never falls, in kilobytes on Linux. A later reading minus an earlier
// one counts only growth past the earlier peak.
qint64 peakKilobytes()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss;
}

} // namespace

class TestPicture : public QObject {
    Q_OBJECT
private slots:
    void colourOrder()
    {
        // 0x00BBGGRR: red in the low byte.
        QCOMPARE(toRgb(0x0000FF), qRgb(255, 0, 0));
        // 0xC0FFC0 has 0xC0 in the low (red) byte and 0xFF in the middle (green) byte.
        QCOMPARE(toRgb(0xC0FFC0), qRgb(0xC0, 0xFF, 0xC0));
        QCOMPARE(fromRgb(qRgb(0x12, 0x34, 0x56)), Colour(0x563412));
        Picture p(4, 4);
        p.PutPixel(1, 2, 0x808000);
        QCOMPARE(p.PixelAt(1, 2), Colour(0x808000));
        // The same 0x808000 shows in the QImage with red 0 and green and blue 0x80, because the
        // bytes are swapped on the way in.
        QCOMPARE(p.Image().pixel(1, 2), qRgb(0, 0x80, 0x80));
        // x = 4 is one past the last column of a 4-wide picture.
        QCOMPARE(p.PixelAt(4, 0), kInvalidColour);
        p.PutPixel(-1, 0, 0); // off the picture: nothing happens
    }

    void copyRectStretchesByNearestNeighbour()
    {
        const QImage icon = numbered(32, 32);
        Picture big(64, 64);
        big.CopyRect(0, 0, 64, 64, icon);
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x)
                QCOMPARE(big.Image().pixel(x, y), icon.pixel(x / 2, y / 2));
        Picture same(32, 32);
        same.CopyRect(0, 0, icon);
        QCOMPARE(same.Image(), icon);
        // Cut at the edges, negative destinations included.
        Picture small(40, 40, 0x00FF00);
        // The left 16 icon columns fall at negative x, and rows past 40 are dropped. Only the
        // icon's columns 16 to 31 and rows 0 to 15 land, at x 0 to 15 and y 24 to 39.
        small.CopyRect(-16, 24, 32, 32, icon);
        QCOMPARE(small.Image().pixel(0, 24), icon.pixel(16, 0));
        QCOMPARE(small.Image().pixel(15, 39), icon.pixel(31, 15));
        // Column 16 is just right of what landed, so it keeps the picture's own colour. 0x00FF00
        // is green in either byte order.
        QCOMPARE(small.PixelAt(16, 24), Colour(0x00FF00));
        // Shrinking takes every other pixel.
        Picture half(16, 16);
        half.CopyRect(0, 0, 16, 16, icon);
        // 32 onto 16 halves each coordinate: (3, 5) reads icon (6, 10).
        QCOMPARE(half.Image().pixel(3, 5), icon.pixel(6, 10));
    }

    void boxesAndLinesCoverTheirCorners()
    {
        Picture p(40, 40);
        p.FillBox(0, 0, 31, 31, 0x000000);
        // Both corners are inclusive: 0 to 31 fills 32 × 32 pixels.
        QCOMPARE(raster::countPixelsNot(p.Image(), qRgb(255, 255, 255)), 32 * 32);
        QCOMPARE(p.PixelAt(32, 31), kWhite);

        Picture q(10, 10);
        q.DrawBox(2, 2, 7, 6, 0x0000FF);
        for (QPoint c : {QPoint(2, 2), QPoint(7, 2), QPoint(2, 6), QPoint(7, 6)})
            QCOMPARE(q.PixelAt(c.x(), c.y()), Colour(0x0000FF));
        QCOMPARE(q.PixelAt(4, 4), kWhite); // transparent interior by default
        // From (2, 2) to (7, 6) the box is 6 wide and 5 tall. The top and bottom rows give 2 × 6
        // pixels, and the two sides add 3 each between them.
        QCOMPARE(raster::countPixelsNot(q.Image(), qRgb(255, 255, 255)), 2 * 6 + 2 * 3);

        Picture r(10, 10);
        r.DrawLine(1, 1, 8, 4, 0);
        QCOMPARE(r.PixelAt(1, 1), kBlack);
        QCOMPARE(r.PixelAt(8, 4), kBlack); // the last pixel is drawn too
    }

    void resizeKeepsContentInPlace()
    {
        Picture p(64, 64);
        p.FillBox(0, 0, 63, 63, 0x123456);
        p.Resize(96, 32);
        QCOMPARE(p.size(), QSize(96, 32));
        // (63, 31) lies in both the old 64 × 64 area and the new 96 × 32 one, so its colour
        // survives.
        QCOMPARE(p.PixelAt(63, 31), Colour(0x123456));
        QCOMPARE(p.PixelAt(64, 0), kWhite); // new area takes BackColor
        p.Resize(32, 32);
        p.Resize(64, 64);
        // Shrinking to 32 × 32 drops (40, 40). Growing back fills it with BackColor, not the old
        // colour.
        QCOMPARE(p.PixelAt(40, 40), kWhite); // what was cut off is gone
        p.BackColor = 0x0000FF;
        // Clear repaints with the current BackColor, which was changed just before.
        p.Clear();
        QCOMPARE(p.PixelAt(5, 5), Colour(0x0000FF));
    }

    void turnsAndMirrors()
    {
        const QImage img = numbered(5, 5);
        const QImage turned = raster::turnedClockwise(img);
        // A clockwise turn sends (x, y) to (h − 1 − y, x). In a 5 × 5 picture, (0, 0) goes to (4,
        // 0) and (4, 0) goes to (4, 4).
        QCOMPARE(turned.pixel(4, 0), img.pixel(0, 0)); // top-left goes to top-right
        QCOMPARE(turned.pixel(4, 4), img.pixel(4, 0));
        QImage four = img;
        for (int i = 0; i < 4; ++i)
            four = raster::turnedClockwise(four);
        // Four quarter turns must give back the original exactly.
        QCOMPARE(four, img);
        QCOMPARE(raster::mirroredLeftRight(img).pixel(0, 2), img.pixel(4, 2));
        QCOMPARE(raster::mirroredTopBottom(img).pixel(1, 0), img.pixel(1, 4));
        QCOMPARE(raster::mirroredLeftRight(raster::mirroredLeftRight(img)), img);
        // Tiled turn of a size that is not a multiple of the tile.
        const QImage big = numbered(131, 131);
        const QImage t = raster::turnedClockwise(big);
        // 131 is not a whole number of tiles, so this checks a pixel in the last, partial tile:
        // (100, 7) goes to (130 − 7, 100).
        QCOMPARE(t.pixel(130 - 7, 100), big.pixel(100, 7));
    }

    void stampLeavesKeyColourOut()
    {
        QImage icon(4, 4, QImage::Format_RGB32);
        icon.fill(qRgb(0, 255, 0)); // key colour
        icon.setPixel(1, 1, qRgb(255, 0, 0));
        QImage map(8, 8, QImage::Format_RGB32);
        map.fill(qRgb(9, 9, 9));
        // At (6, 6), only the icon's top-left 2 × 2 lies on the 8 × 8 map, so the stamp is cut at
        // the edge.
        raster::stampKeyed(map, QPoint(6, 6), icon);
        QCOMPARE(map.pixel(7, 7), qRgb(255, 0, 0));
        // Icon pixel (0, 0) is the key colour, so (6, 6) keeps the map's colour.
        QCOMPARE(map.pixel(6, 6), qRgb(9, 9, 9));
    }

    void plainBmpMatchesTheGeneralReader()
    {
        // Each 24-bit row of 111 bytes is padded to 112, so the reader must skip one byte a row.
        const QImage img = numbered(37, 11); // odd width: rows are padded
        QByteArray bytes;
        QBuffer buf(&bytes);
        buf.open(QIODevice::WriteOnly);
        QVERIFY(img.save(&buf, "BMP"));
        QCOMPARE(decodePlainBmp(bytes), QImage::fromData(bytes, "BMP").convertToFormat(QImage::Format_RGB32));
        QCOMPARE(decodePlainBmp(bytes), img);
        // Top-down rows (negative height) read the other way round.
        QByteArray topDown = bytes;
        const qint32 h = -11;
        std::memcpy(topDown.data() + 22, &h, 4);
        // Writing a negative height over bottom-up rows makes the reader take the first stored row
        // as the top, so the result is the picture upside down.
        QCOMPARE(decodePlainBmp(topDown), img.mirrored(false, true));
        // Anything short, compressed or not a BMP is left to the general reader.
        QVERIFY(decodePlainBmp(bytes.left(bytes.size() - 1)).isNull());
        QVERIFY(decodePlainBmp(QByteArray("BM")).isNull());
        QByteArray huge = bytes;
        const qint32 w = 1 << 30;
        std::memcpy(huge.data() + 18, &w, 4);
        // A width of 2^30 claims rows no file this size holds.
        QVERIFY(decodePlainBmp(huge).isNull());
    }

    void plainBmpReadsEveryWidth_data()
    {
        QTest::addColumn<int>("width");
        // Whole groups of four pixels, each remainder after them, and the
        // sheets' own width.
        for (int w : {1, 2, 3, 4, 5, 6, 7, 8, 9, 13, 192})
            QTest::addRow("%d wide", w) << w;
    }
    void plainBmpReadsEveryWidth()
    {
        QFETCH(int, width);
        const QImage img = numbered(width, 5);
        QByteArray bytes;
        QBuffer buf(&bytes);
        buf.open(QIODevice::WriteOnly);
        QVERIFY(img.save(&buf, "BMP"));
        // Bytes 28 and 29 hold the bits per pixel. This confirms Qt wrote 24 bits, so the
        // comparison exercises the plain path.
        QCOMPARE(quint16(uchar(bytes[28]) | uchar(bytes[29]) << 8), quint16(24));
        QCOMPARE(decodePlainBmp(bytes), img);
    }

    void plainBmpReadsOnlyTheRowsItNeeds_data()
    {
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<bool>("topDown");
        QTest::addColumn<QSize>("keep");
        QTest::addColumn<QSize>("sampled");
        QTest::newRow("bottom-up, corner and stretch") << QSize(37, 11) << false << QSize(20, 5) << QSize(32, 32);
        QTest::newRow("top-down, corner and stretch") << QSize(37, 11) << true << QSize(20, 5) << QSize(32, 32);
        QTest::newRow("whole, shrunk") << QSize(100, 70) << false << QSize(100, 70) << QSize(32, 32);
        // A keep larger than the picture returns it whole. The sample keeps its 3 rows and is 32
        // wide.
        QTest::newRow("wide strip") << QSize(1000, 3) << true << QSize(2048, 2048) << QSize(32, 3);
    }
    void plainBmpReadsOnlyTheRowsItNeeds()
    {
        QFETCH(QSize, picture);
        QFETCH(bool, topDown);
        QFETCH(QSize, keep);
        QFETCH(QSize, sampled);
        QImage img = numbered(picture.width(), picture.height());
        QByteArray bmp = encoded(img, "BMP");
        if (topDown)
            bmp = topDownBmp(bmp);
        // Bytes the header does not place after the rows: never read.
        class Watched : public QBuffer {
        public:
            qint64 furthest = 0;
            // This records the furthest byte position any read reached.
            qint64 readData(char *data, qint64 n) override
            {
                const qint64 at = pos(), got = QBuffer::readData(data, n);
                furthest = std::max(furthest, at + got);
                return got;
            }
        } device;
        // The trailing megabyte would show up in furthest if the reader went past the pixels.
        device.setData(bmp + QByteArray(1 << 20, 'x'));
        // Unbuffered stops QIODevice reading ahead into its own buffer, which would raise furthest
        // without the decoder asking.
        QVERIFY(device.open(QIODevice::ReadOnly | QIODevice::Unbuffered));
        // The result is the top-left corner the size of keep, cut to the picture. For 37 × 11 with
        // keep 20 × 5 it is 20 × 5.
        QCOMPARE(decodePlainBmp(device, keep), img.copy(QRect(QPoint(0, 0), picture.boundedTo(keep))));
        // Stretching the sample gives what stretching the whole picture gives.
        QImage stretched(sampled, QImage::Format_RGB32);
        // The reference is a stretch of the whole decoded picture to the sample's size.
        blit(stretched, stretched.rect(), img, img.rect());
        QCOMPARE(decodePlainBmpSampled(device, sampled), stretched);
        QVERIFY2(device.furthest <= bmp.size(), "read past the pixels the header places");
    }

    void fittedPicturesAreDecodedNoLargerThanNeeded_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QByteArray>("format");
        // Row expectations: the 40 × 40 PNG fits 64 × 64 whole; the 100 × 100 PNG and the JPEG
        // come back at 64 × 64; the plain BMP comes back at the slot's 32 × 32. The indexed 100 ×
        // 100 (40,000 bytes at 4 a pixel) stays under 256 × 256 × 4, while 600 × 600 and the
        // 16-bit 300 × 300 do not.
        QTest::addColumn<QSize>("decoded"); // invalid: refused
        const QImage photo = numbered(100, 100);
        QTest::newRow("small PNG, whole") << encoded(numbered(40, 40), "PNG") << QByteArray("png") << QSize(40, 40);
        QTest::newRow("PNG, shrunk while decoding") << encoded(photo, "PNG") << QByteArray("png") << QSize(64, 64);
        QTest::newRow("JPEG, shrunk while decoding") << encoded(numbered(200, 200), "JPEG") << QByteArray() << QSize(64, 64);
        QTest::newRow("plain BMP, the stretch's pixels") << encoded(photo, "BMP") << QByteArray() << QSize(32, 32);
        QTest::newRow("8-bit BMP, whole up to 256 x 256")
            << encoded(photo.convertToFormat(QImage::Format_Indexed8), "BMP") << QByteArray() << QSize(100, 100);
        QTest::newRow("8-bit BMP past that, refused")
            << encoded(numbered(600, 600).convertToFormat(QImage::Format_Indexed8), "BMP") << QByteArray() << QSize();
        QTest::newRow("16-bit PNG past that, refused")
            << encoded(numbered(300, 300).convertToFormat(QImage::Format_RGBA64), "PNG") << QByteArray("png") << QSize();
    }
    void fittedPicturesAreDecodedNoLargerThanNeeded()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QByteArray, format);
        QFETCH(QSize, decoded);
        QTemporaryDir dir;
        const QString path = written(dir, "p", bytes);
        QVERIFY(!path.isEmpty());
        // As a user icon slot reads: whole up to 64 x 64, twice the slot.
        const QImage img = picturefile::decodeFitted(path, format, QSize(32, 32), 64 * 64 * 4, 256 * 256 * 4);
        // A refused picture is a null QImage, whose size is 0 × 0.
        QCOMPARE(img.size(), decoded.isValid() ? decoded : QSize(0, 0));
    }

    void pngChunkLengthsAreCheckedBeforeDecoding_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QByteArray>("format");
        QTest::addColumn<bool>("reads");
        QImage withText = numbered(5, 4);
        withText.setText(QStringLiteral("Comment"), QStringLiteral("a text chunk"));
        const QByteArray good = encoded(withText, "PNG");
        QTest::newRow("PNG with a text chunk") << good << QByteArray("png") << true;
        // The same bomb wrapped in an icon, with the format judged from the content.
        QTest::newRow("text chunk of 2 GB in an icon") << icoHolding(pngWithTextBomb()) << QByteArray() << false;
        QTest::newRow("text chunk of 2 GB") << pngWithTextBomb() << QByteArray("png") << false;
        // Cutting 6 bytes leaves the 12-byte final chunk incomplete, so its CRC is never reached
        // whole.
        QTest::newRow("last chunk cut short") << good.left(good.size() - 6) << QByteArray("png") << false;
        QTest::newRow("PNG in an icon") << icoHolding(good) << QByteArray() << true;
    }
    void pngChunkLengthsAreCheckedBeforeDecoding()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QByteArray, format);
        QFETCH(bool, reads);
        QTemporaryDir dir;
        const QString path = written(dir, "p", bytes);
        QVERIFY(!path.isEmpty());
        const qint64 before = peakKilobytes();
        const QImage img = picturefile::decode(path, format);
        QCOMPARE(!img.isNull(), reads);
        if (reads)
            QCOMPARE(img, numbered(5, 4));
        // Growth past the earlier peak must stay under 100 MB. A 2 GB text buffer would far exceed
        // that.
        QVERIFY2(peakKilobytes() - before < 100 * 1024, "the decoder was handed a length it allocated");
    }

    // Headers whose sides and depth multiply past 64 bits, with a row or two
    // of bytes after them: refused, without arithmetic that overflows (the
    // sanitized run of this test reports any).
    void headersBeyondAnyFileAreRefused_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QByteArray>("format");
        const auto header = [](quint32 headerSize, qint32 width, qint32 height, quint16 bpp, quint32 compression) {
            QByteArray b("BM");
            QDataStream out(&b, QIODevice::WriteOnly | QIODevice::Append);
            out.setByteOrder(QDataStream::LittleEndian);
            // File header, then info header: size 0, reserved 0, pixel offset 14 + headerSize,
            // header size, sides, 1 plane, depth and compression, all little-endian.
            out << quint32(0) << quint32(0) << quint32(14 + headerSize) << headerSize << width << height
                << quint16(1) << bpp << compression;
            // The header is padded to its declared size and followed by 64 bytes of pixels. With a
            // 40-byte header, 34 bytes are written first, so 14 + 40 − 34 + 64 = 84 are appended,
            // 118 in all.
            b.append(QByteArray(14 + headerSize - b.size() + 64, '\x55'));
            return b;
        };
        const auto png = [](quint32 side, char depth, char colour) {
            const QByteArray ihdr = be32(side) + be32(side) + QByteArray(1, depth) + QByteArray(1, colour)
                                  + QByteArray(3, '\0');
            // Only IHDR varies. The IDAT and IEND are the same fixed chunks every time.
            return QByteArray("\x89PNG\r\n\x1a\n", 8) + pngChunk("IHDR", ihdr, 13)
                 + pngChunk("IDAT", QByteArray("\x78\x9c\x63\x00\x00\x00\x01\x00\x01", 9), 9)
                 + pngChunk("IEND", QByteArray(), 0);
        };
        // At 2^31 − 1 a side, the pixel count alone is about 2^62, and 8 bytes a pixel takes the
        // byte count past 64 bits.
        QTest::newRow("PNG widest and tallest, 16-bit") << png(0x7FFFFFFF, 16, 6) << QByteArray("png");
        QTest::newRow("PNG widest and tallest, 8-bit") << png(0x7FFFFFFF, 8, 2) << QByteArray("png");
        // 2^31 × 2^31 × 65535 bits is about 2^78.
        QTest::newRow("widest, deepest, tallest") << header(40, 0x7FFFFFFF, 0x7FFFFFFF, 0xFFFF, 0) << QByteArray();
        // A height of 0x80000000 is the most negative 32-bit value, whose negation does not fit in
        // 32 bits.
        QTest::newRow("tallest top-down") << header(40, 0x7FFFFFFF, qint32(0x80000000), 0xFFFF, 0) << QByteArray();
        // 2^30 × 2^30 × 2^15 bits is 2^75, behind a 124-byte header.
        QTest::newRow("v5 header, bit fields") << header(124, 0x40000000, 0x40000000, 0x8000, 3) << QByteArray();
        QTest::newRow("found by fuzzing, PNG") << QByteArray::fromHex(
            "89504e470d0a1a0a0000000d49454e44497c7c7c7c7c7c7c7c7c7c7c7c7c7c7c7c7c7c7c"
            "7c7c7c7c7c7c7c7c7c7c7c7c7c7c7c7c7c7c7c7c7c7c7c7c7c7c7c7c7c7c7c7c7c7c7c7c"
            "454e4449480000001149089bf80f004900ffff") << QByteArray("png");
        QTest::newRow("found by fuzzing, BMP") << QByteArray::fromHex(
            "424d4600000000000000895051470d0a1a0a0000000d4948445200000002000054789c63"
            "f8ff9f0104feff360000082800000002000000feffffff01002000000000070013f603fd"
            "e945610010000000130b0000130b000062dc49a23b0000001049444154789c63f8ff9f01"
            "04feff070013f603000000fde9") << QByteArray();
    }
    void headersBeyondAnyFileAreRefused()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QByteArray, format);
        QTemporaryDir dir;
        const QString path = written(dir, "p", bytes);
        QVERIFY(!path.isEmpty());
        QVERIFY(picturefile::decode(path, format).isNull());
        // Both entry points must refuse, with or without a target size.
        QVERIFY(picturefile::decodeFitted(path, format, QSize(32, 32), 64 * 64 * 4, 256 * 256 * 4).isNull());
    }

    void topDownBmpIsReadAtItsSize_data()
    {
        QTest::addColumn<QImage>("picture");
        QTest::addColumn<QSize>("keep");
        const QImage colours = numbered(37, 11);
        QImage mono = colours.convertToFormat(QImage::Format_Mono);
        QImage indexed = colours.convertToFormat(QImage::Format_Indexed8);
        QTest::newRow("24 bits") << colours << QSize(100, 100);
        QTest::newRow("24 bits, top-left kept") << colours << QSize(20, 5);
        QTest::newRow("8 bits") << indexed << QSize(100, 100);
        QTest::newRow("8 bits, top-left kept") << indexed << QSize(20, 5);
        QTest::newRow("1 bit") << mono << QSize(100, 100);
    }
    void topDownBmpIsReadAtItsSize()
    {
        QFETCH(QImage, picture);
        QFETCH(QSize, keep);
        const QByteArray bmp = encoded(picture, "BMP");
        // This first checks that Qt reads the bottom-up original correctly, so a later mismatch
        // lies in the top-down path.
        QCOMPARE(QImage::fromData(bmp, "BMP").convertToFormat(QImage::Format_RGB32),
                 picture.convertToFormat(QImage::Format_RGB32));
        QTemporaryDir dir;
        const QString path = written(dir, "top-down.bmp", topDownBmp(bmp));
        QVERIFY(!path.isEmpty());
        const QImage expected = picture.convertToFormat(QImage::Format_RGB32);
        // keep crops to the top-left corner, as the plain reader does, here for 1, 8 and 24 bits
        // read from a path.
        QCOMPARE(picturefile::decode(path, QByteArray(), keep),
                 expected.copy(QRect(QPoint(0, 0), expected.size().boundedTo(keep))));
    }

    void picturesCutShortShowNoStrayColours_data()
    {
        QTest::addColumn<QString>("format"); // as ImageMagick names it
        QTest::addColumn<int>("cut"); // bytes left out at the end
        // The two BMP rows share a format. The test body tells them apart by the "8 bits" and
        // "RLE" in the data tag.
        QTest::newRow("BMP 24 bits") << "BMP3:" << 3000;
        QTest::newRow("BMP 8 bits") << "BMP3:" << 3000;
        QTest::newRow("BMP 8 bits RLE") << "BMP3:" << 100;
        QTest::newRow("GIF") << "GIF:" << 60;
    }
    void picturesCutShortShowNoStrayColours()
    {
        QFETCH(QString, format);
        QFETCH(int, cut);
        if (QStandardPaths::findExecutable(QStringLiteral("convert")).isEmpty())
            QSKIP("convert is not installed; make deps installs it");
        QTemporaryDir dir;
        // One colour with a few dots, so that the encoders have something to do.
        const QRgb colour = qRgb(40, 120, 200);
        QImage src(200, 150, QImage::Format_RGB32);
        src.fill(colour);
        // Dots on the diagonal every 7 pixels.
        for (int i = 0; i < 150; i += 7)
            src.setPixel(i, i, qRgb(255, 255, 255));
        QVERIFY(src.save(dir.filePath("src.png")));
        QStringList args{dir.filePath("src.png")};
        const QString row = QString::fromLatin1(QTest::currentDataTag());
        if (row.contains("8 bits"))
            args << "-type" << "Palette";
        if (row.contains("RLE"))
            args << "-compress" << "RLE";
        else if (row.startsWith("BMP"))
            args << "-compress" << "None";
        args << format + dir.filePath("whole");
        QCOMPARE(QProcess::execute(QStringLiteral("convert"), args), 0);
        QFile whole(dir.filePath("whole"));
        QVERIFY(whole.open(QIODevice::ReadOnly));
        const QByteArray bytes = whole.readAll();
        // The cut must leave some bytes behind.
        QVERIFY(bytes.size() > cut);
        const QString shortened = written(dir, "cut", bytes.left(bytes.size() - cut));
        QVERIFY(!shortened.isEmpty());
        // The uncut file must decode exactly to src, so any difference after the cut comes from
        // the cut.
        QCOMPARE(picturefile::decode(whole.fileName()), src);
        // A picture that ends early is refused, or what is missing is white.
        const QImage img = picturefile::decode(shortened);
        // A null image is one of the two outcomes accepted.
        if (img.isNull())
            return;
        QCOMPARE(img.size(), src.size());
        for (int y = 0; y < img.height(); ++y) {
            const auto *line = reinterpret_cast<const QRgb *>(img.constScanLine(y));
            for (int x = 0; x < img.width(); ++x) {
                // Every pixel is either the source's own colour or white.
                if (line[x] != src.pixel(x, y) && line[x] != qRgb(255, 255, 255))
                    QFAIL(qPrintable(QStringLiteral("stray colour %1 at (%2, %3)").arg(line[x], 0, 16).arg(x).arg(y)));
            }
        }
    }

    void fifoIsNoPicture_data()
    {
        QTest::addColumn<QByteArray>("format");
        QTest::newRow("judged by content") << QByteArray();
        QTest::newRow("PNG") << QByteArray("png");
    }
    void fifoIsNoPicture()
    {
        QFETCH(QByteArray, format);
        QTemporaryDir dir;
        // The path ends in .bmp, yet decode must still return a null image.
        Fifo fifo(dir.filePath("pipe.bmp"));
        QElapsedTimer t;
        t.start();
        QVERIFY(picturefile::decode(fifo.path, format).isNull());
        // Under a second, whether the format is given or judged from the content.
        QVERIFY2(t.elapsed() < 1000, "the reader waited for a writer");
    }

    void overlaysNeverReachTheImage()
    {
        Picture p(64, 64);
        const QImage before = p.Image();
        Overlay frame;
        frame.rect = QRect(0, 0, 32, 32);
        frame.borderColor = 0x0000FF;
        frame.borderWidth = 3;
        frame.filled = true;
        frame.fillColor = 0x8080FF;
        frame.mode = Overlay::Mode::MaskPen;
        // compose returns a separate image built from the picture, the overlays and the area to
        // draw.
        const QImage shown = PictureView::compose(p.Image(), {&frame}, p.Image().rect());
        // The picture's own image must be unchanged after composing.
        QCOMPARE(p.Image(), before);
        // Mask pen: white under a 0x8080FF fill shows the fill; the border is red.
        QCOMPARE(shown.pixel(16, 16), qRgb(0xFF, 0x80, 0x80));
        // (1, 1) lies within the 3-pixel border. 0x0000FF is red in this colour order.
        QCOMPARE(shown.pixel(1, 1), qRgb(0xFF, 0, 0));
        // (40, 40) is outside the 32 × 32 overlay, so the white picture shows.
        QCOMPARE(shown.pixel(40, 40), qRgb(255, 255, 255));
    }
};

QTEST_MAIN(TestPicture)
#include "test_picture.moc"
