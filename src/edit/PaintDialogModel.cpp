#include "edit/PaintDialogModel.h"

#include "picture/Interaction.h"

void paintWithBands(QImage &img, QRect r, Colour background, Colour outline,
                    const std::array<bool, 4> &sides, int band)
{
    fillRect(img, r, toRgb(background));
    const QRgb o = toRgb(outline);
    if (sides[PaintDialogModel::Top])
        fillRect(img, QRect(r.left(), r.top(), r.width(), band), o);
    if (sides[PaintDialogModel::Right])
        fillRect(img, QRect(r.right() - band + 1, r.top(), band, r.height()), o);
    if (sides[PaintDialogModel::Bottom])
        fillRect(img, QRect(r.left(), r.bottom() - band + 1, r.width(), band), o);
    if (sides[PaintDialogModel::Left])
        fillRect(img, QRect(r.left(), r.top(), band, r.height()), o);
}

PaintDialogModel::PaintDialogModel()
    : preview_(kPreviewSize, kPreviewSize, QImage::Format_RGB32)
    , tile_(kPreviewSize / 2, kPreviewSize / 2, QImage::Format_RGB32)
{
    DrawPaintPreview();
}

void PaintDialogModel::DrawPaintPreview()
{
    paintWithBands(preview_, preview_.rect(), background(), outline(), sides_, kPreviewBand);
    // Every other pixel of the preview, as a half-size copy takes them.
    for (int y = 0; y < tile_.height(); ++y) {
        const auto *src = reinterpret_cast<const QRgb *>(preview_.constScanLine(2 * y));
        auto *dst = reinterpret_cast<QRgb *>(tile_.scanLine(y));
        for (int x = 0; x < tile_.width(); ++x)
            dst[x] = src[2 * x];
    }
    if (onChanged)
        onChanged();
}

void PaintDialogModel::setSide(int s, bool on)
{
    if (s < 0 || s > 3)
        return;
    sides_[std::size_t(s)] = on;
    DrawPaintPreview();
}

void PaintDialogModel::pickColour(int which, Interaction &ui)
{
    if (which < 0 || which > 1)
        return;
    const auto chosen = ui.chooseColour(chooserColour_);
    if (!chosen)
        return;
    chooserColour_ = *chosen;
    colour_[std::size_t(which)] = *chosen;
    DrawPaintPreview();
}

void PaintDialogModel::ok()
{
    result_ = QStringLiteral("True");
    visible_ = false;
}

void PaintDialogModel::cancel()
{
    result_ = QStringLiteral("Cancel");
    visible_ = false;
}
