#pragma once

#include <QRect>
#include <array>

// Positions of the main window's controls, in pixels of its inner area.
struct MainLayout {
    static constexpr int kMargin = 8;         // the palette frame's left edge
    static constexpr int kBandHeight = 65;
    static constexpr int kMinOuterPixels = 267; // 4000 twips at 15 twips a pixel, rounded up

    QRect versionBand{0, 0, 0, kBandHeight};
    std::array<QRect, 14> toolbarButtons{}; // by toolbar slot; empty where no button
    std::array<QRect, 4> tabs{};
    QRect paletteFrame{8, 128, 209, 32};
    QRect pageButton{200, 128, 17, 49};
    QRect paletteBar{200, 177, 17, 0};
    QRect mapFrame{225, 73, 100, 100};
    QRect verticalBar{0, 73, 17, 100};
    QRect horizontalBar{225, 0, 100, 17};

    MainLayout();
};
