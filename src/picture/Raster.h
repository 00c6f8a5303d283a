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

// Writes the transform of src's rectangle (which must lie inside src) into
// dst with its top-left at `at`, clipped to dst. A turn needs a square
// rectangle. dst and src must not share pixels.
void transformInto(QImage &dst, QPoint at, const QImage &src, QRect srcRect, Transform kind);

// Repeats tile over area of dst, the first tile at area's top-left, clipped
// to dst.
void tileInto(QImage &dst, QRect area, const QImage &tile);

// img as opaque RGB32; pixels that are not fully opaque are composited over
// the background, so a translucent picture from another program keeps the
// look it had there instead of showing whatever its colour channels held.
QImage opaqueOver(const QImage &img, QRgb background);

} // namespace raster
