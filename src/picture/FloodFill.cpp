#include "picture/FloodFill.h"

#include <vector>

namespace raster {

int floodFill(QImage &img, QPoint seed, QRgb fill)
{
    if (!img.rect().contains(seed))
        return 0;
    fill |= 0xFF000000u;
    const int w = img.width(), h = img.height();
    const QRgb target = reinterpret_cast<const QRgb *>(img.constScanLine(seed.y()))[seed.x()];
    if (target == fill)
        return 0;

    // Each entry is a pixel known to hold the target colour; its whole run on
    // that row is filled, and every run above and below it that touches the
    // filled run is pushed once.
    std::vector<QPoint> todo{seed};
    int changed = 0;
    auto pushRuns = [&](int y, int from, int to) {
        if (y < 0 || y >= h)
            return;
        const auto *line = reinterpret_cast<const QRgb *>(img.constScanLine(y));
        bool inRun = false;
        for (int x = from; x <= to; ++x) {
            const bool hit = line[x] == target;
            if (hit && !inRun)
                todo.push_back(QPoint(x, y));
            inRun = hit;
        }
    };
    while (!todo.empty()) {
        const QPoint p = todo.back();
        todo.pop_back();
        auto *line = reinterpret_cast<QRgb *>(img.scanLine(p.y()));
        if (line[p.x()] != target)
            continue; // filled through another run meanwhile
        int left = p.x(), right = p.x();
        while (left > 0 && line[left - 1] == target)
            --left;
        while (right < w - 1 && line[right + 1] == target)
            ++right;
        for (int x = left; x <= right; ++x)
            line[x] = fill;
        changed += right - left + 1;
        pushRuns(p.y() - 1, left, right);
        pushRuns(p.y() + 1, left, right);
    }
    return changed;
}

} // namespace raster
