#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <optional>

// The shapes the icon tools draw, one pixel wide and aliased, so that every
// pixel of the icon keeps an exact colour. Clipped to the image.
namespace iconraster {

// Both end pixels included.
void drawLine(QImage &img, QPoint from, QPoint to, QRgb colour);

// The border of the box; with an interior colour, the pixels inside it too.
void drawBox(QImage &img, QRect box, QRgb outline, std::optional<QRgb> interior = {});

// The ellipse inscribed in the box: symmetric, touching all four sides and
// never leaving it. A box one pixel wide or high gives a straight line, a
// 1 x 1 box one pixel.
void drawEllipse(QImage &img, QRect box, QRgb outline, std::optional<QRgb> interior = {});

} // namespace iconraster
