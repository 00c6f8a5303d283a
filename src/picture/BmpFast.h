#pragma once

#include <QByteArray>
#include <QImage>

// Decodes the common uncompressed 24- and 32-bit BMP straight into RGB32, far
// quicker than the general reader; anything else (or anything inconsistent)
// gives a null image, and the caller falls back to the general reader.
QImage decodePlainBmp(const QByteArray &data);
