/*
 * Turns colours between the forms the icon maker uses: the swatch grid as a picture, the 16
 * standard colours as a colour-table byte block, and any pixel brought to the nearest standard
 * colour by rounding each channel to one of three levels.
 */
#include "iconmaker/IconColours.h"

namespace iconcolours {

namespace {

// Written red-green-blue, as the swatches are usually read.
constexpr Colour kSwatches[kSwatchRows][kSwatchColumns] = {
    {0xFFFFFF, 0xFFC0C0, 0xFFE0C0, 0xFFFFC0, 0xC0FFC0, 0xC0FFFF, 0xC0C0FF, 0xFFC0FF},
    {0xE0E0E0, 0xFF8080, 0xFFC080, 0xFFFF80, 0x80FF80, 0x80FFFF, 0x8080FF, 0xFF80FF},
    {0xC0C0C0, 0xFF0000, 0xFF8000, 0xFFFF00, 0x00FF00, 0x00FFFF, 0x0000FF, 0xFF00FF},
    {0x808080, 0xC00000, 0xC04000, 0xC0C000, 0x00C000, 0x00C0C0, 0x0000C0, 0xC000C0},
    {0x404040, 0x800000, 0x804000, 0x808000, 0x008000, 0x008080, 0x000080, 0x800080},
    {0x000000, 0x400000, 0x804040, 0x404000, 0x004000, 0x004040, 0x000040, 0x400040},
};

// Channel rounding: 200 becomes 255, 150 becomes 128, 100 becomes 0.
int level(int v) { return v >= 192 ? 255 : v >= 128 ? 128 : 0; }

} // namespace

QImage swatchImage()
{
    // The swatches are written as 0xRRGGBB, the same layout as a QRgb, so only the opaque alpha
    // byte is added.
    QImage img(kSwatchColumns, kSwatchRows, QImage::Format_RGB32);
    for (int r = 0; r < kSwatchRows; ++r)
        for (int c = 0; c < kSwatchColumns; ++c)
            img.setPixel(c, r, 0xFF000000u | kSwatches[r][c]);
    return img;
}

std::array<std::uint8_t, 64> IconPalette()
{
    // standard(i) is stored 0x00BBGGRR, so shifting by 16 gives blue first, matching the blue,
    // green, red, 0 order of each entry.
    std::array<std::uint8_t, 64> table{};
    for (int i = 0; i < 16; ++i) {
        const Colour c = standard(i);
        table[4 * i] = std::uint8_t(c >> 16);
        table[4 * i + 1] = std::uint8_t(c >> 8);
        table[4 * i + 2] = std::uint8_t(c);
        table[4 * i + 3] = 0;
    }
    return table;
}

int standardIndex(Colour c)
{
    for (int i = 15; i >= 0; --i) {
        if (standard(i) == c)
            return i;
    }
    return -1;
}

Colour quantised(Colour c)
{
    // Standard colours and the background colour pass through unchanged.
    if (c == IconBackgroundColour || standardIndex(c) >= 0)
        return c;
    // v[0] is red, taken from the low byte.
    int v[3] = {level(int(c & 0xFF)), level(int((c >> 8) & 0xFF)), level(int((c >> 16) & 0xFF))};
    bool full = false, half = false;
    for (int x : v) {
        full = full || x == 255;
        half = half || x == 128;
    }
    // A half channel beside a full one is raised, so (255, 128, 0) becomes (255, 255, 0), which is
    // a standard colour; (128, 128, 0) stays as it is.
    if (full && half) {
        for (int &x : v)
            x = x == 128 ? 255 : x;
    }
    return Colour(v[0]) | Colour(v[1]) << 8 | Colour(v[2]) << 16;
}

void QuantiseTo16(QImage &icon)
{
    for (int y = 0; y < icon.height(); ++y) {
        // Each scan line is read as 32-bit pixels, so the image must be in a 32-bit format.
        auto *line = reinterpret_cast<QRgb *>(icon.scanLine(y));
        for (int x = 0; x < icon.width(); ++x)
            line[x] = toRgb(quantised(fromRgb(line[x])));
    }
}

} // namespace iconcolours
