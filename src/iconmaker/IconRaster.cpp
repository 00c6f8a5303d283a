#include "iconmaker/IconRaster.h"

#include "picture/Picture.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace iconraster {

void drawLine(QImage &img, QPoint from, QPoint to, QRgb colour)
{
    int x = from.x(), y = from.y();
    const int dx = std::abs(to.x() - x), sx = x < to.x() ? 1 : -1;
    const int dy = -std::abs(to.y() - y), sy = y < to.y() ? 1 : -1;
    int err = dx + dy;
    for (;;) {
        if (img.rect().contains(x, y))
            reinterpret_cast<QRgb *>(img.scanLine(y))[x] = colour;
        if (x == to.x() && y == to.y())
            break;
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y += sy;
        }
    }
}

void drawBox(QImage &img, QRect box, QRgb outline, std::optional<QRgb> interior)
{
    box = box.normalized();
    if (box.isEmpty())
        return;
    if (interior)
        fillRect(img, box.adjusted(1, 1, -1, -1), *interior);
    fillRect(img, QRect(box.left(), box.top(), box.width(), 1), outline);
    fillRect(img, QRect(box.left(), box.bottom(), box.width(), 1), outline);
    fillRect(img, QRect(box.left(), box.top(), 1, box.height()), outline);
    fillRect(img, QRect(box.right(), box.top(), 1, box.height()), outline);
}

void drawEllipse(QImage &img, QRect box, QRgb outline, std::optional<QRgb> interior)
{
    box = box.normalized();
    if (box.isEmpty())
        return;
    const int w = box.width(), h = box.height();
    const double rx = w / 2.0, ry = h / 2.0;
    // Inset of each row's run from both sides of the box: taken from the
    // distance of the row's middle to the centre, so rows mirror each other
    // and each run mirrors itself. Every row keeps at least its middle pixel
    // (two for an even width), so the top and bottom rows touch the box.
    std::vector<int> inset(std::size_t(h) + 2, w); // rows -1 and h: nothing
    for (int j = 0; j < h; ++j) {
        const double dy = (j + 0.5 - ry) / ry;
        const double half = rx * std::sqrt(std::max(0.0, 1.0 - dy * dy));
        inset[std::size_t(j) + 1] = std::clamp(int(std::floor(rx - half + 0.5)), 0, (w - 1) / 2);
    }
    // A pixel of a run is outline when one of its four neighbours is outside
    // the shape: the ends of its run and whatever the runs above and below
    // leave uncovered.
    for (int j = 0; j < h; ++j) {
        const int y = box.top() + j;
        const int in = inset[std::size_t(j) + 1];
        const int cover = std::max({in + 1, inset[std::size_t(j)], inset[std::size_t(j) + 2]});
        const int l = box.left() + in, r = box.right() - in;
        const int il = box.left() + cover, ir = box.right() - cover;
        if (il > ir) {
            fillRect(img, QRect(QPoint(l, y), QPoint(r, y)), outline);
            continue;
        }
        fillRect(img, QRect(QPoint(l, y), QPoint(il - 1, y)), outline);
        fillRect(img, QRect(QPoint(ir + 1, y), QPoint(r, y)), outline);
        if (interior)
            fillRect(img, QRect(QPoint(il, y), QPoint(ir, y)), *interior);
    }
}

} // namespace iconraster
