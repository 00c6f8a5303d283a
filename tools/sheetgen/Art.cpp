// Whole-cell drawings of sheet A: ground textures, water, map symbols and
// landmarks. Pixel art on a 32x32 grid: hard edges, the shared palette, ink
// outlines. Textures repeat with a period that divides 32, so a field of
// them has no seams.
#include "Canvas.h"
#include "Draw.h"
#include "Glyphs.h"
#include "Landmarks.h"

#include <cmath>
#include <functional>
#include <map>

namespace sheetgen {
namespace {

using C = Canvas;

// ---- ground
void dots(C &c, QRgb col, int step, int ox, int oy) {
  // Stamps a staggered dot grid. Rows start at oy and repeat every step pixels, and every second
  // row is shifted right by step/2. For example, with step 6, ox 1 and oy 2, the rows are y 2, 8,
  // 14, 20 and 26, and the rows at 8 and 20 start at x 4 instead of 1. Each row steps right by
  // step until it reaches x 32.
  for (int y = oy; y < 32; y += step)
    for (int x = ox + ((y / step) % 2) * (step / 2); x < 32; x += step) c.px(x, y, col);
}

// Draws grass as a flat fill with eight small dark tufts scattered at fixed points.
void grassTex(C &c) {
  c.rect(0, 0, 32, 32, pal::grass);
  // Every tuft is five pixels: two prongs, each two pixels tall, at x and x+2, meeting at a single
  // pixel at x+1 one row below. The points are chosen so that x+2 and y+1 stay inside 0 to 31 (the
  // largest is 29,28), and y-1 never goes below 2.
  for (auto [x, y] : {std::pair{4, 5}, {20, 3}, {12, 13}, {27, 15}, {5, 22}, {19, 25}, {29, 28}, {11, 29}}) {
    c.px(x, y, pal::grassDark);
    c.px(x + 2, y, pal::grassDark);
    c.px(x + 1, y + 1, pal::grassDark);
    c.px(x, y - 1, pal::grassDark);
    c.px(x + 2, y - 1, pal::grassDark);
  }
}

// Draws sand as a fill with sparse darker grains, using the same dot call as the beach drawing so
// the two match.
void sandTex(C &c) {
  c.rect(0, 0, 32, 32, pal::sand);
  dots(c, pal::sandDark, 6, 1, 2);
}

// Draws lawn scattered with four flowers, each a pink centre with four white petals in a plus
// shape, and three single yellow pixels.
void parkTex(C &c) {
  c.rect(0, 0, 32, 32, pal::grass);
  for (auto [x, y] : {std::pair{5, 6}, {22, 10}, {13, 22}, {27, 26}}) {
    c.px(x, y, pal::pink);
    c.px(x - 1, y, pal::white);
    c.px(x + 1, y, pal::white);
    c.px(x, y - 1, pal::white);
    c.px(x, y + 1, pal::white);
  }
  for (auto [x, y] : {std::pair{15, 4}, {4, 17}, {25, 19}}) c.px(x, y, pal::yellow);
}

// Draws rice paddy rows. Shoots sit on rows y 2, 6, …, 30 and columns x 1, 4, …, 31.
void paddyTex(C &c) {
  c.rect(0, 0, 32, 32, 0xFFD2EBB4);
  // Each shoot is a dark pixel with a leaf-coloured pixel directly above it. Because y starts at
  // 2, the pixel at y-1 is never above the top edge.
  for (int y = 2; y < 32; y += 4)
    for (int x = 1; x < 32; x += 3) c.px(x, y, pal::grassDark), c.px(x, y - 1, pal::leaf);
}

// Draws gravel as two dot layers on light grey.
void gravelTex(C &c) {
  c.rect(0, 0, 32, 32, pal::lightGrey);
  // The grey dots use rows 1, 5, 9, … and the white dots use rows 3, 11, 19 and 27. The white
  // layer therefore never lands on a grey dot.
  dots(c, pal::grey, 4, 1, 1);
  dots(c, pal::white, 8, 3, 3);
}

// Draws plaza paving with a light grid of lines every 8 pixels.
void plazaTex(C &c) {
  c.rect(0, 0, 32, 32, 0xFFEBE6DC);
  // The lines sit only at 0, 8, 16 and 24, so there is no line on the right or bottom edge. When
  // cells sit side by side, each seam gets exactly one line and the 8-pixel spacing carries
  // across.
  for (int i = 0; i < 32; i += 8) {
    c.rect(i, 0, 1, 32, pal::lightGrey);
    c.rect(0, i, 32, 1, pal::lightGrey);
  }
}

// Draws a running-bond brick wall: courses 4 pixels tall, each topped by a one-pixel mortar row.
void brickTex(C &c) {
  c.rect(0, 0, 32, 32, 0xFFC8785A);
  for (int y = 0; y < 32; y += 4) {
    c.rect(0, y, 32, 1, 0xFFE6C8B4);
    // Vertical joints repeat every 8 pixels. The offset (y/4 % 2)*4 moves them by half a brick on
    // every second course. For example, the course at y 0 has joints at x 0, 8, 16 and 24, and the
    // course at y 4 has them at x 4, 12, 20 and 28.
    for (int x = (y / 4 % 2) * 4; x < 32; x += 8) c.rect(x, y, 1, 4, 0xFFE6C8B4);
  }
}

// Draws a forest floor of tree crowns seen from above. Each crown is a dark disc of radius 7 under
// a leaf disc of radius 6, which leaves a one-pixel rim, with a small grass-coloured highlight up
// and to the left of the centre.
void forestTex(C &c) {
  c.rect(0, 0, 32, 32, pal::grass);
  // The crowns at x 0 and x 32 are centred on the cell's edges, so only half of each falls inside
  // the cell. Side by side, those halves meet across the seam as one crown.
  for (auto [x, y] : {std::pair{8.0, 8.0}, {24.0, 8.0}, {16.0, 24.0}, {0.0, 24.0}, {32.0, 24.0}}) {
    c.disc(x, y, 7, pal::darkGreen);
    c.disc(x, y, 6, pal::leaf);
    c.disc(x - 2, y - 2, 2, pal::grass);
  }
}

void parkingLot(C &c, int lines) {
  c.rect(0, 0, 32, 32, pal::laneAsphalt);
  // The P case returns early, so no stripes are drawn under the letter.
  if (lines == 0) {
    c.text("P", 0, 0, 32, 32, pal::white, 26, true);
    return;
  }
  for (int i = 0; i < 32; i += 8)
    for (int j = 3; j < 29; ++j) lines == 1 ? c.px(i, j, pal::white) : c.px(j, i, pal::white);
}

// Ground for a neighbourhood block: pieces that tile in any arrangement.
void pavementTex(C &c) {
  // Draws paving slabs. Horizontal joints run every 4 rows, and vertical joints are staggered
  // course by course.
  c.rect(0, 0, 32, 32, 0xFFE1DCD2);
  for (int i = 0; i < 32; i += 4) {
    c.rect(0, i, 32, 1, 0xFFC8C3B9);
    // Repaints a full-height column in the base colour. This cuts a one-pixel gap into every
    // horizontal joint at x 0, 6, 8, 14, 16, 22, 24 and 30, where the offset (i/4 % 2)*2 adds 2 on
    // every second step.
    c.rect(i + ((i / 4) % 2) * 2, 0, 1, 32, 0xFFE1DCD2);
  }
  // Runs after the gaps are cut, so these 4-tall joints redraw over any column they share with
  // them. The joints sit at x 0, 8, 16 and 24 on even courses and at 4, 12, 20 and 28 on odd
  // courses.
  for (int y = 0; y < 32; y += 4)
    for (int x = ((y / 4) % 2) * 4; x < 32; x += 8) c.rect(x, y, 1, 4, 0xFFC8C3B9);
}

// Houses packed roof to roof, as a dense residential block looks from above.
void rooftopsTex(C &c) {
  // Draws four 12×12 outlined roofs, one in each 16-pixel quarter and each inset by 2. This leaves
  // 4 pixels of ground between roofs, both inside the cell and across the seams between cells.
  c.rect(0, 0, 32, 32, pal::ground);
  const QRgb roofs[4] = {pal::roof, 0xFF6E7890, 0xFF8C6E50, 0xFF5A8264};
  for (int j = 0; j < 2; ++j)
    for (int i = 0; i < 2; ++i) {
      // Picks each roof's colour from the four-entry table with (i + 3j) % 4. For example, the
      // top-left roof (0,0) takes roofs[0] and the top-right roof (1,0) takes roofs[1].
      const QRgb r = roofs[(i + 2 * j + j) % 4];
      const int x = i * 16 + 2, y = j * 16 + 2;
      c.box(x, y, 12, 12, r, pal::ink);
      // Draws the ridge line five rows down, in the roof colour with each channel scaled by 3/4.
      // For example, 0xFF6E7890 becomes 0xFF525A6C. The mask and the OR with 0xFF000000 keep the
      // result fully opaque.
      c.rect(x + 1, y + 5, 10, 1, 0xFF000000 | (qRgb(qRed(r) * 3 / 4, qGreen(r) * 3 / 4, qBlue(r) * 3 / 4) & 0xFFFFFF));
    }
}

// Draws vegetable beds: rows of 2×2 leaf plants, each with a green tip above it, on tan soil.
void vegetableTex(C &c) {
  c.rect(0, 0, 32, 32, 0xFFD2B48C);
  for (int y = 2; y < 32; y += 4) {
    // Draws the furrow two rows below each plant row, at 4, 8, …, 28. For the last plant row this
    // would be row 32, which lies outside the 32-pixel cell.
    c.rect(0, y + 2, 32, 1, 0xFFB4966E);
    for (int x = 1; x < 32; x += 4) c.rect(x, y, 2, 2, pal::leaf), c.px(x, y - 1, pal::green);
  }
}

// Draws a parking strip: bay lines every 8 pixels and one car per bay.
void parkedCarsTex(C &c) {
  c.rect(0, 0, 32, 32, pal::laneAsphalt);
  for (int x = 0; x < 32; x += 8) c.rect(x, 0, 1, 32, pal::white);
  const QRgb cars[4] = {pal::red, pal::blue, pal::white, pal::darkGrey};
  for (int i = 0; i < 4; ++i) {
    const int x = i * 8 + 2;
    // Each car is a 5×10 outlined box at x 2, 10, 18 or 26. Cars in odd bays are moved down 14
    // pixels, from y 4 to y 18, so the row is staggered. The 3×2 windscreen follows the same
    // shift.
    c.box(x, 4 + (i % 2) * 14, 5, 10, cars[i], pal::ink);
    c.rect(x + 1, 6 + (i % 2) * 14, 3, 2, pal::window);
  }
}

// Draws a hedge texture on a 4-pixel grid, with every second row shifted by 2. Each mark is a dark
// pixel with a leaf-coloured pixel diagonally below and to the right.
void hedgeTex(C &c) {
  c.rect(0, 0, 32, 32, pal::green);
  for (int y = 0; y < 32; y += 4)
    for (int x = (y / 4 % 2) * 2; x < 32; x += 4) c.px(x, y, pal::darkGreen), c.px(x + 1, y + 1, pal::leaf);
}

// Draws a packed-earth schoolyard with sparse darker dots on an 8-pixel pitch.
void schoolyardTex(C &c) {
  c.rect(0, 0, 32, 32, 0xFFE6C8A0);
  dots(c, 0xFFCDAA82, 8, 2, 3);
}

// ---- water
void seaTex(C &c, bool waves) {
  // Draws flat water. With waves false it stops here. The ferry and harbour drawings use this flat
  // water as their background.
  c.rect(0, 0, 32, 32, pal::water);
  if (!waves) return;
  // Draws four wavelets. Each is a six-pixel squiggle that steps between rows y and y+1.
  for (auto [x, y] : {std::pair{4, 7}, {19, 13}, {7, 23}, {22, 27}}) {
    c.px(x, y + 1, pal::waterLine);
    c.px(x + 1, y, pal::waterLine);
    c.px(x + 2, y, pal::waterLine);
    c.px(x + 3, y + 1, pal::waterLine);
    c.px(x + 4, y + 1, pal::waterLine);
    c.px(x + 5, y, pal::waterLine);
  }
}

// Draws a round pond centred in the cell. The waterLine disc is one pixel wider than the water
// disc, which leaves a one-pixel rim.
void pond(C &c, double r) {
  c.disc(16, 16, r + 1, pal::waterLine);
  c.disc(16, 16, r, pal::water);
  // The two highlight pixels are at fixed positions, whatever r is. They sit 5 pixels from the
  // centre, so they stay inside the water for both radii used here, 13 and 8.
  c.px(12, 13, pal::white);
  c.px(13, 13, pal::white);
}

// Draws marsh. There are water lines at y 7, 15 and 23 from x 4 to 27, and a reed tuft at x 8 and
// x 20 above each line.
void marsh(C &c) {
  for (int y = 7; y < 30; y += 8) {
    c.rect(4, y, 24, 1, pal::waterLine);
    for (int x : {8, 20}) {
      // Each tuft is two stem pixels that split into a fan, wider by one pixel on each side per
      // row, three rows above the line.
      c.px(x, y - 1, pal::green), c.px(x, y - 2, pal::green);
      c.px(x - 1, y - 2, pal::green), c.px(x + 1, y - 2, pal::green);
      c.px(x - 2, y - 3, pal::green), c.px(x + 2, y - 3, pal::green);
    }
  }
}

// Draws a wooden pier over open water.
void pier(C &c) {
  c.rect(0, 0, 32, 32, pal::water);
  // The deck box starts at y -1, so its top outline row falls outside the cell. The deck therefore
  // meets the top edge with no border line.
  c.box(12, -1, 8, 27, 0xFFC8A070, pal::brown);
  // Draws planks every 3 rows from 3 to 24, inside the deck's outline. After the deck come two
  // posts below its far end.
  for (int y = 3; y < 25; y += 3) c.rect(13, y, 6, 1, pal::lightBrown);
  c.rect(11, 26, 2, 3, pal::brown);
  c.rect(19, 26, 2, 3, pal::brown);
}

// Draws a beach with a sunshade and a towel.
void beach(C &c) {
  c.rect(0, 0, 32, 32, pal::sand);
  dots(c, pal::sandDark, 6, 1, 2);
  c.disc(9, 19, 5, pal::red);
  // Draws a sand-coloured triangle over the lower half of the red disc. This cuts the disc down to
  // a canopy before the pole is drawn through it.
  c.poly({{4, 19}, {14, 19}, {9, 24}}, pal::sand);
  c.rect(9, 19, 1, 9, pal::brown);
  c.box(18, 22, 10, 4, pal::blue, pal::darkBlue);
}

// Draws an anchor in one colour: a ring at the top, the shank, the crossbar, two curved arms, a
// bottom bar and two flukes.
void anchor(C &c, QRgb col) {
  c.ring(16, 6, 3.5, 1.6, col);
  c.rect(15, 9, 2, 18, col);
  c.rect(10, 12, 12, 2, col);
  for (int i = 0; i < 7; ++i) {
    // Each arm is seven 2×2 squares that move one pixel outward per step and drop faster after
    // step 4. The y offsets for i 0 to 6 are 20, 20, 21, 21, 22, 23 and 25. The right arm uses the
    // same y values, mirrored from x 24.
    c.rect(6 + i, 20 + i / 2 + (i > 4 ? i - 4 : 0), 2, 2, col);
    c.rect(24 - i, 20 + i / 2 + (i > 4 ? i - 4 : 0), 2, 2, col);
  }
  c.rect(9, 26, 14, 2, col);
  c.poly({{4, 18}, {9, 18}, {6, 22}}, col);
  c.poly({{23, 18}, {28, 18}, {26, 22}}, col);
}

// Draws a waterfall: a brown ledge with an ink top edge, six 2-wide streams at x 8, 11, …, 23
// falling from y 9, and a pool at the bottom.
void waterfall(C &c) {
  c.rect(2, 4, 28, 5, pal::brown);
  c.rect(2, 4, 28, 1, pal::ink);
  for (int x = 8; x < 24; x += 3) c.rect(x, 9, 2, 16, pal::waterLine);
  c.rect(4, 25, 24, 4, pal::water);
  c.rect(4, 25, 24, 1, pal::waterLine);
}

// Draws a dam seen from above. The reservoir fills rows 0 to 11, the grey wall fills rows 12 to
// 16, and its ink edges are drawn at 12 and 17.
void dam(C &c) {
  c.rect(0, 0, 32, 12, pal::water);
  c.poly({{0, 12}, {32, 12}, {32, 17}, {0, 17}}, pal::grey);
  c.rect(0, 12, 32, 1, pal::ink);
  c.rect(0, 17, 32, 1, pal::ink);
  // Draws five spillway streams at x 3, 10, 17, 24 and 31, each ending in white foam at rows 30
  // and 31. The stream at x 31 is two pixels wide, so only one of its columns fits in the cell.
  for (int x = 3; x < 32; x += 7) c.rect(x, 18, 2, 12, pal::water), c.rect(x, 30, 2, 2, pal::white);
  // The dark walkway line is drawn last so that it lies across the grey wall.
  c.rect(0, 14, 32, 1, pal::darkGrey);
}

// Draws a ferry on flat water. The white hull is a trapezoid, and an ink band is painted over its
// top rows as the deck edge.
void ferry(C &c) {
  seaTex(c, false);
  c.poly({{3, 18}, {29, 18}, {25, 25}, {7, 25}}, pal::white);
  c.poly({{3, 18}, {29, 18}, {28, 20}, {4, 20}}, pal::ink);
  c.rect(7, 22, 19, 2, pal::red);
  c.box(9, 11, 14, 7, pal::white, pal::ink);
  // Draws four cabin windows at x 11, 14, 17 and 20. A red funnel is drawn above the cabin
  // afterwards.
  for (int x = 11; x < 21; x += 3) c.rect(x, 13, 2, 2, pal::window);
  c.box(19, 6, 3, 5, pal::red, pal::ink);
}

// Draws the well as a single glyph that fills the whole cell.
void well(C &c) {
  c.text("井", 0, 0, 32, 32, pal::ink, 26, true);
}

void subwayEntrance(C &c, bool shelter) {
  // steps going down into the ground, seen from above
  c.box(6, 4, 20, 25, pal::lightGrey, pal::ink);
  // Draws step edges every 4 rows, from 8 to 24.
  for (int y = 8; y < 28; y += 4) c.rect(7, y, 18, 1, pal::darkGrey);
  c.rect(11, 5, 10, 3, pal::subway);
  drawGlyphs(c, "M", 15, 5, pal::white, 1);
  // Draws a down-pointing arrow as a triangle head with a shaft above it.
  c.poly({{16, 25}, {12, 19}, {20, 19}}, pal::subway);
  c.rect(15, 12, 2, 7, pal::subway);
  // The shelter draws its roof and two side walls after the steps. On those three sides it covers
  // the outline of the step box.
  if (shelter) {
    c.rect(4, 2, 24, 3, pal::subway);
    c.rect(4, 2, 3, 27, pal::subway);
    c.rect(25, 2, 3, 27, pal::subway);
  }
}

// Draws a ring from two discs of radius 14.5 and 12.5, leaving a 2-pixel band. Inside is a solid
// block, outlined in its own fill colour, with a white panel, two yellow squares and two feet.
void subwaySign(C &c) {
  c.disc(16, 16, 14.5, pal::subway);
  c.disc(16, 16, 12.5, pal::white);
  c.box(9, 7, 14, 14, pal::subway, pal::subway);
  c.rect(11, 9, 10, 5, pal::white);
  c.rect(11, 17, 2, 2, pal::yellow);
  c.rect(19, 17, 2, 2, pal::yellow);
  c.rect(10, 21, 3, 3, pal::subway);
  c.rect(19, 21, 3, 3, pal::subway);
}

// ---- official-style map symbols: ink on white, two-pixel strokes
void ringed(C &c, QRgb col, double r = 14.5, double t = 2) { c.ring(16, 16, r, t, col); }

// Draws text centred in the whole 32×32 cell. A non-zero dy moves the text box down.
void glyph(C &c, const QString &g, QRgb col, int size, int dy = 0) {
  c.text(g, 0, dy, 32, 32, col, size, true);
}

// Draws a gear: eight tooth discs at 45-degree steps on a circle of radius 11.5, a body disc of
// radius 11, and a hub of radius 4.5 in the hub colour. For example, i 2 gives a = π/2, which puts
// a tooth at (16, 27.5).
void gear(C &c, QRgb col, QRgb hub) {
  for (int i = 0; i < 8; ++i) {
    const double a = i * M_PI / 4;
    const double x = 16 + 11.5 * std::cos(a), y = 16 + 11.5 * std::sin(a);
    c.disc(x, y, 3.3, col);
  }
  c.disc(16, 16, 11, col);
  c.disc(16, 16, 4.5, hub);
}

// Draws a building with a gable roof. The walls run from row top down to row 30. The roof is a
// larger ink triangle under a smaller coloured one, which leaves an ink outline. With top 10, the
// ink apex is at y 2 and the coloured apex at y 4.
void building(C &c, QRgb roofCol, QRgb wallCol, int top = 10) {
  c.box(4, top, 24, 30 - top, wallCol, pal::ink);
  c.poly({{2, double(top + 1)}, {16, double(top - 8)}, {30, double(top + 1)}}, pal::ink);
  c.poly({{5, double(top)}, {16, double(top - 6)}, {27, double(top)}}, roofCol);
}

// Draws a grid of 2×2 window squares, cols by rows, starting at x0,y0 and spaced dx,dy apart.
void windows(C &c, int x0, int y0, int cols, int rows, int dx, int dy, QRgb col = pal::window) {
  for (int j = 0; j < rows; ++j)
    for (int i = 0; i < cols; ++i) c.rect(x0 + i * dx, y0 + j * dy, 2, 2, col);
}

void temple(C &c) {
  // 卍: each arm turns anticlockwise
  const QRgb k = pal::ink;
  // The 4-thick vertical and horizontal bars cross at x and y 14 to 17. The four 3-thick hooks
  // that follow each attach to the end of one bar.
  c.rect(14, 5, 4, 22, k);
  c.rect(5, 14, 22, 4, k);
  c.rect(5, 5, 12, 3, k);
  c.rect(24, 5, 3, 12, k);
  c.rect(15, 24, 12, 3, k);
  c.rect(5, 15, 3, 12, k);
}

// Draws a shield-shaped outline in red and then the same shield one pixel smaller on top, so the
// red edge appears twice. A red cross 4 pixels thick goes in the middle.
void hospitalSym(C &c) {
  c.polyOutlined({{5, 4}, {27, 4}, {27, 18}, {16, 29}, {5, 18}}, pal::white, pal::red);
  c.polyOutlined({{6, 5}, {26, 5}, {26, 18}, {16, 28}, {6, 18}}, pal::white, pal::red);
  c.rect(14, 8, 4, 15, pal::red);
  c.rect(9, 13, 14, 4, pal::red);
}

// Draws an X from 20 overlapping t×t squares per diagonal. The second diagonal is the first
// mirrored about x = 31 - x. For example, with t 3 and i 0, the squares sit at (6,6) and (23,6).
void cross(C &c, QRgb col, int t) {
  for (int i = 0; i < 20; ++i) {
    c.rect(6 + i, 6 + i, t, t, col);
    c.rect(25 - i - t + 1, 6 + i, t, t, col);
  }
}

void fire(C &c) {
  // the two-pronged hook of the old fire brigades
  const QRgb k = pal::red;
  // Draws the shaft, then two 3-wide prongs that split up and out from (16,11), then a crossbar
  // below them.
  c.rect(15, 10, 3, 19, k);
  c.line(16, 11, 8, 4, k, 3);
  c.line(16, 11, 24, 4, k, 3);
  c.rect(8, 18, 17, 3, k);
}

// Draws an open book: two white page shapes that meet at the spine, ink edges along their tops and
// bottoms, ink side edges and spine, and grey slanted text lines every 3 rows.
void library(C &c) {
  c.poly({{3, 9}, {15, 12}, {15, 27}, {3, 24}}, pal::white);
  c.poly({{29, 9}, {17, 12}, {17, 27}, {29, 24}}, pal::white);
  c.line(3, 9, 15, 12, pal::ink, 2);
  c.line(17, 12, 29, 9, pal::ink, 2);
  c.line(3, 24, 15, 27, pal::ink, 2);
  c.line(17, 27, 29, 24, pal::ink, 2);
  c.rect(2, 9, 2, 16, pal::ink);
  c.rect(28, 9, 2, 16, pal::ink);
  c.rect(15, 12, 2, 16, pal::ink);
  for (int y = 15; y < 24; y += 3) c.line(6, y, 12, y + 1, pal::grey), c.line(20, y + 1, 26, y, pal::grey);
}

// Draws a classical front: an ink pediment with a white triangle inset, a beam, five columns at x
// 6, 11, 16, 21 and 26, and a base.
void museum(C &c) {
  c.poly({{2, 11}, {16, 3}, {30, 11}}, pal::ink);
  c.poly({{6, 10}, {16, 5}, {26, 10}}, pal::white);
  c.rect(4, 11, 24, 2, pal::ink);
  for (int x = 6; x < 27; x += 5) c.rect(x, 14, 2, 11, pal::ink);
  c.rect(3, 26, 26, 3, pal::ink);
}

void onsen(C &c) {
  const QRgb r = pal::red;
  // The ring around (16,22) runs from y 13 to 31. The white rectangle then covers rows 13 to 21,
  // which leaves only the lower arc as a basin under the steam.
  c.ring(16, 22, 9, 2, r);
  c.rect(6, 13, 20, 9, pal::white);
  c.disc(16, 22, 3, r);
  for (int x : {9, 15, 21}) {
    for (int y = 4; y < 17; ++y) {
      // Each steam wisp moves one pixel right for every second group of 4 rows, which makes a
      // zigzag from y 4 to 16.
      const int off = ((y / 4) % 2) ? 1 : 0;
      c.rect(x + off, y, 2, 1, r);
    }
  }
}

// Reuses the gear, widens its white hub to radius 7, and draws an orange lightning bolt polygon on
// top.
void power(C &c) {
  gear(c, pal::ink, pal::white);
  c.disc(16, 16, 7, pal::white);
  c.poly({{17, 8}, {11, 17}, {16, 17}, {14, 25}, {21, 14}, {16, 14}}, pal::orange);
}

void lighthouse(C &c) {
  // Draws eight rays around the lamp at (16,8). Each ray runs from an inner ellipse (radii 8 and
  // 6) to an outer one (14 and 8). For example, i 0 runs from (24,8) to (30,8). The downward rays
  // are later covered by the tower.
  for (int i = 0; i < 8; ++i) {
    const double a = i * M_PI / 4;
    c.line(16 + int(std::round(8 * std::cos(a))), 8 + int(std::round(6 * std::sin(a))),
           16 + int(std::round(14 * std::cos(a))), 8 + int(std::round(8 * std::sin(a))), pal::orange);
  }
  c.disc(16, 8, 4, pal::yellow);
  // The white tower body is drawn after the rays, so the rays pointing down under the lamp are
  // hidden behind it.
  c.poly({{12, 12}, {20, 12}, {22, 29}, {10, 29}}, pal::white);
  c.poly({{11.5, 17}, {20.5, 17}, {21, 21}, {11, 21}}, pal::red);
  c.poly({{10.5, 25}, {21.5, 25}, {22, 29}, {10, 29}}, pal::red);
  c.line(12, 12, 10, 29, pal::ink);
  c.line(20, 12, 22, 29, pal::ink);
  c.rect(11, 11, 10, 2, pal::ink);
  c.rect(8, 29, 16, 2, pal::ink);
}

void castle(C &c) {
  const QRgb k = pal::ink;
  // Draws an ink block with a white inset 2 pixels in, which leaves a wall 2 pixels thick.
  // Battlements go at x 4, 12 and 20, and a gate goes at the bottom.
  c.rect(4, 14, 24, 14, k);
  c.rect(6, 16, 20, 10, pal::white);
  for (int x = 4; x < 28; x += 8) c.rect(x, 8, 4, 7, k);
  c.rect(13, 20, 6, 8, k);
}

void monument(C &c) {
  // Draws an ink obelisk with a light grey face, standing on a two-step plinth. The disaster
  // monument reuses it and adds bars across the face.
  c.poly({{11, 8}, {16, 3}, {21, 8}, {21, 24}, {11, 24}}, pal::ink);
  c.rect(13, 9, 6, 14, pal::lightGrey);
  c.rect(6, 24, 20, 3, pal::ink);
  c.rect(4, 27, 24, 3, pal::ink);
}

void paddySym(C &c) {
  // Draws four pairs of vertical bars on a 2×2 layout with a 14-pixel pitch.
  for (int i = 0; i < 2; ++i)
    for (int j = 0; j < 2; ++j) {
      c.rect(6 + 14 * i, 5 + 14 * j, 2, 8, pal::ink);
      c.rect(10 + 14 * i, 5 + 14 * j, 2, 8, pal::ink);
    }
}

void fieldSym(C &c) {
  // Draws three V marks in a triangle, two above and one below, each with a 2×2 dot above its
  // centre.
  for (auto [x, y] : {std::pair{9, 9}, {23, 9}, {16, 23}}) {
    c.line(x - 4, y - 4, x, y + 2, pal::ink, 2);
    c.line(x + 4, y - 4, x, y + 2, pal::ink, 2);
    c.rect(x - 1, y - 5, 2, 2, pal::ink);
  }
}

void orchardSym(C &c) {
  // Draws three rings, each with a short stem below, in a triangle.
  for (auto [x, y] : {std::pair{9.0, 10.0}, {23.0, 10.0}, {16.0, 23.0}}) {
    c.ring(x, y, 4.5, 2, pal::ink);
    c.rect(int(x) - 1, int(y) + 4, 2, 4, pal::ink);
  }
}

void teaSym(C &c) {
  // Draws two rings stacked 4 pixels apart at each of three spots.
  for (auto [x, y] : {std::pair{9.0, 12.0}, {23.0, 12.0}, {16.0, 24.0}}) {
    c.ring(x, y - 2, 3.5, 1.5, pal::ink);
    c.ring(x, y + 2, 3.5, 1.5, pal::ink);
  }
}

void broadleafSym(C &c) {
  // Has the same layout as the orchard symbol, but in green with larger rings and longer stems.
  for (auto [x, y] : {std::pair{9.0, 9.0}, {23.0, 9.0}, {16.0, 22.0}}) {
    c.ring(x, y, 5, 2, pal::green);
    c.rect(int(x) - 1, int(y) + 4, 2, 5, pal::green);
  }
}

void coniferSym(C &c) {
  // Draws an inverted V with a trunk at each of three spots, in dark green.
  for (auto [x, y] : {std::pair{9, 6}, {23, 6}, {16, 19}}) {
    c.line(x, y, x - 5, y + 6, pal::darkGreen, 2);
    c.line(x, y, x + 5, y + 6, pal::darkGreen, 2);
    c.rect(x - 1, y + 1, 2, 10, pal::darkGreen);
  }
}

void bamboo(C &c) {
  // Draws three stalks with darker nodes at rows 9, 15, 21 and 27, and one leaf line to each side.
  for (int x : {8, 16, 24}) {
    c.rect(x - 1, 4, 3, 25, pal::green);
    for (int y = 9; y < 29; y += 6) c.rect(x - 1, y, 3, 1, pal::darkGreen);
    c.line(x + 1, 10, x + 5, 7, pal::leaf, 1);
    c.line(x - 1, 16, x - 5, 13, pal::leaf, 1);
  }
}

void grassland(C &c) {
  // Draws a grass tuft at each of three spots: a centre blade, two slanted blades and a ground
  // line below.
  for (auto [x, y] : {std::pair{9, 12}, {23, 12}, {16, 25}}) {
    c.rect(x - 1, y - 6, 2, 7, pal::green);
    c.line(x - 1, y, x - 5, y - 4, pal::green, 2);
    c.line(x, y, x + 4, y - 4, pal::green, 2);
    c.rect(x - 5, y + 1, 11, 1, pal::green);
  }
}

void cemetery(C &c) {
  // Draws three upright stones, each on a wider base.
  for (auto [x, y] : {std::pair{9, 5}, {22, 5}, {15, 18}}) {
    c.rect(x, y, 3, 8, pal::ink);
    c.rect(x - 3, y + 8, 9, 2, pal::ink);
  }
}

void elderHome(C &c) {
  // Uses the shared building with its walls starting at row 12, then adds a framed window and an
  // L-shaped brown mark.
  building(c, pal::roof, pal::wall, 12);
  c.rect(9, 16, 5, 5, pal::window);
  c.frame(9, 16, 5, 5, pal::ink);
  c.rect(18, 18, 2, 11, pal::brown);
  c.rect(18, 17, 5, 2, pal::brown);
}

void court(C &c) {
  // the notice board on a post
  c.box(6, 4, 20, 12, pal::white, pal::ink);
  c.frame(7, 5, 18, 10, pal::ink);
  c.rect(15, 16, 3, 13, pal::ink);
  c.rect(10, 28, 13, 2, pal::ink);
}

void taxOffice(C &c) {
  // Draws three horizontal rods at rows 8, 14 and 22, with brown discs at x 8, 14, 20 and 26
  // between them, inside two side uprights.
  c.rect(4, 8, 24, 2, pal::ink);
  c.rect(4, 22, 24, 2, pal::ink);
  c.rect(4, 14, 24, 2, pal::ink);
  for (int x = 7; x < 27; x += 6) {
    c.disc(x + 1, 12, 2.4, pal::brown);
    c.disc(x + 1, 19, 2.4, pal::brown);
  }
  c.rect(3, 6, 2, 20, pal::ink);
  c.rect(27, 6, 2, 20, pal::ink);
}

void weather(C &c) {
  // Draws a mast with a red pennant, a ring near its foot, and a base bar.
  c.rect(15, 6, 2, 23, pal::ink);
  c.poly({{17, 6}, {29, 10}, {17, 14}}, pal::red);
  c.ring(16, 22, 7, 2, pal::ink);
  c.rect(8, 29, 16, 2, pal::ink);
}

void radioTower(C &c) {
  c.line(16, 6, 9, 30, pal::ink, 2);
  c.line(16, 6, 23, 30, pal::ink, 2);
  c.line(12, 19, 20, 19, pal::ink, 1);
  c.line(11, 24, 21, 24, pal::ink, 1);
  c.line(13, 14, 19, 14, pal::ink, 1);
  // Draws two red rings around the mast top. The white rectangles after them blank out the lower
  // parts, which leaves arcs above the mast top.
  c.ring(16, 6, 4, 1, pal::red);
  c.ring(16, 6, 7, 1, pal::red);
  c.rect(7, 6, 18, 6, pal::white);
  // Redraws the inner ring after the first white rectangle, and the narrower second rectangle then
  // blanks its lower part again.
  c.ring(16, 6, 4, 1, pal::red);
  c.rect(9, 6, 14, 3, pal::white);
  c.disc(16, 6, 2, pal::red);
  // Draws two diagonal three-pixel ticks on each side of the mast, slanting outward: (10,2) to
  // (8,4) and (7,1) to (5,3) on the left, mirrored on the right.
  for (int i = 0; i < 3; ++i) {
    c.px(10 - i, 2 + i, pal::red), c.px(22 + i, 2 + i, pal::red);
    c.px(7 - i, 1 + i, pal::red), c.px(25 + i, 1 + i, pal::red);
  }
}

void chimney(C &c) {
  // Draws a tapered brown stack with an ink cap and foot, and three grey smoke puffs above it.
  c.poly({{13, 9}, {19, 9}, {21, 29}, {11, 29}}, pal::brown);
  c.rect(12, 8, 8, 2, pal::ink);
  c.rect(8, 29, 16, 2, pal::ink);
  c.disc(20, 5, 3, pal::grey);
  c.disc(25, 3, 2.5, pal::lightGrey);
  c.disc(16, 6, 2.5, pal::grey);
}

void windmill(C &c) {
  // Draws a post, a base and four 2-wide blades from (16,14), with a red hub drawn last over the
  // blades.
  c.rect(15, 14, 3, 16, pal::ink);
  c.rect(11, 29, 11, 2, pal::ink);
  c.line(16, 14, 6, 4, pal::ink, 2);
  c.line(16, 14, 27, 4, pal::ink, 2);
  c.line(16, 14, 7, 24, pal::ink, 2);
  c.line(16, 14, 26, 24, pal::ink, 2);
  c.disc(16.5, 14.5, 2.5, pal::red);
}

void historic(C &c) {
  // Draws a ring of radius 14 with three dots in a triangle inside it.
  ringed(c, pal::ink, 14, 2);
  c.disc(10, 20, 2.8, pal::ink);
  c.disc(22, 20, 2.8, pal::ink);
  c.disc(16, 10, 2.8, pal::ink);
}

// ---- guide-map landmarks: colour pictures
void shop(C &c, QRgb awning, const char *label, QRgb labelCol) {
  c.box(2, 10, 28, 20, pal::wall, pal::ink);
  for (int x = 3; x < 29; ++x)
    for (int y = 11; y < 15; ++y) c.px(x, y, ((x - 3) / 3) % 2 ? pal::white : awning);
  c.rect(3, 15, 26, 1, pal::ink);
  c.box(5, 18, 9, 12, pal::window, pal::ink);
  c.box(17, 18, 10, 7, pal::window, pal::ink);
  c.box(3, 2, 26, 9, pal::white, pal::ink);
  drawGlyphs(c, label, 9, 4, labelCol);
}

void konbini2(C &c) {
  // Draws a storefront with a blue and white band and a blue sign showing 24.
  c.box(2, 8, 28, 22, pal::wall, pal::ink);
  c.rect(3, 9, 26, 3, pal::blue);
  c.rect(3, 12, 26, 2, pal::white);
  c.rect(3, 14, 26, 2, pal::blue);
  c.box(5, 18, 10, 12, pal::window, pal::ink);
  c.box(18, 18, 9, 7, pal::window, pal::ink);
  c.box(8, 1, 16, 8, pal::blue, pal::ink);
  drawGlyphs(c, "24", 12, 3, pal::white);
}

void bank(C &c) {
  // Uses the shared building with pale walls, adds grey columns, and draws a green disc with a
  // white yen sign in a 13×13 box centred near the disc.
  building(c, pal::lightGrey, pal::white, 12);
  for (int x = 7; x < 26; x += 5) c.rect(x, 14, 2, 14, pal::grey);
  c.disc(16, 20, 5.5, pal::darkGreen);
  c.text("¥", 10, 14, 13, 13, pal::white, 11, true);
}

void treesGroup(C &c) {
  for (auto [x, y] : {std::pair{9.0, 10.0}, {23.0, 11.0}, {16.0, 21.0}}) {
    // Draws the trunk first, so the crown drawn next covers its top.
    c.rect(int(x) - 1, int(y) + 4, 2, 6, pal::brown);
    c.disc(x, y, 6.5, pal::darkGreen);
    c.disc(x, y, 5.5, pal::leaf);
    c.disc(x - 2, y - 2, 1.6, pal::grass);
  }
}

void pine(C &c) {
  c.rect(15, 24, 3, 6, pal::brown);
  // Draws three tiers of branches as one outlined polygon, over a trunk drawn first.
  c.polyOutlined({{16, 2}, {25, 12}, {20, 12}, {27, 20}, {20, 20}, {28, 26}, {4, 26}, {12, 20}, {5, 20}, {12, 12}, {7, 12}},
                 pal::green, pal::darkGreen);
}

void mountain(C &c) {
  // Draws two peaks, at (12,8) and (21,10), as one outlined shape. A white snow cap polygon goes
  // on each peak.
  c.polyOutlined({{0, 29}, {12, 8}, {17, 15}, {21, 10}, {32, 29}}, pal::lightBrown, pal::brown);
  c.poly({{9, 14}, {12, 8.5}, {15.5, 14}, {13, 13}, {11, 15}}, pal::white);
  c.poly({{19.4, 13}, {21, 10.5}, {23, 14}, {21, 13}}, pal::white);
}

void house(C &c, QRgb roofCol) {
  // Draws walls, a roof triangle outlined in ink, a window and a door. Only the roof colour
  // changes between the two house entries.
  c.box(6, 15, 20, 15, pal::wall, pal::ink);
  c.polyOutlined({{2, 16}, {16, 4}, {30, 16}}, roofCol, pal::ink);
  c.box(9, 19, 5, 5, pal::window, pal::ink);
  c.box(18, 20, 5, 10, pal::lightBrown, pal::ink);
}

void apartment(C &c) {
  c.box(6, 3, 20, 27, 0xFFE6E1D2, pal::ink);
  // Draws a 4×6 grid of windows at a 4-pixel pitch, with the door box drawn over the bottom of the
  // grid.
  windows(c, 9, 6, 4, 6, 4, 4);
  c.box(13, 25, 6, 5, pal::lightBrown, pal::ink);
}

void tower(C &c) {
  const QRgb o = pal::orange;
  // Draws two orange legs from the apex (16,1) to the ground. The deck boxes, cross-braces and red
  // tip that follow are drawn over them.
  c.line(16, 1, 7, 30, o, 2);
  c.line(16, 1, 25, 30, o, 2);
  c.rect(11, 12, 11, 3, pal::white);
  c.box(10, 12, 12, 3, pal::white, o);
  c.box(12, 6, 8, 2, pal::white, o);
  c.line(11, 20, 21, 20, o, 1);
  c.line(9, 25, 23, 25, o, 1);
  c.line(12, 20, 9, 25, o, 1);
  c.line(20, 20, 23, 25, o, 1);
  c.rect(15, 0, 2, 3, pal::red);
}

void supermarket(C &c) {
  // Draws a wide store front with a red band, a window, a framed door, and a sign drawn last above
  // the roof line.
  c.box(1, 9, 30, 21, pal::wall, pal::ink);
  c.rect(2, 10, 28, 4, pal::red);
  c.box(4, 17, 24, 8, pal::window, pal::ink);
  c.rect(12, 25, 8, 5, pal::window);
  c.frame(12, 25, 8, 5, pal::ink);
  // a trolley on the sign
  c.box(9, 1, 14, 8, pal::white, pal::ink);
  c.rect(12, 3, 7, 3, pal::red);
  c.px(13, 6, pal::ink), c.px(17, 6, pal::ink), c.px(11, 2, pal::ink);
}

void restaurant(C &c) {
  // Draws an orange rim from a disc of radius 15 under a white disc of radius 13.5, the same way
  // as the cafe and kindergarten symbols.
  c.disc(16, 16, 15, pal::orange);
  c.disc(16, 16, 13.5, pal::white);
  // fork
  c.rect(10, 7, 1, 6, pal::ink), c.rect(12, 7, 1, 6, pal::ink), c.rect(14, 7, 1, 6, pal::ink);
  c.rect(10, 12, 5, 2, pal::ink);
  c.rect(11, 14, 3, 12, pal::ink);
  // knife
  c.poly({{19, 6}, {22, 6}, {22, 16}, {19, 16}}, pal::ink);
  c.rect(19, 16, 3, 10, pal::ink);
  c.rect(20, 7, 1, 8, pal::grey);
}

void cafe(C &c) {
  // Draws a brown plate rim, a cup box with a ring handle, a saucer bar and two three-pixel steam
  // squiggles.
  c.disc(16, 16, 15, pal::brown);
  c.disc(16, 16, 13.5, pal::white);
  c.box(8, 13, 13, 10, pal::brown, pal::ink);
  c.ring(22, 17, 3.5, 1.5, pal::ink);
  c.rect(7, 23, 16, 2, pal::ink);
  for (int x : {11, 15}) c.px(x, 9, pal::grey), c.px(x + 1, 10, pal::grey), c.px(x, 11, pal::grey);
}

void hotel(C &c) {
  // Draws a violet block with a purple sign showing H, two rows of windows and a door.
  c.box(5, 4, 22, 26, 0xFFDCD2F0, pal::ink);
  c.box(8, 6, 16, 9, pal::purple, pal::ink);
  drawGlyphs(c, "H", 14, 8, pal::white);
  windows(c, 8, 18, 4, 2, 4, 4);
  c.box(13, 25, 6, 5, pal::lightBrown, pal::ink);
}

void pharmacy(C &c) {
  // Draws a green frame two pixels thick around a white square, with a glyph over the inner area.
  c.box(2, 2, 28, 28, pal::white, pal::green);
  c.frame(3, 3, 26, 26, pal::green);
  c.text("薬", 2, 2, 28, 28, pal::green, 22, true);
}

void parkSym(C &c) {
  // Draws a lawn with a frame, sand paths crossing at the centre, and a tree in each quarter.
  c.rect(2, 2, 28, 28, pal::grass);
  c.frame(2, 2, 28, 28, pal::green);
  c.rect(3, 15, 26, 3, pal::sand);
  c.rect(14, 3, 3, 26, pal::sand);
  for (auto [x, y] : {std::pair{8.0, 8.0}, {23.0, 8.0}, {8.0, 24.0}, {23.0, 24.0}}) {
    c.disc(x, y, 4, pal::darkGreen);
    c.disc(x, y, 3, pal::leaf);
  }
}

void playground(C &c) {
  c.rect(0, 0, 32, 32, pal::sand);
  // swing frame and slide
  c.line(3, 29, 9, 5, pal::red, 2);
  c.line(15, 29, 9, 5, pal::red, 2);
  c.rect(8, 5, 13, 2, pal::red);
  c.line(21, 5, 21, 29, pal::red, 2);
  c.rect(14, 7, 1, 10, pal::ink);
  c.rect(18, 7, 1, 10, pal::ink);
  c.rect(13, 17, 7, 2, pal::brown);
  c.line(23, 12, 30, 26, pal::blue, 3);
}

void pool(C &c) {
  // Draws a pool. Lane lines run at rows 10, 15, 20 and 25, and a ladder sits at the top right.
  c.box(2, 4, 28, 24, pal::sky, pal::grey);
  c.rect(3, 5, 26, 22, 0xFF64B4E6);
  for (int y = 10; y < 27; y += 5) c.rect(3, y, 26, 1, pal::white);
  c.rect(26, 6, 2, 5, pal::lightGrey);
}

void stadium(C &c) {
  // Draws concentric discs, each smaller one drawn over the last: grey stands, a light grey tier,
  // a red-brown track and a green pitch. A halfway line and a centre circle go on top.
  c.disc(16, 16, 15, pal::grey);
  c.disc(16, 16, 13, pal::lightGrey);
  c.disc(16, 16, 10, 0xFFC8643C);
  c.disc(16, 16, 8, pal::leaf);
  c.rect(8, 15, 16, 1, pal::white);
  c.ring(16, 16, 3, 1, pal::white);
}

void office(C &c) {
  // Draws a glass tower with dark bands every 4 rows, and an entrance at the foot.
  c.box(7, 2, 18, 28, pal::sky, pal::ink);
  for (int y = 5; y < 27; y += 4) c.rect(9, y, 14, 2, pal::darkBlue);
  c.rect(13, 26, 6, 4, pal::ink);
}

void mansion(C &c) {
  // Draws a cream block with a brown roof edge, a 6×4 grid of windows and a small door.
  c.box(3, 8, 26, 22, 0xFFF0E6D2, pal::ink);
  c.rect(3, 7, 26, 2, pal::brown);
  windows(c, 6, 11, 6, 4, 4, 4);
  c.box(14, 26, 4, 4, pal::lightBrown, pal::ink);
}

void warehouse(C &c) {
  // Draws walls, an outlined roof, and a shutter with grey slats every 2 rows.
  c.box(2, 10, 28, 20, pal::lightGrey, pal::ink);
  c.polyOutlined({{1, 11}, {8, 4}, {24, 4}, {31, 11}}, pal::grey, pal::ink);
  c.box(9, 17, 14, 13, pal::darkGrey, pal::ink);
  for (int y = 19; y < 30; y += 2) c.rect(10, y, 12, 1, pal::grey);
}

void deptStore(C &c) {
  // Draws a pink block with a dark red band, 5×3 windows, and a double door split by an ink line.
  c.box(3, 4, 26, 26, 0xFFF0DCDC, pal::ink);
  c.rect(4, 5, 24, 4, pal::darkRed);
  windows(c, 6, 11, 5, 3, 4, 4, pal::window);
  c.box(11, 24, 10, 6, pal::window, pal::ink);
  c.rect(16, 24, 1, 6, pal::ink);
}

void information(C &c) {
  // Draws a dark blue square with a white inner frame, and builds the letter i from white
  // rectangles.
  c.box(2, 2, 28, 28, pal::darkBlue, pal::darkBlue);
  c.frame(3, 3, 26, 26, pal::white);
  c.rect(14, 7, 4, 4, pal::white);
  c.rect(14, 13, 4, 12, pal::white);
  c.rect(12, 13, 2, 2, pal::white);
  c.rect(12, 23, 8, 2, pal::white);
}

void atm(C &c) {
  // Draws a machine with a screen labelled ATM, a card slot and a 4×2 grid of keys.
  c.box(5, 2, 22, 28, pal::lightGrey, pal::ink);
  c.box(8, 5, 16, 9, pal::sky, pal::ink);
  drawGlyphs(c, "ATM", 10, 7, pal::darkBlue);
  c.rect(9, 17, 14, 2, pal::ink);
  windows(c, 9, 21, 4, 2, 4, 3, pal::darkGrey);
}

void coinLot(C &c) {
  c.rect(0, 0, 32, 32, pal::laneAsphalt);
  // Draws bay lines at x 0, 10, 20 and 30, a yellow P sign, and three wheel stops at x 3, 13 and
  // 23.
  for (int x = 0; x < 32; x += 10) c.rect(x, 4, 1, 24, pal::white);
  c.box(11, 6, 10, 10, pal::yellow, pal::ink);
  c.text("P", 11, 6, 10, 10, pal::ink, 10, true);
  c.box(3, 19, 6, 3, pal::ink, pal::ink);
  c.box(13, 19, 6, 3, pal::ink, pal::ink);
  c.box(23, 19, 6, 3, pal::ink, pal::ink);
}

void postBox(C &c) {
  // Draws a red box with a slot and a white postal mark, standing on a grey post and foot.
  c.box(9, 4, 14, 22, pal::red, pal::darkRed);
  c.rect(11, 8, 10, 2, pal::ink);
  c.text("〒", 9, 11, 14, 14, pal::white, 12, true);
  c.rect(14, 26, 4, 4, pal::darkGrey);
  c.rect(10, 29, 12, 2, pal::darkGrey);
}

void kindergarten(C &c) {
  // Draws a pink rim around a white face with a large glyph.
  c.disc(16, 16, 15, pal::pink);
  c.disc(16, 16, 13.5, pal::white);
  glyph(c, "幼", 0xFFC83C78, 20);
}

void church(C &c) {
  // Uses the shared building with its walls starting at row 16, which drops the roof apex to row
  // 8. This leaves room above for an ink cross, then a door and a round window.
  building(c, pal::lightGrey, pal::white, 16);
  c.rect(15, 0, 2, 10, pal::ink);
  c.rect(12, 3, 8, 2, pal::ink);
  c.box(13, 22, 6, 8, pal::lightBrown, pal::ink);
  c.disc(16, 18.5, 1.6, pal::window);
}

void ward(C &c) {
  // Draws a thicker ring of radius 13 with a solid centre dot.
  ringed(c, pal::ink, 13, 2.5);
  c.disc(16, 16, 4, pal::ink);
}

// ---- more of the official map symbols
void triangulation(C &c) {
  // Draws an outlined triangle and a slightly smaller one on top of it, with a centre dot.
  c.polyOutlined({{16, 5}, {28, 26}, {4, 26}}, pal::white, pal::ink);
  c.polyOutlined({{16, 6.5}, {26.5, 25}, {5.5, 25}}, pal::white, pal::ink);
  c.disc(16, 19, 2, pal::ink);
}

void benchmark(C &c) {
  // Draws a square frame 2 pixels thick with a centre dot.
  c.frame(6, 6, 20, 20, pal::ink, 2);
  c.disc(16, 16, 2.2, pal::ink);
}

void gnssStation(C &c) {
  // Draws a white post with a 2-pixel frame, an ink pointed top and a foot.
  c.box(13, 12, 6, 17, pal::white, pal::ink);
  c.frame(13, 12, 6, 17, pal::ink, 2);
  c.poly({{10, 12}, {16, 4}, {22, 12}}, pal::ink);
  c.rect(9, 28, 14, 2, pal::ink);
}

void mulberry(C &c) {
  // Draws three V marks, each with a stem below its point.
  for (auto [x, y] : {std::pair{9, 8}, {23, 8}, {16, 20}}) {
    c.line(x - 4, y - 3, x, y + 2, pal::ink, 2);
    c.line(x + 4, y - 3, x, y + 2, pal::ink, 2);
    c.rect(x - 1, y + 2, 2, 5, pal::ink);
  }
}

void wasteland(C &c) {
  // Draws three marks, each two short uprights on a ground bar.
  for (auto [x, y] : {std::pair{9, 11}, {23, 11}, {16, 24}}) {
    c.rect(x - 3, y - 6, 2, 6, pal::ink);
    c.rect(x + 1, y - 6, 2, 6, pal::ink);
    c.rect(x - 5, y, 11, 2, pal::ink);
  }
}

void crater(C &c) {
  // Draws a red ring of radius 7 with eight rays from radius 9 to 14 at 45-degree steps. For
  // example, i 0 runs from (25,16) to (30,16).
  c.ring(16, 16, 7, 2, pal::red);
  for (int i = 0; i < 8; ++i) {
    const double a = i * M_PI / 4;
    c.line(16 + int(std::round(9 * std::cos(a))), 16 + int(std::round(9 * std::sin(a))),
           16 + int(std::round(14 * std::cos(a))), 16 + int(std::round(14 * std::sin(a))), pal::red, 2);
  }
}

void disasterMonument(C &c) {
  monument(c);
  // Adds two bars across the obelisk's light grey face, which runs from row 9 to row 22.
  c.rect(13, 13, 6, 2, pal::ink);
  c.rect(13, 17, 6, 2, pal::ink);
}

void tallTower(C &c) {
  // Draws a tall ink spire with a narrow white slit, on a base bar.
  c.poly({{13, 10}, {16, 2}, {19, 10}, {19, 29}, {13, 29}}, pal::ink);
  c.rect(15, 11, 2, 16, pal::white);
  c.rect(9, 28, 14, 2, pal::ink);
}

void oilWell(C &c) {
  // Draws a derrick: two legs from (16,3), a crossbar, a disc near the foot and a ground bar.
  c.line(16, 3, 8, 28, pal::ink, 2);
  c.line(16, 3, 24, 28, pal::ink, 2);
  c.rect(11, 14, 10, 2, pal::ink);
  c.disc(16, 24, 3, pal::ink);
  c.rect(5, 28, 22, 2, pal::ink);
}

void palm(C &c) {
  // Draws three palms, each a trunk with two long fronds and two short upper fronds, all from the
  // trunk top.
  for (auto [x, y] : {std::pair{9, 7}, {23, 7}, {16, 19}}) {
    c.rect(x - 1, y, 2, 9, pal::green);
    c.line(x, y, x - 5, y + 3, pal::green, 2);
    c.line(x, y, x + 5, y + 3, pal::green, 2);
    c.line(x, y, x - 3, y - 3, pal::green, 1);
    c.line(x, y, x + 3, y - 3, pal::green, 1);
  }
}

void mine(C &c) {
  // crossed hammers
  c.line(7, 25, 23, 9, pal::ink, 3);
  c.line(25, 25, 9, 9, pal::ink, 3);
  c.line(19, 5, 27, 13, pal::ink, 4);
  c.line(13, 5, 5, 13, pal::ink, 4);
}

void bambooGrass(C &c) {
  // Draws three tufts, each a stem with two thin leaves and a ground bar.
  for (auto [x, y] : {std::pair{9, 12}, {23, 12}, {16, 25}}) {
    c.rect(x - 1, y - 7, 2, 8, pal::green);
    c.line(x - 1, y - 2, x - 5, y - 6, pal::green, 1);
    c.line(x, y - 4, x + 4, y - 8, pal::green, 1);
    c.rect(x - 4, y, 9, 1, pal::green);
  }
}

void heliport(C &c) {
  // Draws an H from three ink rectangles inside a ring of radius 14.
  ringed(c, pal::ink, 14, 2);
  c.rect(10, 9, 3, 14, pal::ink);
  c.rect(19, 9, 3, 14, pal::ink);
  c.rect(12, 15, 8, 2, pal::ink);
}

void spotHeight(C &c) {
  // Draws a dot with the fixed figure 125 beside it in brown.
  c.disc(8, 16, 2.5, pal::ink);
  drawGlyphs(c, "125", 12, 14, pal::brown);
}

// Holds the drawings for names that the shared symbol, neighbourhood, landmark and ground drawers
// do not take. The map is a function-local static, so it is built once, on first use, and C++
// makes that first build thread-safe. Its keys are string_views of string literals, which live for
// the whole program. Some names share a drawing: sea and water_plain both draw flat water. The
// white, ground_white and blank entries draw nothing, which leaves the canvas's white background.
const std::map<std::string_view, std::function<void(C &)>> &drawings() {
  static const std::map<std::string_view, std::function<void(C &)>> m{
      {"white", [](C &) {}},
      {"ground_white", [](C &) {}},
      {"blank", [](C &) {}},
      {"ground", [](C &c) { c.rect(0, 0, 32, 32, pal::ground); }},
      {"grass", grassTex},
      {"sand", sandTex},
      {"park", parkTex},
      {"paddy", paddyTex},
      {"gravel", gravelTex},
      {"plaza", plazaTex},
      {"tiles", brickTex},
      {"forestfloor", forestTex},
      {"water_plain", [](C &c) { seaTex(c, false); }},
      {"lot", [](C &c) { parkingLot(c, 0); }},
      {"pavement", pavementTex},
      {"rooftops", rooftopsTex},
      {"vegetables", vegetableTex},
      {"parked_cars", parkedCarsTex},
      {"hedge", hedgeTex},
      {"schoolyard", schoolyardTex},
      {"lot_h", [](C &c) { parkingLot(c, 1); }},
      {"lot_v", [](C &c) { parkingLot(c, 2); }},
      {"sea", [](C &c) { seaTex(c, false); }},
      {"sea_waves", [](C &c) { seaTex(c, true); }},
      {"pond", [](C &c) { pond(c, 13); }},
      {"pond_small", [](C &c) {
         // Draws the pond with radius 8, so its rim spans about x 7 to 25. The reeds at x 4, 6 and
         // 26 stand outside the water, each a green stem with a brown head above it.
         pond(c, 8);
         for (int x : {4, 6, 26}) c.rect(x, 20, 1, 6, pal::green), c.rect(x, 19, 1, 2, pal::brown);
       }},
      {"marsh", marsh},
      {"pier", pier},
      {"beach", beach},
      {"harbour", [](C &c) { seaTex(c, false); anchor(c, pal::darkBlue); }},
      {"waterfall", waterfall},
      {"dam", dam},
      {"ferry", ferry},
      {"well", well},
      {"rowing_boats", [](C &c) {
         // boats for hire tied up at a landing stage
         seaTex(c, false);
         // Draws a landing stage across the top seven rows, over the water. It has the same fill
         // and edge as the pier deck.
         c.box(0, 0, 32, 7, 0xFFC8A070, pal::brown);
         for (int i = 0; i < 3; ++i) {
           // Draws three boats at x 3, 13 and 23, each 6 wide with a pointed stern at row 29, and
           // colours the middle one red. A 1-pixel line from the stage at rows 7 to 9 ties each
           // bow on.
           const int x = 3 + i * 10;
           c.polyOutlined({{double(x), 10}, {double(x + 6), 10}, {double(x + 6), 24}, {double(x + 3), 29}, {double(x), 24}},
                          i == 1 ? pal::red : pal::white, pal::ink);
           c.rect(x + 1, 16, 4, 1, pal::brown);
           c.rect(x + 3, 7, 1, 3, pal::ink);
         }
       }},
      {"lock_gate", [](C &c) {
         // a canal lock: stone walls, the chamber, a gate at each end
         c.rect(0, 0, 32, 32, pal::white);
         // Draws the chamber's water in rows 8 to 23, with stone walls above and below it and a
         // darker outer edge.
         c.rect(0, 8, 32, 16, pal::canalWater);
         c.rect(0, 6, 32, 2, pal::stone);
         c.rect(0, 24, 32, 2, pal::stone);
         c.rect(0, 5, 32, 1, pal::stoneDark);
         c.rect(0, 26, 32, 1, pal::stoneDark);
         // Each gate is two brown leaves that slant from the walls and meet at rows 15 and 16, one
         // pixel right of x 5 or x 25.
         for (int x : {5, 25}) {
           c.line(x - 2, 8, x + 1, 15, pal::brown, 2);
           c.line(x - 2, 23, x + 1, 16, pal::brown, 2);
         }
         c.rect(13, 12, 7, 1, pal::waterLine);
         c.rect(11, 18, 7, 1, pal::waterLine);
       }},
      {"subway_entrance", [](C &c) { subwayEntrance(c, false); }},
      {"subway_entrance2", [](C &c) { subwayEntrance(c, true); }},
      {"subway_sign", subwaySign},
      // map symbols
      {"post", [](C &c) { ringed(c, pal::red); glyph(c, "〒", pal::red, 22); }},
      {"post_main", postBox},
      {"school", [](C &c) { glyph(c, "文", pal::ink, 28); }},
      {"school_high", [](C &c) { ringed(c, pal::ink); glyph(c, "文", pal::ink, 20); }},
      {"university", [](C &c) { ringed(c, pal::darkGreen); glyph(c, "大", pal::darkGreen, 20); }},
      {"kindergarten", kindergarten},
      {"shrine", [](C &c) {
         // Draws a torii gate: a top beam, a lower tie beam, two posts from row 6 to 28, and
         // raised tips beyond each end of the top beam.
         c.rect(3, 6, 26, 3, pal::ink);
         c.rect(6, 12, 20, 2, pal::ink);
         c.rect(9, 6, 3, 23, pal::ink);
         c.rect(20, 6, 3, 23, pal::ink);
         c.rect(1, 5, 3, 2, pal::ink);
         c.rect(28, 5, 3, 2, pal::ink);
       }},
      {"temple", temple},
      {"church", church},
      {"hospital", hospitalSym},
      {"clinic", [](C &c) { c.box(3, 3, 26, 26, pal::white, pal::red); c.rect(13, 8, 6, 16, pal::red); c.rect(8, 13, 16, 6, pal::red); }},
      {"police_box", [](C &c) { cross(c, pal::ink, 3); }},
      {"police", [](C &c) { ringed(c, pal::ink); for (int i = 0; i < 14; ++i) { c.rect(9 + i - 1, 9 + i - 1, 3, 3, pal::ink); c.rect(22 - i - 1, 9 + i - 1, 3, 3, pal::ink); } }},
      {"fire", fire},
      {"cityhall", [](C &c) { ringed(c, pal::ink, 14, 2.5); ringed(c, pal::ink, 8, 2.5); }},
      {"ward_office", ward},
      {"library", library},
      {"museum", museum},
      {"onsen", onsen},
      {"factory", [](C &c) { gear(c, pal::ink, pal::white); }},
      {"power", power},
      {"lighthouse", lighthouse},
      {"castle", castle},
      {"monument", monument},
      {"paddy_sym", paddySym},
      {"field", fieldSym},
      {"orchard", orchardSym},
      {"tea", teaSym},
      {"forest_broad", broadleafSym},
      {"forest_conifer", coniferSym},
      {"bamboo", bamboo},
      {"grassland", grassland},
      {"cemetery", cemetery},
      {"elder_home", elderHome},
      {"court", court},
      {"tax_office", taxOffice},
      {"weather", weather},
      {"radio_tower", radioTower},
      {"chimney", chimney},
      {"windmill", windmill},
      {"fishing_port", [](C &c) { anchor(c, pal::ink); }},
      {"historic", historic},
      {"triangulation", triangulation},
      {"benchmark", benchmark},
      {"gnss_station", gnssStation},
      {"mulberry", mulberry},
      {"wasteland", wasteland},
      {"airport_sym", [](C &c) { ringed(c, pal::ink, 14, 2); picto::plane(c, pal::ink); }},
      {"crater", crater},
      {"disaster_monument", disasterMonument},
      {"tall_tower", tallTower},
      {"oil_well", oilWell},
      {"palm_grove", palm},
      {"mine", mine},
      {"bamboo_grass", bambooGrass},
      {"heliport", heliport},
      {"spot_height", spotHeight},
      // landmarks
      {"konbini2", konbini2},
      {"bank", bank},
      {"trees", treesGroup},
      {"pine", pine},
      {"mountain", mountain},
      {"house", [](C &c) { house(c, pal::roof); }},
      {"house2", [](C &c) { house(c, pal::blue); }},
      {"apartment", apartment},
      {"tower", tower},
      {"supermarket", supermarket},
      {"restaurant", restaurant},
      {"cafe", cafe},
      {"hotel", hotel},
      {"pharmacy", pharmacy},
      {"park_sym", parkSym},
      {"playground", playground},
      {"pool", pool},
      {"stadium", stadium},
      {"shop", [](C &c) { shop(c, pal::green, "SHOP", pal::green); }},
      {"office", office},
      {"mansion", mansion},
      {"warehouse", warehouse},
      {"dept_store", deptStore},
      {"information", information},
      {"atm", atm},
      {"coinlot", coinLot},
  };
  // Returns a reference to the static map. Callers may keep it, and they must not rely on it ever
  // changing.
  return m;
}

} // namespace

// Renders a picture spanning w by h cells on a white canvas sized w*kIcon by h*kIcon. For example,
// w 2 and h 1 give a canvas two cells wide. Only drawLandmark and drawGround are tried, and in
// that order: the || stops at the first that returns true. The local drawings map is never
// consulted here. If neither drawer takes the name, the result is a null QImage.
QImage drawBigArt(std::string_view name, int w, int h) {
  Canvas c(pal::white, w * kIcon, h * kIcon);
  // The || binds tighter than ?:, so the whole test is evaluated first and then picks either the
  // canvas image or an empty image.
  return drawLandmark(name, c) || drawGround(name, c) ? c.image() : QImage();
}

// Renders one cell on a white canvas. It tries the shared symbol, neighbourhood, landmark and
// ground drawers in that order, and falls back to the local map only when all four return false. A
// name that any of those drawers accepts therefore takes priority over an entry of the same name
// in the map.
QImage drawArt(std::string_view name) {
  Canvas c(pal::white);
  if (drawSharedSymbol(name, c) || drawNeighbourhood(name, c) || drawLandmark(name, c) ||
      drawGround(name, c))
    return c.image();
  const auto &m = drawings();
  const auto it = m.find(name);
  // For a name found nowhere, returns a default-constructed QImage, which callers can detect with
  // isNull().
  if (it == m.end()) return {};
  // Runs the stored drawing on the fresh canvas. Empty entries such as blank still succeed and
  // give a plain white cell, unlike an unknown name.
  it->second(c);
  return c.image();
}

} // namespace sheetgen
