/*
 * Places the main window's controls. The constructor fixes the toolbar buttons and the four tabs.
 * ResizeMainWindow recomputes the palette frame, its page button and bar, and the map frame with
 * its scroll bars from the inner size, then hands the sizes to the palette and canvas models.
 */
#include "app/Layout.h"

#include "app/Editor.h"
#include "app/Step.h"
#include "app/Toolbar.h"
#include "picture/Rounding.h"

#include <algorithm>

MainLayout::MainLayout()
{
    for (const ToolbarEntry &e : toolbarEntries())
        toolbarButtons[int(e.button)] = QRect(e.x, 16, 48, 48);
    for (int i = 0; i < 4; ++i)
        tabs[i] = QRect(8 + 48 * i, 72, 48, 48);
}

void Editor::ResizeMainWindow(int W, int H, int outerW, int outerH)
{
    // The sizes are kept before the size check, so rerunLayout replays the latest ones even when
    // this call stopped at the minimum.
    lastInnerW = W;
    lastInnerH = H;
    lastOuterW = outerW;
    lastOuterH = outerH;
    if (outerW < MainLayout::kMinOuterPixels || outerH < MainLayout::kMinOuterPixels)
        return;
    MainLayout &L = layout;
    const int m = L.paletteFrame.left();
    constexpr int kStripWidth = 192;
    L.paletteFrame.setWidth(kStripWidth + L.paletteBar.width());
    // Counts the whole 32-pixel rows that fit below the frame's top with a margin left: H 600, top
    // 128 and margin 8 give 464/32 - 0.5 = 14 rows, which is 448 pixels.
    const int rows = std::max(0, roundHalfEven(double(H - L.paletteFrame.top() - m) / 32.0 - 0.5));
    L.paletteFrame.setHeight(32 * rows);
    L.pageButton.moveTo(L.paletteFrame.left() + L.paletteFrame.width() - L.paletteBar.width(), L.paletteFrame.top());
    L.paletteBar = QRect(L.paletteFrame.left() + L.paletteFrame.width() - L.paletteBar.width(),
                         L.paletteFrame.top() + L.pageButton.height(), L.paletteBar.width(),
                         std::max(0, L.paletteFrame.height() - L.pageButton.height()));

    palette.viewportHeight = L.paletteFrame.height();
    palette.paletteBar.largeChange = L.paletteFrame.height() / 32 - 1;
    if (L.paletteFrame.height() > palette.stripHeight()) {
        palette.paletteBar.enabled = false;
    } else {
        palette.paletteBar.enabled = true;
        // The bar's maximum counts the 32-pixel rows of the strip that stay hidden below the
        // frame.
        palette.paletteBar.setMax(roundHalfEven(double(palette.stripHeight() - L.paletteFrame.height()) / 32.0));
    }

    L.mapFrame.moveTo(L.pageButton.left() + L.pageButton.width() + m, L.versionBand.height() + m);
    L.mapFrame.setWidth(std::max(0, W - L.mapFrame.left() - L.verticalBar.width() - m));
    L.mapFrame.setHeight(std::max(0, H - L.mapFrame.top() - L.horizontalBar.height() - m));
    L.verticalBar.setHeight(L.mapFrame.height());
    L.horizontalBar.setWidth(L.mapFrame.width());
    L.verticalBar.moveTo(W - m - L.verticalBar.width(), L.mapFrame.top());
    L.horizontalBar.moveTo(L.mapFrame.left(), H - m - L.horizontalBar.height());

    canvas.frameSize = L.mapFrame.size();
    canvas.LayoutMapCanvas();

    L.versionBand.setWidth(W);

    // The cursors are brought back into view only after the frames have their new sizes.
    step([&] { palette.KeepPaletteCursorVisible(); });
    step([&] { canvas.KeepCursorInViewY(); });
    step([&] { canvas.KeepCursorInViewX(); });
}

void Editor::rerunLayout()
{
    ResizeMainWindow(lastInnerW, lastInnerH, lastOuterW, lastOuterH);
}
