#pragma once

#include <QByteArray>
#include <QImage>

// JPEG with full colour resolution (4:4:4). The general image writer always
// halves colour detail, which turns a map's one-pixel coloured lines and
// small coloured lettering dull and fringed; a map is mostly such lines.
// Empty on failure.
QByteArray encodeJpegFullColour(const QImage &image, int quality);
