#pragma once

// What the benchmarks share: an application for fonts, and a picture whose
// every pixel differs from its neighbours, so nothing is cheaper than a map.
#include <QGuiApplication>
#include <QImage>

namespace bench {

// Fonts need a GUI application, and Picture holds a font.
inline void ensureApplication()
{
    static int argc = 1;
    static char name[] = "bench";
    static char *argv[] = {name, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(argc, argv);
}

inline QImage busyPicture(int w, int h)
{
    QImage img(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y) {
        auto *line = reinterpret_cast<QRgb *>(img.scanLine(y));
        for (int x = 0; x < w; ++x)
            line[x] = 0xFF000000u | quint32(x * 2654435761u ^ y * 40503u);
    }
    return img;
}

} // namespace bench
