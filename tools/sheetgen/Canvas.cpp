/*
 * Draws hard-edged pixel art on an RGB32 image filled with one background colour. Nearly every
 * primitive writes through px, which drops pixels outside the image, so a shape may hang off the
 * edge and only its visible part lands. Discs, rings and polygons test each pixel's centre (x +
 * 0.5, y + 0.5) against the exact shape, and text is thresholded from a scratch render, so no
 * blended colour ever appears. outlineAround and copyFrom work on whatever earlier calls have
 * drawn, so the order of calls decides what gets outlined or covered.
 */
#include "Canvas.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace sheetgen {

Canvas::Canvas(QRgb background, int w, int h) : img_(w, h, QImage::Format_RGB32) {
  img_.fill(background);
}

QRgb Canvas::at(int x, int y) const { return img_.pixel(x, y); }

// Clips to the image, so callers may pass any coordinates; a pixel outside is silently skipped.
void Canvas::px(int x, int y, QRgb c) {
  if (x >= 0 && y >= 0 && x < img_.width() && y < img_.height()) img_.setPixel(x, y, c);
}

// A zero or negative w or h draws nothing.
void Canvas::rect(int x, int y, int w, int h, QRgb c) {
  for (int j = y; j < y + h; ++j)
    for (int i = x; i < x + w; ++i) px(i, j, c);
}

// Four strips t thick; the corners are painted twice in the same colour. For example frame(0, 0,
// 4, 4, c) colours the 12 border pixels of a 4 x 4 square.
void Canvas::frame(int x, int y, int w, int h, QRgb c, int t) {
  rect(x, y, w, t, c);
  rect(x, y + h - t, w, t, c);
  rect(x, y, t, h, c);
  rect(x + w - t, y, t, h, c);
}

void Canvas::box(int x, int y, int w, int h, QRgb fill, QRgb outline) {
  rect(x, y, w, h, fill);
  frame(x, y, w, h, outline);
}

// Integer Bresenham walk with dy kept negative; each step stamps a t x t square. For t = 3 the
// offset is 1, so the square is centred on the point; for t = 2 it is 0, so a thick line grows
// right and down.
void Canvas::line(int x0, int y0, int x1, int y1, QRgb c, int t) {
  const int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
  const int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
  int err = dx + dy;
  for (;;) {
    rect(x0 - (t - 1) / 2, y0 - (t - 1) / 2, t, t, c);
    if (x0 == x1 && y0 == y1) break;
    const int e2 = 2 * err;
    // When both tests pass the point steps diagonally; one test alone steps along that axis only.
    if (e2 >= dy) { err += dy; x0 += sx; }
    if (e2 <= dx) { err += dx; y0 += sy; }
  }
}

// An integer centre sits on a pixel corner and gives an even-width disc; a .5 centre sits on a
// pixel centre. Every call scans the whole image.
void Canvas::disc(double cx, double cy, double r, QRgb c) {
  for (int y = 0; y < img_.height(); ++y)
    for (int x = 0; x < img_.width(); ++x)
      if (std::hypot(x + 0.5 - cx, y + 0.5 - cy) <= r) px(x, y, c);
}

void Canvas::ring(double cx, double cy, double r, double t, QRgb c) {
  for (int y = 0; y < img_.height(); ++y)
    for (int x = 0; x < img_.width(); ++x) {
      const double d = std::hypot(x + 0.5 - cx, y + 0.5 - cy);
      // Keeps r - t < d <= r, so the ring is t thick measured inward from radius r.
      if (d <= r && d > r - t) px(x, y, c);
    }
}

void Canvas::poly(const std::vector<QPointF> &pts, QRgb fill) {
  // even-odd test at pixel centres: exact and free of antialiasing
  QPainterPath path;
  // pts must hold at least one point, since pts[0] is read.
  path.moveTo(pts[0]);
  for (size_t i = 1; i < pts.size(); ++i) path.lineTo(pts[i]);
  path.closeSubpath();
  for (int y = 0; y < img_.height(); ++y)
    for (int x = 0; x < img_.width(); ++x)
      if (path.contains(QPointF(x + 0.5, y + 0.5))) px(x, y, fill);
}

void Canvas::polyOutlined(const std::vector<QPointF> &pts, QRgb fill, QRgb outline) {
  QPainterPath path;
  path.moveTo(pts[0]);
  for (size_t i = 1; i < pts.size(); ++i) path.lineTo(pts[i]);
  path.closeSubpath();
  // The inside mask is computed before anything is written, so the edge test sees the polygon
  // itself and not colours painted over it.
  std::vector<bool> in(img_.width() * img_.height());
  for (int y = 0; y < img_.height(); ++y)
    for (int x = 0; x < img_.width(); ++x) in[y * img_.width() + x] = path.contains(QPointF(x + 0.5, y + 0.5));
  auto inside = [&](int x, int y) {
    return x >= 0 && y >= 0 && x < img_.width() && y < img_.height() && in[y * img_.width() + x];
  };
  for (int y = 0; y < img_.height(); ++y)
    for (int x = 0; x < img_.width(); ++x)
      if (inside(x, y)) {
        // A pixel is outline when any 4-neighbour is outside the polygon or off the image, so the
        // outline is one pixel wide and lies within the shape.
        const bool edge = !inside(x - 1, y) || !inside(x + 1, y) || !inside(x, y - 1) || !inside(x, y + 1);
        px(x, y, edge ? outline : fill);
      }
}

void Canvas::text(const QString &s, int x, int y, int w, int h, QRgb c, int pixelSize, bool bold,
                  const char *family) {
  // Draw onto a scratch image first, then copy only full-strength pixels:
  // glyphs stay crisp even where a font would still hint in grey.
  QImage scratch(img_.size(), QImage::Format_RGB32);
  scratch.fill(Qt::black);
  {
    QPainter p(&scratch);
    QFont f(family);
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    f.setStyleStrategy(QFont::NoAntialias);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(QRect(x, y, w, h), Qt::AlignCenter, s);
  }
  for (int j = 0; j < img_.height(); ++j)
    for (int i = 0; i < img_.width(); ++i)
      if (qGray(scratch.pixel(i, j)) > 127) px(i, j, c);
}

// Reads a snapshot so outline pixels written in this pass never seed more outline; neighbours
// already in the outline colour are ignored, so an existing outline is not thickened.
void Canvas::outlineAround(QRgb bg, QRgb outline) {
  const QImage src = img_;
  for (int y = 0; y < img_.height(); ++y)
    for (int x = 0; x < img_.width(); ++x) {
      if (src.pixel(x, y) != bg) continue;
      bool touch = false;
      for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
        const int u = x + dx, v = y + dy;
        if (u >= 0 && v >= 0 && u < img_.width() && v < img_.height() && src.pixel(u, v) != bg &&
            src.pixel(u, v) != outline)
          touch = true;
      }
      if (touch) img_.setPixel(x, y, outline);
    }
}

// Only exact matches change.
void Canvas::recolour(QRgb a, QRgb b, int x, int y, int w, int h) {
  for (int j = y; j < y + h; ++j)
    for (int i = x; i < x + w; ++i)
      if (at(i, j) == a) px(i, j, b);
}

// Pixels equal to `transparent` are skipped and the rest are clipped by px.
void Canvas::copyFrom(const QImage &src, int dx, int dy, QRgb transparent) {
  for (int y = 0; y < src.height(); ++y)
    for (int x = 0; x < src.width(); ++x)
      if (src.pixel(x, y) != transparent) px(x + dx, y + dy, src.pixel(x, y));
}

} // namespace sheetgen
