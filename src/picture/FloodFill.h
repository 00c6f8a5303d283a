#pragma once

#include <QImage>
#include <QPoint>

namespace raster {

// Gives the area of the seed pixel's colour that is reached through left,
// right, up and down neighbours the fill colour, scanline by scanline.
// Returns the number of pixels changed; 0 when the seed lies outside the
// image or already has the fill colour. The image must be Format_RGB32.
int floodFill(QImage &img, QPoint seed, QRgb fill);

} // namespace raster
