#pragma once

#include "picture/Picture.h"

#include <QImage>
#include <QString>
#include <array>
#include <functional>

class Interaction;

// The paint dialog: a background colour, an outline colour and the sides of
// a cell or range that get an outline band, with a 64 × 64 preview and the
// 32 × 32 tile a painted cell receives. Hidden, never destroyed, between
// uses, so colours and sides carry over. The result is read after it closed.
class PaintDialogModel {
public:
    enum Side { Top, Right, Bottom, Left };
    static constexpr Colour kStartBackground = 0x0000FF; // red
    static constexpr Colour kStartOutline = 0x808080;    // grey
    static constexpr int kPreviewSize = 64;
    static constexpr int kPreviewBand = 4;

    PaintDialogModel();

    QString caption;

    Colour background() const { return colour_[0]; }
    Colour outline() const { return colour_[1]; }
    bool side(int s) const { return sides_[std::size_t(s)]; }
    const QImage &preview() const { return preview_; }
    // The preview at half size: the bands are 2 pixels wide in it.
    const QImage &tile() const { return tile_; }
    bool visible() const { return visible_; }
    // "True" after OK, "Cancel" after any cancel.
    QString result() const { return result_; }
    bool cancelled() const { return result_ == QStringLiteral("Cancel"); }

    void show() { visible_ = true; }
    // The side buttons toggle; the preview follows at once.
    void setSide(int s, bool on);
    // Colour button 0 (background) or 1 (outline). Both buttons share one
    // chooser, which starts from the colour it last returned; a cancelled
    // chooser changes nothing, preview included.
    void pickColour(int which, Interaction &ui);
    void ok();
    // The cancel button, Esc and the close box alike.
    void cancel();

    void DrawPaintPreview();

    std::function<void()> onChanged;

private:
    std::array<Colour, 2> colour_{kStartBackground, kStartOutline};
    std::array<bool, 4> sides_{};
    Colour chooserColour_ = kBlack;
    QImage preview_, tile_;
    QString result_ = QStringLiteral("キャンセルフラグ");
    bool visible_ = false;
};

// Paints the rectangle r of img (clipped to img) in the background colour
// and lays outline bands of the given width along the chosen sides of r as a
// whole.
void paintWithBands(QImage &img, QRect r, Colour background, Colour outline,
                    const std::array<bool, 4> &sides, int band);
