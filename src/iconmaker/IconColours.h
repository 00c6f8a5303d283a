#pragma once

#include "picture/Picture.h"

#include <QImage>
#include <array>
#include <cstdint>

// The icon maker's colours: the 48 swatches the user picks from, the 16
// colours an icon file can hold, and the one colour that stands for
// transparency.
namespace iconcolours {

// Swatches by row (top to bottom) and column (left to right).
constexpr int kSwatchColumns = 8;
constexpr int kSwatchRows = 6;
QImage swatchImage(); // kSwatchColumns x kSwatchRows, one pixel per swatch

// The colour table of icon files, entry i being standard colour i.
constexpr std::array<Colour, 16> kStandard{
    0x000000, 0x000080, 0x008000, 0x008080, 0x800000, 0x800080, 0x808000, 0xC0C0C0,
    0x808080, 0x0000FF, 0x00FF00, 0x00FFFF, 0xFF0000, 0xFF00FF, 0xFFFF00, 0xFFFFFF};
// Stored as 0x00BBGGRR like every colour here; the table above is written
// red-green-blue, so it is converted once.
constexpr Colour standard(int i)
{
    const Colour rgb = kStandard[std::size_t(i)];
    return ((rgb >> 16) & 0xFF) | (rgb & 0xFF00) | ((rgb & 0xFF) << 16);
}

// There is no desktop colour to borrow here, so transparency has one fixed
// colour, RGB (58, 110, 165): none of the swatches and none of the standard
// colours, so nothing the user draws becomes transparent by accident.
constexpr Colour IconBackgroundColour = 58 | (110 << 8) | (165 << 16);

// The 64 bytes of the colour table: blue, green, red, 0 per entry.
std::array<std::uint8_t, 64> IconPalette();

// Index of a standard colour, or -1 for any other colour.
int standardIndex(Colour c);

// The standard colour a pixel becomes when a floating selection is dropped;
// standard colours and the background colour are kept as they are.
Colour quantised(Colour c);
// Brings every pixel of the image to the standard colours (or the background
// colour where it stands).
void QuantiseTo16(QImage &icon);

} // namespace iconcolours
