#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <array>
#include <cstdint>

// The icon file the icon maker writes: one image of 32 x 32 pixels, 16
// colours and a one-bit transparency mask, 766 bytes.
namespace iconfile {

constexpr int kFileSize = 766;

// One entry per pixel, bottom row first, left to right inside a row.
struct IconIndexes {
    std::array<std::uint8_t, 1024> PixelIndex{};
    std::array<std::uint8_t, 1024> MaskBits{}; // 1: transparent
};

// A standard colour gets its index; the background colour and every other
// colour are transparent with index 0 (there is no nearest-colour choice).
IconIndexes BuildIconIndexes(const QImage &icon);

QByteArray iconFileBytes(const QImage &icon);

// Replaces the file at path with the whole icon file, or leaves any earlier
// file whole and returns false.
bool WriteIconFile(const QImage &icon, const QString &path);

// Names the icon maker opens: the last four characters are exactly one of
// .bmp .jpg .gif .ico .png, all small or all capital letters.
bool acceptedPictureName(const QString &path);
// Names read by the PNG reader rather than the general picture loader.
bool isPngName(const QString &path);
bool isIconName(const QString &path); // any case

// An opened icon's transparent pixels take the background colour, so an icon
// written here and opened again is the same icon; the rest lies on white.
QImage opaqueIcon(const QImage &decoded);

} // namespace iconfile
