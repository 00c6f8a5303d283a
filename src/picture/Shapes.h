#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>

#include <algorithm>

// Aliased lines, rectangles and ellipses drawn straight into RGB32 images,
// clipped to the image. The map's range shapes and the icon maker's tools
// both draw with these, so a shape looks the same wherever it is drawn.
//
// Pen widths: a width of 1 (or less) is the thin pen. A wider pen is round:
// every pixel whose centre lies within width / 2 of the geometric shape is
// drawn, which gives round ends and round joins. An even width cannot centre
// on a pixel, so its geometry sits half a pixel up and left of the pixel
// centres: a width-16 pen along row 16 covers rows 8 to 23.
//
// Boxes are taken as they are: an empty box draws nothing. boxOf builds the
// box that two corner pixels span.
namespace raster {

// The box whose opposite corner pixels are a and b, in either order.
inline QRect boxOf(QPoint a, QPoint b)
{
    return QRect(QPoint(std::min(a.x(), b.x()), std::min(a.y(), b.y())),
                 QPoint(std::max(a.x(), b.x()), std::max(a.y(), b.y())));
}

// A line from p0 to p1; the thin pen includes both end pixels.
void drawLine(QImage &img, QPoint p0, QPoint p1, int width, QRgb colour);

// The outline of box, centred on its edge pixels, with
// square corners: the thin pen draws exactly the box's border pixels.
void drawRectangle(QImage &img, QRect box, int width, QRgb colour);
// The same outline over a box filled with interior.
void fillRectangle(QImage &img, QRect box, int width, QRgb outline, QRgb interior);

// The ellipse inscribed in box. The thin pen stays inside
// the box, touches each of its four sides, and is symmetric about both of the
// box's middle lines; a box one pixel wide or high gives a straight line, and
// a 1 × 1 box one pixel. A wider pen is centred on the ellipse through the
// centres of the box's outermost pixels.
void drawEllipse(QImage &img, QRect box, int width, QRgb colour);
// The same outline over the ellipse's inside filled with interior.
void fillEllipse(QImage &img, QRect box, int width, QRgb outline, QRgb interior);

} // namespace raster
