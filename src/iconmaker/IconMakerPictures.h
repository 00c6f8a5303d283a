#pragma once

#include "iconmaker/IconTools.h"

#include <QImage>
#include <array>

// The icon maker window's button pictures. They are drawn with the rest of the
// program's artwork, which the window does not know about, so whoever opens
// the window hands them in.
struct IconMakerPictures {
    std::array<QImage, 12> toolbar; // 48 x 48, by command index; only the buttons' entries are shown
    std::array<QImage, kIconToolCount> tools; // 32 x 32, by tool
};
