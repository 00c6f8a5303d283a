// Pixel-art helpers: every shape lands on whole pixels with hard edges, no
// blending, so a palette colour stays exactly that colour.
#pragma once

#include <QImage>
#include <QPoint>
#include <QString>
#include <vector>

namespace sheetgen {

class Canvas {
public:
  explicit Canvas(QRgb background, int w = 32, int h = 32);
  QImage image() const { return img_; }

  void px(int x, int y, QRgb c);
  void rect(int x, int y, int w, int h, QRgb c);
  void frame(int x, int y, int w, int h, QRgb c, int t = 1);
  // filled rectangle with a one-pixel outline
  void box(int x, int y, int w, int h, QRgb fill, QRgb outline);
  void line(int x0, int y0, int x1, int y1, QRgb c, int t = 1);
  // circle about a pixel-corner or pixel-centre point (cx, cy may be .5)
  void disc(double cx, double cy, double r, QRgb c);
  void ring(double cx, double cy, double r, double t, QRgb c);
  // polygon in pixel corner coordinates; outline drawn inside its edge
  void poly(const std::vector<QPointF> &pts, QRgb fill);
  void polyOutlined(const std::vector<QPointF> &pts, QRgb fill, QRgb outline);
  // text without antialiasing, centred in the box
  void text(const QString &s, int x, int y, int w, int h, QRgb c, int pixelSize,
            bool bold = false, const char *family = "IPAGothic");
  // one pixel of `outline` around every pixel that is not `bg`, on `bg` only
  void outlineAround(QRgb bg, QRgb outline);
  // replace colour a by b within a rectangle
  void recolour(QRgb a, QRgb b, int x = 0, int y = 0, int w = 32, int h = 32);
  void copyFrom(const QImage &src, int dx, int dy, QRgb transparent);
  QRgb at(int x, int y) const;

private:
  QImage img_;
};

} // namespace sheetgen
