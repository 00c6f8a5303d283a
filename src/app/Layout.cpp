#include "app/Layout.h"

#include "app/Editor.h"
#include "app/Toolbar.h"
#include "picture/Rounding.h"

#include <algorithm>
#include <exception>

namespace {

// The keep-in-view steps at the end of the pass run one after another
// whatever happened in the step before.
template <typename F>
void step(F &&f)
{
    try {
        f();
    } catch (const std::exception &) {
    }
}

} // namespace

MainLayout::MainLayout()
{
    for (const ToolbarEntry &e : toolbarEntries())
        CommandOption[int(e.button)] = QRect(e.x, 16, 48, 48);
    for (int i = 0; i < 4; ++i)
        Image5[i] = QRect(8 + 48 * i, 72, 48, 48);
}

void Editor::ResizeMainWindow(int W, int H, int outerW, int outerH)
{
    lastInnerW = W;
    lastInnerH = H;
    lastOuterW = outerW;
    lastOuterH = outerH;
    if (outerW < MainLayout::kMinOuterPixels || outerH < MainLayout::kMinOuterPixels)
        return;
    MainLayout &L = layout;
    const int m = L.Picture3.left();
    constexpr int kStripWidth = 192;
    L.Picture3.setWidth(kStripWidth + L.VScrollImg.width());
    const int rows = std::max(0, roundHalfEven(double(H - L.Picture3.top() - m) / 32.0 - 0.5));
    L.Picture3.setHeight(32 * rows);
    L.CommandANo.moveTo(L.Picture3.left() + L.Picture3.width() - L.VScrollImg.width(), L.Picture3.top());
    L.VScrollImg = QRect(L.Picture3.left() + L.Picture3.width() - L.VScrollImg.width(),
                         L.Picture3.top() + L.CommandANo.height(), L.VScrollImg.width(),
                         std::max(0, L.Picture3.height() - L.CommandANo.height()));

    palette.viewportHeight = L.Picture3.height();
    palette.VScrollImg.largeChange = L.Picture3.height() / 32 - 1;
    if (L.Picture3.height() > palette.stripHeight()) {
        palette.VScrollImg.enabled = false;
    } else {
        palette.VScrollImg.enabled = true;
        palette.VScrollImg.setMax(roundHalfEven(double(palette.stripHeight() - L.Picture3.height()) / 32.0));
    }

    L.PictureFrm.moveTo(L.CommandANo.left() + L.CommandANo.width() + m, L.LabelVVer.height() + m);
    L.PictureFrm.setWidth(std::max(0, W - L.PictureFrm.left() - L.verticalBar.width() - m));
    L.PictureFrm.setHeight(std::max(0, H - L.PictureFrm.top() - L.horizontalBar.height() - m));
    L.verticalBar.setHeight(L.PictureFrm.height());
    L.horizontalBar.setWidth(L.PictureFrm.width());
    L.verticalBar.moveTo(W - m - L.verticalBar.width(), L.PictureFrm.top());
    L.horizontalBar.moveTo(L.PictureFrm.left(), H - m - L.horizontalBar.height());

    canvas.frameSize = L.PictureFrm.size();
    canvas.LayoutMapCanvas();

    L.LabelVVer.setWidth(W);

    step([&] { palette.KeepPaletteCursorVisible(); });
    step([&] { canvas.KeepCursorInViewY(); });
    step([&] { canvas.KeepCursorInViewX(); });
}

void Editor::rerunLayout()
{
    ResizeMainWindow(lastInnerW, lastInnerH, lastOuterW, lastOuterH);
}
