#pragma once

#include <QRect>
#include <array>
#include "picture/Rounding.h"

// Positions of the main window's controls, in pixels of its inner area.
struct MainLayout {
    static constexpr int kMargin = 8;         // Picture3's left edge
    static constexpr int kBandHeight = 65;
    static constexpr int kMinOuterPixels = 267; // 4000 twips at 15 twips a pixel, rounded up

    QRect LabelVVer{0, 0, 0, kBandHeight};
    std::array<QRect, 14> CommandOption{};
    std::array<QRect, 4> Image5{};
    QRect Picture3{8, 128, 209, 32};
    QRect CommandANo{200, 128, 17, 49};
    QRect VScrollImg{200, 177, 17, 0};
    QRect PictureFrm{225, 73, 100, 100};
    QRect VScroll1{0, 73, 17, 100};
    QRect HScroll1{225, 0, 100, 17};

    MainLayout()
    {
        // Toolbar buttons lie on the band at the x of their index.
        const int xs[14] = {728, 672, -1, 320, 376, 232, -1, 432, 176, 120, 64, 8, -1, 520};
        for (int i = 0; i < 14; ++i)
            CommandOption[i] = xs[i] < 0 ? QRect() : QRect(xs[i], 16, 48, 48);
        for (int i = 0; i < 4; ++i)
            Image5[i] = QRect(8 + 48 * i, 72, 48, 48);
    }
};
