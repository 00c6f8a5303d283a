#pragma once

#include <QFont>
#include <QImage>
#include <QRect>
#include <QString>
#include <cstdint>
#include <optional>

// A colour as the rest of the program speaks of it: 0x00BBGGRR, red in the low byte.
using Colour = std::uint32_t;

constexpr Colour kWhite = 0xFFFFFF;
constexpr Colour kBlack = 0x000000;
// What PixelAt answers for a point outside the picture.
constexpr Colour kInvalidColour = 0xFFFFFFFF;

constexpr QRgb toRgb(Colour c)
{
    return 0xFF000000u | ((c & 0xFFu) << 16) | (c & 0xFF00u) | ((c >> 16) & 0xFFu);
}
constexpr Colour fromRgb(QRgb p)
{
    return ((p >> 16) & 0xFFu) | (p & 0xFF00u) | ((p & 0xFFu) << 16);
}
inline QColor toQColor(Colour c) { return QColor::fromRgb(toRgb(c)); }

// A raster surface with a persistent image and the drawing state the editor's
// commands use. The image is always Format_RGB32 so pixel loops can work on
// scanlines directly, and every drawing call is aliased so colours stay exact.
class Picture {
public:
    explicit Picture(int width = 0, int height = 0, Colour backColor = kWhite);

    int Width() const { return img_.width(); }
    int Height() const { return img_.height(); }
    QSize size() const { return img_.size(); }

    const QImage &Image() const { return img_; }
    // Assigning a picture: with autoSize the picture takes the image's size,
    // otherwise the image is drawn at the top-left of the current size.
    void SetPicture(const QImage &image, bool autoSize = true);

    Colour ForeColor = kBlack;
    Colour BackColor = kWhite;
    Colour FillColor = kBlack;
    int FillStyle = 1; // 0 solid, 1 transparent
    int DrawWidth = 1;
    QFont Font;
    int CurrentX = 0;
    int CurrentY = 0;

    void PutPixel(int x, int y, Colour c);
    Colour PixelAt(int x, int y) const;
    void DrawLine(int x1, int y1, int x2, int y2, std::optional<Colour> c = {});
    void DrawBox(int x1, int y1, int x2, int y2, std::optional<Colour> c = {});
    void FillBox(int x1, int y1, int x2, int y2, std::optional<Colour> c = {});
    // Plain pixel copy; differing sizes stretch by nearest neighbour.
    // An empty destination size means the source size; an empty source
    // rectangle means the whole source.
    void CopyRect(int dx, int dy, int dw, int dh, const QImage &src,
                  QRect srcRect = QRect());
    void CopyRect(int dx, int dy, const QImage &src) { CopyRect(dx, dy, 0, 0, src); }
    void Clear();
    void DrawText(const QString &text);
    void Resize(int width, int height);

    // Writable access for window-free raster functions; callers keep the format.
    QImage &mutableImage() { return img_; }

private:
    QImage img_;
};

// Solid fill of the rectangle covering both corners, clipped to the image.
void fillRect(QImage &img, QRect r, QRgb value);

// Nearest-neighbour copy of src's rectangle into dst's rectangle, clipped on
// both sides. Equal sizes copy scanlines.
void blit(QImage &dst, QRect dstRect, const QImage &src, QRect srcRect);

// A copy of the given rectangle of img; whatever lies outside img reads as fill.
QImage readRect(const QImage &img, QRect r, QRgb fill);
