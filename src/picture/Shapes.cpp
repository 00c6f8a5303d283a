#include "picture/Shapes.h"

#include "picture/Picture.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>
#include <vector>

namespace raster {

namespace {

void fillSpan(QImage &img, int y, int x0, int x1, QRgb colour)
{
    if (y < 0 || y >= img.height())
        return;
    x0 = std::max(x0, 0);
    x1 = std::min(x1, img.width() - 1);
    if (x0 > x1)
        return;
    auto *line = reinterpret_cast<QRgb *>(img.scanLine(y));
    std::fill(line + x0, line + x1 + 1, colour);
}

// Bresenham through both end points, so boxes drawn from four lines close.
void thinLine(QImage &img, QPoint p0, QPoint p1, QRgb colour)
{
    int x = p0.x(), y = p0.y();
    const int dx = std::abs(p1.x() - x), sx = x < p1.x() ? 1 : -1;
    const int dy = -std::abs(p1.y() - y), sy = y < p1.y() ? 1 : -1;
    int err = dx + dy;
    const int w = img.width(), h = img.height();
    for (;;) {
        if (x >= 0 && y >= 0 && x < w && y < h)
            reinterpret_cast<QRgb *>(img.scanLine(y))[x] = colour;
        if (x == p1.x() && y == p1.y())
            break;
        const int e2 = 2 * err;
        if (e2 >= dy) { err += dy; x += sx; }
        if (e2 <= dx) { err += dx; y += sy; }
    }
}

// Where the geometry of a pen of this width sits relative to pixel centres.
double penShift(int width) { return width % 2 == 0 ? 0.5 : 0.0; }

// Narrows [lo, hi] to the x for which c * x + d lies within [low, high].
void constrain(double c, double d, double low, double high, double &lo, double &hi)
{
    if (std::abs(c) < 1e-12) {
        if (d < low || d > high)
            hi = -std::numeric_limits<double>::infinity();
        return;
    }
    double a = (low - d) / c, b = (high - d) / c;
    if (a > b)
        std::swap(a, b);
    lo = std::max(lo, a);
    hi = std::min(hi, b);
}

// Every pixel whose centre lies within r of the segment: per row, the
// segment's two end discs and the strip between them each cut one interval,
// and as the whole shape is convex their union is one interval too.
void wideLine(QImage &img, double x0, double y0, double x1, double y1, double r, QRgb colour)
{
    const double inf = std::numeric_limits<double>::infinity();
    const int first = std::max(0, int(std::ceil(std::min(y0, y1) - r)));
    const int last = std::min(img.height() - 1, int(std::floor(std::max(y0, y1) + r)));
    const double dx = x1 - x0, dy = y1 - y0, len = std::hypot(dx, dy);
    const double ux = len > 0 ? dx / len : 0, uy = len > 0 ? dy / len : 0;
    for (int y = first; y <= last; ++y) {
        double lo = inf, hi = -inf;
        for (const auto &[px, py] : {std::pair{x0, y0}, std::pair{x1, y1}}) {
            const double q = r * r - (y - py) * (y - py);
            if (q >= 0) {
                const double h = std::sqrt(q);
                lo = std::min(lo, px - h);
                hi = std::max(hi, px + h);
            }
        }
        if (len > 0) {
            double a = -inf, b = inf;
            constrain(ux, (y - y0) * uy - x0 * ux, 0, len, a, b);   // along the segment
            constrain(-uy, (y - y0) * ux + x0 * uy, -r, r, a, b);   // across it
            if (a <= b) {
                lo = std::min(lo, a);
                hi = std::max(hi, b);
            }
        }
        if (lo <= hi)
            fillSpan(img, y, int(std::ceil(lo)), int(std::floor(hi)), colour);
    }
}

// Collects horizontal spans row by row and fills each run of touching spans
// once, so a wide pen built from many overlapping discs writes each pixel
// about once. Two runs per row: the left and right arcs of an ellipse reach
// the same rows in turn.
class SpanSink {
public:
    SpanSink(QImage &img, QRgb colour)
        : img_(img), colour_(colour), open_(2 * std::size_t(std::max(img.height(), 0)), Span{1, 0})
    {}
    ~SpanSink()
    {
        for (std::size_t i = 0; i < open_.size(); ++i)
            flush(i);
    }

    void add(int side, int y, int x0, int x1)
    {
        if (y < 0 || y >= img_.height())
            return;
        x0 = std::max(x0, 0);
        x1 = std::min(x1, img_.width() - 1);
        if (x0 > x1)
            return;
        const std::size_t i = 2 * std::size_t(y) + std::size_t(side);
        Span &s = open_[i];
        if (s.x0 <= s.x1 && x0 <= s.x1 + 1 && x1 >= s.x0 - 1) {
            s.x0 = std::min(s.x0, x0);
            s.x1 = std::max(s.x1, x1);
            return;
        }
        flush(i);
        s = Span{x0, x1};
    }

private:
    struct Span { int x0, x1; };

    void flush(std::size_t i)
    {
        const Span s = open_[i];
        if (s.x0 <= s.x1) {
            auto *line = reinterpret_cast<QRgb *>(img_.scanLine(int(i / 2)));
            std::fill(line + s.x0, line + s.x1 + 1, colour_);
        }
        open_[i] = Span{1, 0};
    }

    QImage &img_;
    QRgb colour_;
    std::vector<Span> open_;
};

// A wide pen along the ellipse with radii rx, ry through the centres of the
// box's outermost pixels: the union of pen discs along the curve. Only one
// quarter is computed; the others are its mirror images, pixel for pixel.
void wideEllipse(QImage &img, QRect box, int width, QRgb colour)
{
    const double s = penShift(width), r = width / 2.0;
    const double rx = (box.width() - 1) / 2.0, ry = (box.height() - 1) / 2.0;
    // Twice the (shifted) centre, so mirroring a pixel stays in integers.
    const std::int64_t c2x = std::int64_t(box.left()) + box.right() - (s > 0 ? 1 : 0);
    const std::int64_t c2y = std::int64_t(box.top()) + box.bottom() - (s > 0 ? 1 : 0);
    const double cx = c2x / 2.0, cy = c2y / 2.0;
    // Discs this far apart leave scallops at most a twentieth of a pixel
    // deep between them along the band's edges.
    const double depth = 0.05;
    const double spacing = std::max(0.5, 2 * std::sqrt(r * r - (r - depth) * (r - depth)));
    const int steps = std::max(1, int(std::ceil(std::numbers::pi / 2 * std::max(rx, ry) / spacing)));
    const std::int64_t rows = img.height();
    const auto onImage = [rows](std::int64_t y) { return y >= 0 && y < rows; };
    // Far-off columns are cut to just beside the image, which the sink clips.
    const auto column = [](std::int64_t x) {
        return int(std::clamp<std::int64_t>(x, -1, std::numeric_limits<int>::max() / 2));
    };
    SpanSink sink(img, colour);
    for (int k = 0; k <= steps; ++k) {
        const double t = std::numbers::pi / 2 * k / steps;
        const double px = cx + rx * std::cos(t), py = cy + ry * std::sin(t);
        const int yFirst = int(std::ceil(py - r)), yLast = int(std::floor(py + r));
        for (int y = yFirst; y <= yLast; ++y) {
            const std::int64_t mirrored = c2y - y;
            if (!onImage(y) && !onImage(mirrored))
                continue;
            const double q = r * r - (y - py) * (y - py);
            if (q < 0)
                continue;
            const double h = std::sqrt(q);
            const std::int64_t x0 = std::int64_t(std::ceil(px - h)), x1 = std::int64_t(std::floor(px + h));
            if (x0 > x1)
                continue;
            for (const std::int64_t row : {std::int64_t(y), mirrored}) {
                if (!onImage(row))
                    continue;
                sink.add(1, int(row), column(x0), column(x1));
                sink.add(0, int(row), column(c2x - x1), column(c2x - x0));
            }
        }
    }
}

// The thin ellipse inscribed in box, row by row from the middle outwards.
// A pixel belongs to the ellipse's inside when its centre lies within the
// ellipse that touches the box's outer edges; the middle rows are widened to
// the box's sides and every row keeps at least its middle pixel, so even very
// flat or narrow boxes are touched on all four sides. The outline is the part
// of the inside that borders on the outside.
void thinEllipse(QImage &img, QRect box, const QRgb *outline, const QRgb *interior)
{
    const std::int64_t W = box.width(), H = box.height();
    const int ox = W % 2 == 0 ? 1 : 0, oy = H % 2 == 0 ? 1 : 0;
    const int jmax = int((W - 1 - ox) / 2), imax = int((H - 1 - oy) / 2);
    // Columns and rows counted from the middle: j = 0 is the middle column
    // (or the pair of middle columns when the width is even).
    const int xl = box.left() + int((W - 1) / 2), xr = box.left() + int(W / 2);
    const int yt = box.top() + int((H - 1) / 2), yb = box.top() + int(H / 2);

    const auto halfWidth = [&](int i) {
        if (i > imax)
            return -1;
        if (i == 0)
            return jmax;
        // Largest j with (2j + ox)^2 H^2 + (2i + oy)^2 W^2 <= W^2 H^2, exact
        // in 64 bits for any box up to 65535 pixels each way; a box beyond
        // that, far larger than any picture, is measured in long double.
        const bool exact = W <= 65535 && H <= 65535;
        const std::uint64_t dy2 = std::uint64_t(2 * i + oy);
        const std::uint64_t whole = std::uint64_t(W * H) * std::uint64_t(W * H);
        const std::uint64_t used = dy2 * dy2 * std::uint64_t(W) * std::uint64_t(W);
        const long double wholeL = (long double)(W) * W * H * H;
        const long double usedL = (long double)(dy2) * dy2 * W * W;
        int j = -1;
        if (exact ? used <= whole : usedL <= wholeL) {
            const std::uint64_t rest = exact ? whole - used : 0;
            const long double restL = wholeL - usedL;
            j = int((std::sqrt(double(restL)) / double(H) - ox) / 2);
            const auto fits = [&](int jj) {
                const std::uint64_t dx2 = 2 * std::uint64_t(jj) + std::uint64_t(ox);
                if (exact)
                    return dx2 * dx2 * std::uint64_t(H) * std::uint64_t(H) <= rest;
                return (long double)(dx2) * dx2 * H * H <= restL;
            };
            j = std::clamp(j, -1, jmax);
            while (j < jmax && fits(j + 1))
                ++j;
            while (j >= 0 && !fits(j))
                --j;
        }
        return std::max(j, 0);
    };

    int hj = halfWidth(0);
    for (int i = 0; i <= imax; ++i) {
        const int next = halfWidth(i + 1);
        const int lo = std::min(hj, next + 1);
        for (const int y : {yt - i, yb + i}) {
            if (y < 0 || y >= img.height())
                continue;
            if (interior && lo > 0)
                fillSpan(img, y, xl - (lo - 1), xr + (lo - 1), *interior);
            if (outline) {
                fillSpan(img, y, xl - hj, xl - lo, *outline);
                fillSpan(img, y, xr + lo, xr + hj, *outline);
            }
        }
        hj = next;
    }
}

void ellipse(QImage &img, QRect box, int width, const QRgb *outline, const QRgb *interior)
{
    if (box.isEmpty())
        return;
    if (width <= 1) {
        thinEllipse(img, box, outline, interior);
        return;
    }
    if (interior)
        thinEllipse(img, box, nullptr, interior);
    wideEllipse(img, box, width, *outline);
}

} // namespace

void drawLine(QImage &img, QPoint p0, QPoint p1, int width, QRgb colour)
{
    if (width <= 1) {
        // Always from the upper (then left) end, so a line is the same
        // pixels whichever way it was dragged.
        if (p1.y() < p0.y() || (p1.y() == p0.y() && p1.x() < p0.x()))
            std::swap(p0, p1);
        thinLine(img, p0, p1, colour);
        return;
    }
    const double s = penShift(width);
    wideLine(img, p0.x() - s, p0.y() - s, p1.x() - s, p1.y() - s, width / 2.0, colour);
}

void drawRectangle(QImage &img, QRect box, int width, QRgb colour)
{
    const QRect r = box;
    if (r.isEmpty())
        return;
    width = std::max(width, 1);
    const int a = width / 2, b = width - a - 1;
    fillRect(img, QRect(QPoint(r.left() - a, r.top() - a), QPoint(r.right() + b, r.top() + b)), colour);
    fillRect(img, QRect(QPoint(r.left() - a, r.bottom() - a), QPoint(r.right() + b, r.bottom() + b)), colour);
    fillRect(img, QRect(QPoint(r.left() - a, r.top() - a), QPoint(r.left() + b, r.bottom() + b)), colour);
    fillRect(img, QRect(QPoint(r.right() - a, r.top() - a), QPoint(r.right() + b, r.bottom() + b)), colour);
}

void fillRectangle(QImage &img, QRect box, int width, QRgb outline, QRgb interior)
{
    if (box.isEmpty())
        return;
    fillRect(img, box, interior);
    drawRectangle(img, box, width, outline);
}

void drawEllipse(QImage &img, QRect box, int width, QRgb colour)
{
    ellipse(img, box, width, &colour, nullptr);
}

void fillEllipse(QImage &img, QRect box, int width, QRgb outline, QRgb interior)
{
    ellipse(img, box, width, &outline, &interior);
}

} // namespace raster
