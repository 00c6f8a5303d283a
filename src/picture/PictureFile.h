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

// More pixels than this are refused before decoding (128 MB as RGB32).
constexpr qint64 kMaxPixels = qint64(32) * 1024 * 1024;

// What a decoder may allocate for one picture, in megabytes: the largest
// accepted picture at eight bytes a pixel.
constexpr int kAllocationLimitMB = int(kMaxPixels * 8 / (1024 * 1024));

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
// returned; a null image means the file cannot be read.
QImage decode(const QString &path, const QByteArray &format = QByteArray(),
              QSize keep = QSize(16384, 16384));

// The same, keeping the picture's transparency: the result may have an alpha
// channel, for a caller that gives transparent pixels a meaning of its own.
QImage decodeWithAlpha(const QString &path, const QByteArray &format = QByteArray(),
                       QSize keep = QSize(16384, 16384));

} // namespace picturefile

// The platform's picture loader: a BMP, JPEG, GIF or ICO file, or a null image.
inline QImage LoadPictureFile(const QString &path) { return picturefile::decode(path); }
