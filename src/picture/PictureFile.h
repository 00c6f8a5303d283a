#pragma once

#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QSize>
#include <QString>

// Reading picture files the user or the installation supplies: bounded, so a
// damaged or hostile header is refused instead of exhausting memory, and
// flattened onto white, since the map has no transparency.
namespace picturefile {

// More pixels than this are refused before decoding by any decoder but the
// plain BMP one, which reads only the rows it keeps (128 MB as RGB32).
constexpr qint64 kMaxPixels = qint64(32) * 1024 * 1024;

// What one decoded picture may occupy. Each reader works out from the
// file's header what its decoder would hold (pixels times the bytes a pixel
// takes in the decoded format) and refuses a picture above this before
// decoding, unless it can be decoded shrunk or only in part. With the copies
// made after decoding, no accepted picture costs much more than twice this.
constexpr qint64 kMaxDecodedBytes = qint64(64) * 1024 * 1024;

// The same as the limit handed to the platform's decoders, in megabytes: a
// backstop for what a header does not tell (an icon's images, for one).
constexpr int kAllocationLimitMB = int(kMaxDecodedBytes / (1024 * 1024));

// Opens the file for reading only when it is a regular file. A FIFO or a
// device is refused without waiting for a writer.
bool openRegularFile(QFile &file, const QString &path);

// Whether the PNG stream that starts at `start` keeps every chunk, by its
// length field, inside [start, end). Decoders trust those lengths and
// allocate them before reading.
bool pngChunksFit(QIODevice &device, qint64 start, qint64 end);

// Decodes the file in the given format (empty: BMP, JPEG, GIF or ICO, judged
// by content, as the platform's picture loader reads them; PNG is read only
// when asked for by name). Only the top-left `keep` of the picture is
// returned; a null image means the file cannot be read, or would cost more
// than kMaxDecodedBytes to decode (a plain BMP and a JPEG decode only the
// part kept, so only that part counts for them).
QImage decode(const QString &path, const QByteArray &format = QByteArray(),
              QSize keep = QSize(16384, 16384));

// The same, keeping the picture's transparency: the result may have an alpha
// channel, for a caller that gives transparent pixels a meaning of its own.
QImage decodeWithAlpha(const QString &path, const QByteArray &format = QByteArray(),
                       QSize keep = QSize(16384, 16384));

// For a caller that stretches the whole picture onto `fit` pixels (an icon):
// a picture whose decoding costs at most `wholeBytes` is read whole, so the
// stretch gives exactly what it always has. A larger one is read shrunk: a
// plain BMP to the pixels the stretch would pick, a JPEG or an 8-bit
// true-colour PNG to twice `fit` while decoding. A larger picture of another
// kind is read whole only when it costs at most `unscaledBytes`, and is
// refused (null) otherwise.
QImage decodeFitted(const QString &path, const QByteArray &format, QSize fit, qint64 wholeBytes,
                    qint64 unscaledBytes, bool keepAlpha = false);

} // namespace picturefile

// The platform's picture loader: a BMP, JPEG, GIF or ICO file, or a null image.
inline QImage LoadPictureFile(const QString &path) { return picturefile::decode(path); }
