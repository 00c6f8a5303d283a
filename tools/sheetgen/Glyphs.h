// A 3x5 pixel font for the few Latin letters the small signs carry; at this
// size a drawn font would blur or lose strokes.
#pragma once

#include "Canvas.h"

#include <cstring>
#include <string_view>

namespace sheetgen {

inline const char *glyphRows(std::string_view ch) {
  struct G { const char *c; const char *rows; };
  static const G font[] = {
      {"0", "111101101101111"}, {"1", "010110010010111"}, {"2", "111001111100111"},
      {"3", "111001111001111"}, {"4", "101101111001001"}, {"5", "111100111001111"},
      {"6", "111100111101111"}, {"7", "111001010010010"}, {"8", "111101111101111"},
      {"9", "111101111001111"}, {"A", "010101111101101"}, {"B", "110101110101110"},
      {"C", "011100100100011"}, {"H", "101101111101101"}, {"I", "111010010010111"},
      {"J", "001001001101010"}, {"P", "110101110100100"}, {"S", "011100010001110"},
      {"T", "111010010010010"}, {"U", "101101101101111"}, {"X", "101101010101101"},
      {"W", "101101101111101"}, {"・", "000000010000000"}, {"M", "101111111101101"},
      {"i", "010000010010010"}, {"E", "111100110100111"}, {"R", "110101110101101"}, {"O", "111101101101111"},
      {"K", "101101110101101"}, {"N", "110101101101101"}, {"L", "100100100100111"},
      {"Y", "101101010010010"}, {"D", "110101101101110"}, {"G", "011100101101011"},
      {"F", "111100110100100"}, {"V", "101101101101010"}, {"Z", "111001010100111"},
  };
  for (const auto &g : font)
    if (ch == g.c) return g.rows;
  return nullptr;
}

// Text in the 3x5 font, each pixel `scale` wide, one pixel of space between
// letters; `centre` centres it in the 32x32 cell.
inline void drawGlyphs(Canvas &c, std::string_view text, int x, int y, QRgb colour, int scale = 1,
                       bool centre = false) {
  std::vector<std::string_view> chars;
  for (size_t i = 0; i < text.size();) {
    size_t n = (unsigned char)text[i] >= 0xE0 ? 3 : (unsigned char)text[i] >= 0xC0 ? 2 : 1;
    chars.push_back(text.substr(i, n));
    i += n;
  }
  const int w = int(chars.size()) * 4 * scale - scale;
  if (centre) {
    x = (32 - w) / 2;
    y = (32 - 5 * scale) / 2;
  }
  for (auto ch : chars) {
    if (const char *rows = glyphRows(ch))
      for (int r = 0; r < 5; ++r)
        for (int k = 0; k < 3; ++k)
          if (rows[r * 3 + k] == '1') c.rect(x + k * scale, y + r * scale, scale, scale, colour);
    x += 4 * scale;
  }
}

} // namespace sheetgen
