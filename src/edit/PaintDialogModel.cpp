/*
 * Keeps the paint dialog's two colours and four side flags and paints them into a 64 × 64 preview
 * and a 32 × 32 tile. Every change that takes effect goes through DrawPaintPreview, which repaints
 * both images and then calls onChanged. paintWithBands does the painting and works on any image
 * and rectangle.
 */
#include "edit/PaintDialogModel.h"

#include "picture/Interaction.h"

#include <algorithm>
#include <cstdint>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

// A solid fill of r (clipped to img). A large fill writes past the caches,
// straight to memory, so that the old contents of a buffer that has left the
// caches need not be read in first only to be overwritten.
void fillBig(QImage &img, QRect r, QRgb value)
{
    r = r.intersected(img.rect());
    if (r.isEmpty())
        return;
#if defined(__SSE2__)
    // The streaming path starts at 1 << 20 = 1,048,576 pixels, such as a 1024 × 1024 area. The 64
    // × 64 preview always takes fillRect.
    if (std::int64_t(r.width()) * r.height() >= (1 << 20)) {
        const __m128i v = _mm_set1_epi32(int(value));
        for (int y = r.top(); y <= r.bottom(); ++y) {
            QRgb *p = reinterpret_cast<QRgb *>(img.scanLine(y)) + r.left();
            QRgb *const end = p + r.width();
            // Single pixels are written up to the next 16-byte boundary, because the streaming
            // store needs aligned addresses.
            while (p < end && (reinterpret_cast<std::uintptr_t>(p) & 15u) != 0)
                *p++ = value;
            // Each store writes four 32-bit pixels. Whatever is left over is written singly below.
            for (; end - p >= 4; p += 4)
                _mm_stream_si128(reinterpret_cast<__m128i *>(p), v);
            while (p < end)
                *p++ = value;
        }
        // Streamed stores are weakly ordered, so the fence makes them complete before any later
        // store.
        _mm_sfence();
        return;
    }
#endif
    fillRect(img, r, value);
}

} // namespace

void paintWithBands(QImage &img, QRect r, Colour background, Colour outline,
                    const std::array<bool, 4> &sides, int band)
{
    // Bands are laid after the fill so they cover it. Two adjacent sides overlap in their shared
    // corner.
    fillBig(img, r, toRgb(background));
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
    // The preview is painted once here so preview() and tile() hold a picture before any change.
    DrawPaintPreview();
}

void PaintDialogModel::DrawPaintPreview()
{
    paintWithBands(preview_, preview_.rect(), background(), outline(), sides_, kPreviewBand);
    // The tile is the preview at half size: every other pixel.
    blit(tile_, tile_.rect(), preview_, preview_.rect());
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
