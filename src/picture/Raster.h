#pragma once

#include "picture/Picture.h"

#include <QImage>

// Window-free raster operations on RGB32 images; the editor's cell, range and
// sheet commands are built on these.
namespace raster {

enum class Transform { Turn, MirrorLeftRight, MirrorTopBottom };

// A quarter turn clockwise: the result's pixel (x, y) is the source's
// (y, size - 1 - x). Only square images turn.
QImage turnedClockwise(const QImage &square);
QImage mirroredLeftRight(const QImage &img);
QImage mirroredTopBottom(const QImage &img);
QImage transformed(const QImage &img, Transform kind);

// Draws every pixel of icon that differs from its top-left pixel (the key
// colour) onto dst at the given point, clipped to dst.
void stampKeyed(QImage &dst, QPoint at, const QImage &icon);

// Number of pixels of img that differ from the colour.
int countPixelsNot(const QImage &img, QRgb colour);

} // namespace raster
