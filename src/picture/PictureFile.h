#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

// Reading picture files the user or the installation supplies: bounded, so a
// damaged or hostile header is refused instead of exhausting memory, and
// flattened onto white, since the map has no transparency.
namespace picturefile {

// More pixels than this are refused before decoding (128 MB as RGB32).
constexpr qint64 kMaxPixels = qint64(32) * 1024 * 1024;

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
