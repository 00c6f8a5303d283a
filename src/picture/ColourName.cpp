/*
 * Describes a colour in words followed by its channel values. colourDescription splits the colour
 * into red, green and blue bytes, and words() names it in one of two ways: as a grey by the mean
 * of its channels, or as a hue from the table with a shade prefix taken from its strongest and
 * weakest channels.
 */
#include "picture/ColourName.h"

#include <algorithm>

namespace {

// Hues by the upper bound of their range in degrees.
struct Hue {
    int below;
    const char *name;
};
// The search takes the first bound above the hue, so the 361 entry catches 345 to 360 and lets red
// wrap round.
constexpr Hue kHues[] = {
    {15, "赤"}, {45, "橙"}, {75, "黄"}, {105, "黄緑"}, {165, "緑"}, {195, "水色"},
    {255, "青"}, {285, "紫"}, {345, "赤紫"}, {361, "赤"},
};

QString greyName(int value)
{
    if (value < 32)
        return QStringLiteral("黒");
    if (value < 96)
        return QStringLiteral("暗い灰色");
    if (value < 176)
        return QStringLiteral("灰色");
    if (value < 240)
        return QStringLiteral("明るい灰色");
    return QStringLiteral("白");
}

QString words(int r, int g, int b)
{
    const int high = std::max({r, g, b});
    const int low = std::min({r, g, b});
    const int chroma = high - low;
    // Under 24 levels between the strongest and weakest channels the colour counts as grey: (100,
    // 110, 120) has chroma 20 and mean 110, which falls in the 96 to 175 band.
    if (chroma < 24)
        return greyName((r + g + b) / 3);

    int hue = 0;
    // On the red arm the hue can come out negative, so 360 is added before the modulo: (255, 0,
    // 128) gives 60 * -128 / 255 = -30, then 330.
    if (high == r)
        hue = (60 * (g - b) / chroma + 360) % 360;
    else if (high == g)
        hue = 60 * (b - r) / chroma + 120;
    else
        hue = 60 * (r - g) / chroma + 240;
    const char *name = "赤";
    for (const Hue &h : kHues) {
        if (hue < h.below) {
            name = h.name;
            break;
        }
    }

    // Lightness from the strongest channel, paleness from the weakest.
    const char *shade = "";
    if (high >= 224) {
        if (low >= 160)
            shade = "薄い";
        else if (low >= 96)
            shade = "明るい";
    } else if (high >= 160) {
        shade = "やや暗い";
    } else if (high >= 96) {
        shade = "暗い";
    } else {
        shade = "とても暗い";
    }
    return QString::fromUtf8(shade) + QString::fromUtf8(name);
}

} // namespace

QString colourDescription(Colour c)
{
    // Red is the lowest byte, green the second and blue the third.
    const int r = int(c & 0xFF);
    const int g = int((c >> 8) & 0xFF);
    const int b = int((c >> 16) & 0xFF);
    return QStringLiteral("%1 (%2, %3, %4)").arg(words(r, g, b)).arg(r).arg(g).arg(b);
}
