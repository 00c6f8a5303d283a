#pragma once

#include <QRect>
#include <array>

// Positions of the main window's controls, in pixels of its inner area.
struct MainLayout {
    static constexpr int kMargin = 8;         // Picture3's left edge
    static constexpr int kBandHeight = 65;
    static constexpr int kMinOuterPixels = 267; // 4000 twips at 15 twips a pixel, rounded up

    QRect LabelVVer{0, 0, 0, kBandHeight};
    std::array<QRect, 14> CommandOption{}; // by toolbar slot; empty where no button
    std::array<QRect, 4> Image5{};
    QRect Picture3{8, 128, 209, 32};
    QRect CommandANo{200, 128, 17, 49};
    QRect VScrollImg{200, 177, 17, 0};
    QRect PictureFrm{225, 73, 100, 100};
    QRect verticalBar{0, 73, 17, 100};
    QRect horizontalBar{225, 0, 100, 17};

    MainLayout();
};
