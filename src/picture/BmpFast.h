#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QImage>
#include <QSize>

// Decodes the common uncompressed 24- and 32-bit BMP straight into RGB32, far
// quicker than the general reader; anything else (or anything inconsistent)
// gives a null image, and the caller falls back to the general reader.
QImage decodePlainBmp(const QByteArray &data);

// The same from a file, reading only the rows the result needs, as far as the
// header places them: whatever follows the pixel data is never touched.
// `keep` is the top-left corner to return (the whole picture when larger).
QImage decodePlainBmp(QIODevice &device, QSize keep);

// The picture shrunk to `size` by taking, for output pixel (x, y), the source
// pixel (x * width / size.width, y * height / size.height): the pixels a
// nearest-neighbour stretch to that size picks, so stretching the result
// to `size` gives what stretching the whole picture would. Reads only those
// rows.
QImage decodePlainBmpSampled(QIODevice &device, QSize size);
