#pragma once

#include <QRect>
#include <QSize>

// Zoom of the preview window: 0 one screen pixel per map pixel, 1 doubled,
// 2 halved or smaller so the whole map fits.
constexpr int kPreviewZoomModes = 3;

constexpr int nextPreviewZoom(int mode) { return (mode + 1) % kPreviewZoomModes; }

// Below this outer height (3571 twips) the preview keeps its last layout.
constexpr int kPreviewMinOuterHeight = 238;

// Where the map is shown inside the window's inner area: centred, possibly
// larger than the area (negative left and top), never scrolled.
QRect previewImageRect(int mode, QSize map, QSize client);
