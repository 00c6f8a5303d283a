// Ground a neighbourhood map tiles with, and what stands in its parks and
// along its streets: surfaces that repeat without a seam, steps and
// riverside paths in every direction, park furniture and street signs seen
// from the front as the other street furniture is, a schoolyard track and a
// plaza over several cells.
#include "Canvas.h"
#include "Draw.h"
#include "Glyphs.h"
#include "Landmarks.h"

#include <algorithm>
#include <cmath>
#include <tuple>
#include <functional>
#include <map>
#include <string>

namespace sheetgen {
namespace {

using C = Canvas;
using Draw = std::function<void(C &)>;

// Draws `d` on a scratch canvas, turned `rot` quarter turns clockwise.
Draw turned(Draw d, int rot) {
  // The drawing lands on a fresh white 32 x 32 canvas and is turned there. Pixels of an RGB32
  // image read back with full alpha, so a transparent value of 0 matches none of them and the
  // whole turned cell, white included, replaces the cell.
  return [d, rot](C &c) {
    C t(pal::white);
    d(t);
    c.copyFrom(orient(t.image(), rot, false), 0, 0, 0);
  };
}

// ---- surfaces; every pattern's period divides 32
void flowerbed(C &c) {
  // Flowers sit every 4 pixels in both directions, and alternate 4-row bands shift right by 2 for
  // a staggered grid. The colour index is (x / 4 + y / 4) % 4: at y = 2 the first flower is at x =
  // 1 with index 0, red; at y = 6 the band shifts, so it is at x = 3 with index 1, yellow.
  c.rect(0, 0, 32, 32, 0xFF8C6446);
  const QRgb blooms[] = {pal::red, pal::yellow, pal::pink, pal::white};
  for (int y = 2; y < 32; y += 4)
    for (int x = 1 + (y / 4 % 2) * 2; x < 32; x += 4) {
      c.px(x, y + 1, pal::green);
      c.rect(x, y, 2, 1, blooms[(x / 4 + y / 4) % 4]);
    }
}

// Two 4-pixel stripes make an 8-pixel period, four of them per cell.
void lawnStripes(C &c) {
  for (int x = 0; x < 32; x += 8) {
    c.rect(x, 0, 4, 32, pal::grass);
    c.rect(x + 4, 0, 4, 32, 0xFFA0D282);
  }
}

void cobbles(C &c) {
  c.rect(0, 0, 32, 32, 0xFFB4AAA0);
  // 4 x 4 outlined stones; every second row of stones starts 2 pixels in, and its last stone is
  // clipped at the right edge.
  for (int y = 0; y < 32; y += 4)
    for (int x = (y / 4 % 2) * 2; x < 32; x += 4) c.box(x, y, 4, 4, 0xFFC8BEB4, 0xFF8C8278);
}

void woodDeck(C &c) {
  c.rect(0, 0, 32, 32, 0xFFC89664);
  // A seam every 4 rows; the nail dots below alternate between x = 3, 19 and x = 11, 27 from one
  // board to the next.
  for (int y = 0; y < 32; y += 4) c.rect(0, y, 32, 1, pal::brown);
  for (int y = 0; y < 32; y += 4)
    for (int x = (y / 4 % 2) * 8 + 3; x < 32; x += 16) c.px(x, y + 2, pal::brown);
}

void concrete(C &c) {
  c.rect(0, 0, 32, 32, 0xFFD2D2D2);
  // Joints are drawn only along the top and left edges and through the middle, so when cells are
  // tiled the next cell's top and left joints close the pattern into an even 16-pixel grid.
  c.rect(0, 0, 32, 1, pal::grey);
  c.rect(0, 0, 1, 32, pal::grey);
  c.rect(0, 16, 32, 1, pal::grey);
  c.rect(16, 0, 1, 32, pal::grey);
}

void asphaltPlain(C &c) {
  c.rect(0, 0, 32, 32, pal::streetAsphalt);
  // Specks at fixed places keep every tile of plain asphalt the same.
  for (auto [x, y] : {std::pair{5, 7}, {21, 3}, {13, 19}, {28, 25}, {3, 28}}) c.px(x, y, pal::grey);
}

void dirt(C &c) {
  c.rect(0, 0, 32, 32, 0xFFD2B48C);
  for (auto [x, y] : {std::pair{4, 5}, {18, 9}, {26, 2}, {9, 20}, {23, 24}, {14, 29}, {30, 15}})
    c.rect(x, y, 2, 1, 0xFFB4966E);
}

void orchardRows(C &c) {
  c.rect(0, 0, 32, 32, pal::grass);
  // Four trees at pixel corners (8, 8), (24, 8), (8, 24) and (24, 24); the smaller leaf disc
  // leaves a one-pixel dark rim.
  for (int y = 8; y < 32; y += 16)
    for (int x = 8; x < 32; x += 16) {
      c.disc(x, y, 5.5, pal::darkGreen);
      c.disc(x, y, 4.5, pal::leaf);
      c.px(x - 2, y - 1, pal::red), c.px(x + 1, y + 1, pal::red), c.px(x + 2, y - 2, pal::red);
    }
}

void teaRows(C &c) {
  c.rect(0, 0, 32, 32, 0xFFD2B48C);
  // A bush row every 8 pixels, 5 rows high, with a light top row and a dark bottom row.
  for (int y = 0; y < 32; y += 8) {
    c.rect(0, y + 1, 32, 5, pal::green);
    c.rect(0, y + 1, 32, 1, pal::leaf);
    c.rect(0, y + 5, 32, 1, pal::darkGreen);
  }
}

void steppingStones(C &c) {
  c.rect(0, 0, 32, 32, pal::grass);
  // Stones on a 16-pixel grid, with every second row of stones shifted by 8.
  for (auto [x, y] : {std::pair{2, 2}, {18, 2}, {10, 10}, {26, 10}, {2, 18}, {18, 18}, {10, 26}, {26, 26}}) {
    c.box(x, y, 6, 5, pal::lightGrey, pal::grey);
    c.px(x + 1, y + 1, pal::white);
  }
}

void rubberSurface(C &c) {
  c.rect(0, 0, 32, 32, 0xFFD2643C);
  // Speckles in the same staggered 4-pixel grid as the flowerbed.
  for (int y = 1; y < 32; y += 4)
    for (int x = (y / 4 % 2) * 2 + 1; x < 32; x += 4) c.px(x, y, 0xFFE68250);
}

// ---- steps and slopes, the top of the flight to the north; turned
void steps(C &c) {
  // A tread every 4 rows: a dark line, then a white line just below it.
  c.rect(4, 0, 24, 32, pal::lightGrey);
  for (int y = 2; y < 32; y += 4) {
    c.rect(4, y, 24, 1, pal::darkGrey);
    c.rect(4, y + 1, 24, 1, pal::white);
  }
  c.rect(2, 0, 2, 32, pal::grey);
  c.rect(28, 0, 2, 32, pal::grey);
  // the handrail, and an arrow pointing up the flight
  c.rect(3, 0, 1, 32, pal::ink);
  // The arrow tip at y = 6 is the north end, so each turned copy points to the top of its flight.
  c.poly({{16, 6}, {21, 12}, {11, 12}}, pal::darkGrey);
}

// A path along a river's bank: the water to the south, a railing between.
void riverside(C &c) {
  // From north to south: grass in rows 0 to 4, the path in rows 5 to 13, the railing in rows 12 to
  // 14, a stone bank in rows 15 to 17 and water in rows 18 to 31.
  c.rect(0, 0, 32, 5, pal::grass);
  c.rect(0, 5, 32, 9, pal::path);
  c.rect(0, 5, 32, 1, pal::sandDark);
  c.rect(0, 14, 32, 1, pal::ink);
  for (int x = 2; x < 32; x += 8) c.rect(x, 12, 1, 3, pal::ink);
  // Drawn after the posts, so the top rail covers each post's top pixel.
  c.rect(0, 12, 32, 1, pal::darkGrey);
  c.rect(0, 15, 32, 3, pal::stone);
  c.rect(0, 18, 32, 14, pal::water);
  c.rect(0, 18, 32, 1, pal::waterLine);
  for (int x = 3; x < 32; x += 10) c.rect(x, 24, 4, 1, pal::waterLine);
}

// ---- park things and street signs, seen from the front
void groundLine(C &c) { c.rect(0, 30, 32, 2, pal::lightGrey); }

void cherryTree(C &c) {
  // Each front-view drawing starts with this ground strip in rows 30 and 31, then draws over it.
  groundLine(c);
  c.rect(15, 18, 3, 12, pal::brown);
  c.line(16, 20, 9, 13, pal::brown, 2);
  c.line(16, 19, 23, 12, pal::brown, 2);
  for (auto [x, y, r] : {std::tuple{9.0, 11.0, 6.0}, {23.0, 11.0, 6.0}, {16.0, 8.0, 7.0}}) {
    c.disc(x, y, r, 0xFFE696B4);
    // The inner disc is 2 smaller and one pixel up and left, so the darker colour shows only as a
    // rim on the lower right.
    c.disc(x - 1, y - 1, r - 2, pal::pink);
  }
  for (auto [x, y] : {std::pair{10, 9}, {19, 6}, {24, 12}, {14, 12}}) c.px(x, y, pal::white);
}

void ginkgoTree(C &c) {
  groundLine(c);
  c.rect(15, 20, 3, 10, pal::brown);
  // polyOutlined puts the orange edge inside the triangle, so the crown keeps its full size.
  c.polyOutlined({{16, 2}, {26, 20}, {6, 20}}, pal::yellow, pal::orange);
  c.poly({{16, 6}, {19, 12}, {16, 11}}, 0xFFFFE678);
}

void gardenPine(C &c) {
  groundLine(c);
  c.line(15, 29, 12, 18, pal::brown, 3);
  c.line(13, 19, 20, 10, pal::brown, 2);
  // Three tiers, each an outlined box with a light stripe inset 2 pixels on each side.
  for (auto [x, y, w] : {std::tuple{3, 17, 16}, {13, 9, 16}, {8, 3, 12}}) {
    c.box(x, y, w, 5, pal::green, pal::darkGreen);
    c.rect(x + 2, y + 1, w - 4, 1, pal::leaf);
  }
}

void palmTree(C &c) {
  groundLine(c);
  c.poly({{15, 30}, {18, 30}, {18, 10}, {16, 10}}, pal::lightBrown);
  // Bands every 3 rows, from row 13 up to row 27.
  for (int y = 13; y < 30; y += 3) c.rect(15, y, 3, 1, pal::brown);
  for (auto [x, y] : {std::pair{4, 14}, {28, 14}, {8, 4}, {24, 4}, {16, 2}})
    c.line(17, 10, x, y, pal::green, 2);
  // Two small discs at the trunk top, either side of where the fronds start.
  c.disc(15, 12, 1.5, pal::brown), c.disc(19, 12, 1.5, pal::brown);
}

void shrubRound(C &c) {
  groundLine(c);
  c.disc(16, 20, 10, pal::darkGreen);
  c.disc(16, 20, 9, pal::green);
  c.disc(13, 17, 3, pal::leaf);
  c.rect(4, 28, 24, 2, pal::darkGreen);
}

void planter(C &c) {
  groundLine(c);
  c.box(4, 20, 24, 10, pal::lightBrown, pal::ink);
  c.rect(5, 22, 22, 1, pal::brown);
  for (int x = 6; x < 27; x += 4) {
    c.rect(x + 1, 14, 1, 6, pal::green);
    // The disc centre x + 1.5 is the middle of column x + 1, the column the stem is drawn in.
    c.disc(x + 1.5, 13, 2, x % 8 ? pal::red : pal::yellow);
  }
}

void stoneLantern(C &c) {
  groundLine(c);
  // Built from the top down: roof, firebox with its lit window, then the stacked base blocks.
  c.polyOutlined({{7, 10}, {16, 3}, {25, 10}}, pal::grey, pal::ink);
  c.box(10, 10, 12, 7, pal::lightGrey, pal::ink);
  c.rect(13, 12, 6, 3, pal::yellow);
  c.box(8, 17, 16, 3, pal::grey, pal::ink);
  c.box(13, 20, 6, 7, pal::lightGrey, pal::ink);
  c.box(9, 27, 14, 3, pal::grey, pal::ink);
}

void hokora(C &c) {
  groundLine(c);
  c.box(9, 14, 14, 12, pal::lightBrown, pal::ink);
  c.polyOutlined({{5, 15}, {16, 6}, {27, 15}}, pal::darkGrey, pal::ink);
  c.rect(12, 17, 8, 9, pal::brown);
  c.rect(15, 19, 2, 4, pal::yellow);
  c.box(7, 26, 18, 4, pal::grey, pal::ink);
  c.rect(11, 13, 10, 1, pal::red);
}

void gazebo(C &c) {
  groundLine(c);
  c.polyOutlined({{2, 13}, {16, 3}, {30, 13}}, pal::darkGreen, pal::ink);
  for (int x : {5, 26}) c.rect(x, 13, 2, 17, pal::brown);
  c.box(9, 21, 14, 3, pal::lightBrown, pal::ink);
  c.rect(11, 24, 2, 6, pal::brown), c.rect(19, 24, 2, 6, pal::brown);
}

void drinkingFountain(C &c) {
  groundLine(c);
  c.box(12, 14, 8, 16, pal::lightGrey, pal::ink);
  c.box(8, 10, 16, 5, pal::grey, pal::ink);
  c.rect(15, 6, 2, 4, pal::darkGrey);
  c.line(17, 6, 21, 4, pal::sky, 1);
  c.rect(21, 4, 1, 6, pal::sky);
}

void fountain(C &c) {
  groundLine(c);
  c.box(3, 22, 26, 8, pal::lightGrey, pal::ink);
  c.rect(4, 23, 24, 3, pal::water);
  c.box(13, 12, 6, 11, pal::lightGrey, pal::ink);
  for (int i = 0; i < 5; ++i) {
    // Step i puts a dark pixel at (16 +/- 2i, 10 + 2i) and a light one a pixel higher and further
    // out, so two jets fall away from the centre.
    c.px(16 - i * 2, 10 + i * 2, pal::waterLine), c.px(16 + i * 2, 10 + i * 2, pal::waterLine);
    c.px(15 - i * 2, 9 + i * 2, pal::sky), c.px(17 + i * 2, 9 + i * 2, pal::sky);
  }
  c.rect(15, 3, 2, 9, pal::sky);
}

void swing(C &c) {
  groundLine(c);
  c.rect(3, 4, 26, 2, pal::red);
  // The legs run from the crossbar ends out to the cell's edges.
  c.line(4, 6, 1, 29, pal::red, 2);
  c.line(27, 6, 30, 29, pal::red, 2);
  for (int x : {9, 19}) {
    c.rect(x, 6, 1, 16, pal::ink), c.rect(x + 4, 6, 1, 16, pal::ink);
    c.rect(x - 1, 22, 7, 2, pal::brown);
  }
}

void slide(C &c) {
  groundLine(c);
  c.rect(5, 8, 2, 22, pal::blue);
  c.rect(11, 8, 2, 22, pal::blue);
  for (int y = 12; y < 30; y += 4) c.rect(5, y, 8, 1, pal::blue);
  c.box(4, 6, 10, 3, pal::yellow, pal::ink);
  // The chute runs from the platform down to the ground at the right edge.
  c.poly({{13, 6}, {16, 6}, {30, 27}, {30, 30}, {26, 30}, {13, 9}}, pal::red);
}

void seesaw(C &c) {
  groundLine(c);
  c.poly({{12, 29}, {16, 20}, {20, 29}}, pal::darkGrey);
  // A 3-pixel-thick board rising to the right across the pivot triangle.
  c.line(3, 26, 29, 16, pal::yellow, 3);
  c.rect(4, 20, 2, 5, pal::ink);
  c.rect(26, 10, 2, 5, pal::ink);
}

void jungleGym(C &c) {
  groundLine(c);
  for (int x = 3; x < 30; x += 6) c.rect(x, 6, 2, 24, pal::blue);
  // Rungs at y = 6, 12, 18 and 24; y % 12 is 0 only at 12 and 24, so red and yellow alternate.
  for (int y = 6; y < 30; y += 6) c.rect(3, y, 26, 2, y % 12 ? pal::red : pal::yellow);
}

void sandpit(C &c) {
  c.rect(0, 0, 32, 32, pal::grass);
  c.box(2, 5, 28, 23, pal::sand, pal::lightBrown);
  c.frame(3, 6, 26, 21, pal::lightBrown);
  for (auto [x, y] : {std::pair{7, 10}, {20, 21}, {11, 22}, {24, 11}}) c.px(x, y, pal::sandDark);
  // a bucket and a spade left in the sand
  c.poly({{8, 14}, {15, 14}, {14, 21}, {9, 21}}, pal::red);
  c.rect(8, 13, 8, 1, pal::darkRed);
  c.ring(11.5, 13, 3.5, 1, pal::ink);
  c.rect(8, 13, 8, 1, pal::darkRed);
  c.line(19, 11, 24, 19, pal::brown, 1);
  c.poly({{23, 18}, {27, 19}, {26, 24}, {22, 22}}, pal::blue);
}

void bars(C &c) {
  groundLine(c);
  // Three posts, with a bar between each pair at a different height.
  for (int x : {3, 15, 27}) c.rect(x, 8, 2, 22, pal::darkGrey);
  c.rect(3, 10, 13, 2, pal::red);
  c.rect(15, 16, 14, 2, pal::blue);
}

void parkToilet(C &c) {
  groundLine(c);
  c.box(4, 10, 24, 20, pal::wall, pal::ink);
  c.polyOutlined({{2, 11}, {6, 5}, {26, 5}, {30, 11}}, pal::brown, pal::ink);
  c.box(7, 15, 7, 15, pal::blue, pal::ink);
  c.box(18, 15, 7, 15, pal::red, pal::ink);
  // Two figures, one on each door, each built from a disc head and a rectangle or triangle body.
  c.disc(10.5, 18, 1.5, pal::white), c.rect(9, 20, 3, 5, pal::white);
  c.disc(21.5, 18, 1.5, pal::white), c.poly({{21.5, 20}, {24, 25}, {19, 25}}, pal::white);
}

void bicycleRack(C &c) {
  groundLine(c);
  // a bicycle standing in a row of hoops
  for (int x : {3, 27}) c.rect(x, 18, 2, 12, pal::darkGrey);
  c.rect(3, 18, 26, 2, pal::darkGrey);
  // The pictogram is drawn on a white scratch canvas and copied 3 pixels lower with white as the
  // transparent colour, so any white it contains would not appear.
  C t(pal::white);
  picto::bike(t, pal::blue);
  c.copyFrom(t.image(), 0, 3, pal::white);
}

void trafficCone(C &c) {
  groundLine(c);
  c.poly({{12, 27}, {16, 5}, {20, 27}}, pal::orange);
  c.rect(13, 12, 6, 3, pal::white);
  c.rect(12, 19, 8, 3, pal::white);
  c.box(7, 27, 18, 3, pal::orange, pal::ink);
}

void roadWorks(C &c) {
  groundLine(c);
  // the barrier and the sign of works on the road
  c.box(2, 19, 28, 5, pal::yellow, pal::ink);
  // Slanted parallelograms every 6 pixels give the barrier its stripes.
  for (int x = 4; x < 30; x += 6) c.poly({{double(x), 23}, {double(x + 3), 20}, {double(x + 5), 20}, {double(x + 2), 23}}, pal::ink);
  c.rect(4, 24, 2, 6, pal::ink), c.rect(26, 24, 2, 6, pal::ink);
  c.box(9, 2, 14, 14, pal::yellow, pal::ink);
  c.disc(16, 6, 1.6, pal::ink);
  c.line(16, 8, 14, 13, pal::ink, 2);
  c.line(15, 9, 20, 11, pal::ink, 1);
  c.rect(15, 16, 2, 3, pal::ink);
}

void manhole(C &c) {
  c.rect(0, 0, 32, 32, pal::streetAsphalt);
  c.disc(16, 16, 11, pal::darkGrey);
  c.disc(16, 16, 10, pal::grey);
  // Five lines each way at 4-pixel spacing, from 8 to 23.
  for (int i = -8; i <= 8; i += 4) c.rect(8, 16 + i, 16, 1, pal::darkGrey), c.rect(16 + i, 8, 1, 16, pal::darkGrey);
  // Drawn after the grid, so the rim stays unbroken where the lines reach it.
  c.ring(16, 16, 10, 1, pal::darkGrey);
}

void drainGrate(C &c) {
  c.rect(0, 0, 32, 32, pal::streetAsphalt);
  c.box(4, 10, 24, 12, pal::darkGrey, pal::ink);
  // Seven slats, at x = 6, 9 and so on up to 24.
  for (int x = 6; x < 27; x += 3) c.rect(x, 11, 1, 10, pal::ink);
}

void signPost(C &c) {
  groundLine(c);
  // Each sign post calls this first, so the sign face drawn next covers the top of the pole.
  c.rect(15, 16, 2, 14, pal::grey);
}

void stopPost(C &c) {
  signPost(c);
  c.polyOutlined({{3, 2}, {29, 2}, {16, 20}}, pal::red, pal::white);
  // Uses text's default font family; only strongly lit pixels of the glyph are kept.
  c.text(QString::fromUtf8("止"), 9, 3, 14, 11, pal::white, 10, true);
}

void speedPost(C &c) {
  signPost(c);
  c.disc(16, 10, 10, pal::red);
  c.disc(16, 10, 7.5, pal::white);
  // Two 3 x 5 glyphs with a gap make 7 pixels, so the digits fill columns 11 to 17 and rows 8 to
  // 12.
  drawGlyphs(c, "30", 11, 8, pal::blue);
}

void schoolZonePost(C &c) {
  signPost(c);
  c.polyOutlined({{16, 0}, {29, 13}, {16, 26}, {3, 13}}, pal::yellow, pal::ink);
  c.disc(13, 8, 1.6, pal::ink), c.rect(12, 10, 3, 6, pal::ink);
  c.disc(19, 9, 1.3, pal::ink), c.rect(18, 11, 2, 5, pal::ink);
  c.line(13, 16, 12, 19, pal::ink), c.line(19, 16, 20, 19, pal::ink);
}

void crossingPost(C &c) {
  signPost(c);
  c.box(4, 1, 24, 20, pal::blue, pal::white);
  // White edge on white fill draws a plain white triangle.
  c.polyOutlined({{16, 3}, {26, 18}, {6, 18}}, pal::white, pal::white);
  c.disc(16, 9, 1.6, pal::ink);
  c.line(16, 11, 14, 16, pal::ink, 2);
  for (int x = 8; x < 25; x += 3) c.rect(x, 17, 2, 1, pal::ink);
}

void directionPost(C &c) {
  groundLine(c);
  c.rect(15, 4, 2, 26, pal::brown);
  c.polyOutlined({{3, 6}, {24, 6}, {29, 9}, {24, 12}, {3, 12}}, pal::white, pal::ink);
  c.polyOutlined({{29, 14}, {8, 14}, {3, 17}, {8, 20}, {29, 20}}, pal::white, pal::ink);
  c.rect(6, 9, 14, 1, pal::darkGrey);
  c.rect(12, 17, 14, 1, pal::darkGrey);
}

void mapBoard(C &c) {
  groundLine(c);
  c.rect(6, 20, 2, 10, pal::darkGrey), c.rect(24, 20, 2, 10, pal::darkGrey);
  c.box(2, 3, 28, 18, pal::white, pal::ink);
  c.rect(3, 4, 26, 3, pal::darkBlue);
  c.rect(5, 9, 22, 10, pal::grass);
  c.rect(5, 13, 22, 2, pal::streetAsphalt);
  c.rect(14, 9, 2, 10, pal::streetAsphalt);
  c.disc(20, 11, 1.6, pal::red);
}

void noticeBoard(C &c) {
  groundLine(c);
  c.polyOutlined({{1, 6}, {5, 2}, {27, 2}, {31, 6}}, pal::darkGrey, pal::ink);
  c.box(3, 6, 26, 15, pal::lightBrown, pal::ink);
  c.box(5, 8, 8, 10, pal::white, pal::grey);
  c.box(15, 8, 11, 6, pal::yellow, pal::grey);
  c.rect(7, 21, 2, 9, pal::brown), c.rect(23, 21, 2, 9, pal::brown);
}

void flagPole(C &c) {
  groundLine(c);
  c.rect(15, 2, 2, 28, pal::grey);
  c.box(17, 3, 13, 9, pal::white, pal::ink);
  c.disc(23.5, 7.5, 2.5, pal::red);
  c.box(11, 27, 10, 3, pal::lightGrey, pal::ink);
}

void clockPost(C &c) {
  groundLine(c);
  c.rect(15, 14, 2, 16, pal::darkGreen);
  c.disc(16, 9, 7.5, pal::darkGreen);
  c.disc(16, 9, 6, pal::white);
  c.rect(15, 5, 1, 5, pal::ink);
  c.rect(16, 9, 4, 1, pal::ink);
  c.box(12, 27, 8, 3, pal::darkGreen, pal::ink);
}

void statue(C &c) {
  groundLine(c);
  c.box(8, 20, 16, 10, pal::lightGrey, pal::ink);
  c.disc(16, 5, 3, 0xFF5A7864);
  c.poly({{11, 9}, {21, 9}, {20, 20}, {12, 20}}, 0xFF5A7864);
  c.line(20, 10, 25, 4, 0xFF5A7864, 2);
}

void aedBox(C &c) {
  groundLine(c);
  c.box(7, 4, 18, 24, pal::white, pal::ink);
  c.rect(8, 5, 16, 7, pal::red);
  // Three glyphs fill columns 10 to 20 and rows 6 to 10, inside the red band.
  drawGlyphs(c, "AED", 10, 6, pal::white);
  c.disc(16, 19, 5, pal::green);
  c.rect(15, 16, 2, 6, pal::white), c.rect(13, 18, 6, 2, pal::white);
}

void handPump(C &c) {
  groundLine(c);
  c.box(12, 8, 7, 20, pal::darkGreen, pal::ink);
  c.rect(18, 12, 6, 2, pal::darkGreen);
  c.line(12, 9, 4, 5, pal::ink, 2);
  c.box(8, 26, 16, 4, pal::grey, pal::ink);
  c.rect(22, 14, 2, 5, pal::sky);
}

void fireExtinguisher(C &c) {
  groundLine(c);
  // a fire extinguisher on the street, in its red box
  c.box(6, 4, 20, 26, pal::red, pal::darkRed);
  c.rect(8, 6, 16, 7, pal::white);
  // At pixel size 5 only pixels above the grey threshold in Canvas::text survive.
  c.text(QString::fromUtf8("消火器"), 8, 6, 16, 7, pal::red, 5, false);
  c.box(12, 14, 8, 15, pal::red, pal::ink);
  c.rect(14, 12, 4, 2, pal::ink);
  c.line(18, 13, 22, 20, pal::ink, 1);
  c.rect(13, 18, 6, 4, pal::white);
}

void bicycleLaneMark(C &c) {
  // the bicycle lane mark painted at the road's edge
  c.rect(0, 0, 32, 32, pal::streetAsphalt);
  c.rect(0, 4, 32, 24, pal::blue);
  C t(0xFF000000);
  // The pictogram is drawn on black with a marker colour, and only marker pixels in rows 6 to 25
  // become white, so nothing else it draws carries over and the mark stays inside the blue band of
  // rows 4 to 27.
  picto::bike(t, 0xFF123456);
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x)
      if (t.at(x, y) == 0xFF123456 && y >= 6 && y < 26) c.px(x, y, pal::white);
  c.poly({{26, 8}, {31, 16}, {26, 24}}, pal::white);
}

void benchRoofed(C &c) {
  groundLine(c);
  c.box(2, 4, 28, 4, pal::darkGreen, pal::ink);
  c.rect(4, 8, 2, 22, pal::darkGrey), c.rect(26, 8, 2, 22, pal::darkGrey);
  c.box(7, 19, 18, 3, pal::lightBrown, pal::ink);
  c.box(7, 14, 18, 3, pal::lightBrown, pal::ink);
  c.rect(9, 22, 2, 8, pal::darkGrey), c.rect(21, 22, 2, 8, pal::darkGrey);
}

void pergola(C &c) {
  groundLine(c);
  // a wisteria trellis over a bench
  for (int x : {4, 26}) c.rect(x, 8, 2, 22, pal::brown);
  c.rect(2, 6, 28, 2, pal::brown);
  for (int x = 4; x < 29; x += 4) c.rect(x, 4, 1, 4, pal::brown);
  for (int x = 5; x < 27; x += 3)
    for (int y = 8; y < 8 + 4 + (x % 4); ++y) c.px(x, y, (y % 2) ? pal::purple : 0xFFB496DC);
  c.box(9, 22, 14, 3, pal::lightBrown, pal::ink);
  c.rect(10, 25, 2, 5, pal::brown), c.rect(20, 25, 2, 5, pal::brown);
}

void picnicTable(C &c) {
  groundLine(c);
  c.box(3, 12, 26, 4, pal::lightBrown, pal::ink);
  c.line(8, 16, 4, 29, pal::brown, 2);
  c.line(24, 16, 28, 29, pal::brown, 2);
  c.box(1, 21, 30, 3, pal::lightBrown, pal::ink);
  c.polyOutlined({{11, 6}, {21, 6}, {16, 2}}, pal::red, pal::darkRed);
  c.rect(15, 6, 2, 6, pal::ink);
}

void archedBridge(C &c) {
  // a red arched footbridge over a garden pond
  c.rect(0, 20, 32, 12, pal::water);
  c.rect(0, 20, 32, 1, pal::waterLine);
  // 17 points along the top of the arch from x = 2 to 30, then back along a curve 4 lower, close
  // into a 4-pixel-thick arch; at t = 0.5 the top is at y = 10 and the underside at 14.
  std::vector<QPointF> arch;
  for (int i = 0; i <= 16; ++i) {
    const double t = i / 16.0;
    arch.push_back({2 + 28 * t, 20 - 10 * std::sin(M_PI * t)});
  }
  for (int i = 16; i >= 0; --i) {
    const double t = i / 16.0;
    arch.push_back({2 + 28 * t, 24 - 10 * std::sin(M_PI * t)});
  }
  c.polyOutlined(arch, pal::red, pal::darkRed);
  for (int x = 6; x < 28; x += 5) {
    // The post rises 5 pixels from the arch's top at its column: at x = 6, sin(pi / 7) is about
    // 0.43, top = int(15.7) = 15, so the post fills rows 10 to 14.
    const int top = int(20 - 10 * std::sin(M_PI * (x - 2) / 28.0));
    c.rect(x, top - 5, 1, 5, pal::darkRed);
  }
}

// ---- over several cells
void schoolTrack(C &c) {
  // a schoolyard of three by two cells: the oval track round a pitch
  const int w = c.image().width(), h = c.image().height();
  c.rect(0, 0, w, h, 0xFFE6C8A0);
  for (int y = 3; y < h; y += 8)
    for (int x = 2 + (y / 8 % 2) * 4; x < w; x += 8) c.px(x, y, 0xFFCDAA82);
  const double r = h / 2.0 - 5, lx = 5 + r, rx = w - 5 - r, cy = h / 2.0;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // Clamping x to [lx, rx] measures distance to the centre segment, so each line is a stadium
      // of two straights and two half circles.
      const double px = std::clamp(x + 0.5, lx, rx);
      const double d = std::hypot(x + 0.5 - px, y + 0.5 - cy);
      // Three lane lines, at r, r - 4 and r - 8, each about one pixel wide.
      if (std::abs(d - r) < 0.6 || std::abs(d - (r - 4)) < 0.6 || std::abs(d - (r - 8)) < 0.6)
        c.px(x, y, pal::white);
    }
  // With r = 27 the halfway line starts at y = 15 and runs 34 pixels, to y = 48.
  c.rect(w / 2, int(cy - r + 10), 1, int(2 * r - 20), pal::white);
  c.ring(w / 2.0, cy, 5, 1, pal::white);
  // goals at both ends, a start line
  c.rect(int(lx) - 6, int(cy) - 4, 2, 8, pal::white);
  c.rect(int(rx) + 4, int(cy) - 4, 2, 8, pal::white);
  // With r = 27 and cy = 32, the start line covers rows 51 to 58 and so crosses the lanes at 55
  // and 59 below the centre.
  c.rect(int(lx) + 6, int(cy + r - 8), 1, 8, pal::white);
}

void fountainPlaza(C &c) {
  // a paved square of two by two cells round a fountain, benches on each side
  c.rect(0, 0, 64, 64, 0xFFEBE6DC);
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x) {
      const double d = std::hypot(x + 0.5 - 32, y + 0.5 - 32);
      // Every pixel whose centre distance rounds down to a multiple of 6 is marked, which gives
      // rings at 6, 12, 18 and so on, plus a dot at the centre.
      if (int(d) % 6 == 0) c.px(x, y, pal::lightGrey);
    }
  // Grey basin rim, water inside it, a stone centre, then a white ring on the water.
  c.disc(32, 32, 12, pal::grey);
  c.disc(32, 32, 11, pal::water);
  c.disc(32, 32, 3, pal::lightGrey);
  c.ring(32, 32, 7, 1, pal::white);
  // One bench midway along each side, long along the edge it faces.
  for (auto [x, y, w, h] : {std::tuple{26, 4, 12, 3}, {26, 57, 12, 3}, {4, 26, 3, 12}, {57, 26, 3, 12}})
    c.box(x, y, w, h, pal::lightBrown, pal::ink);
  for (auto [x, y] : {std::pair{8.0, 8.0}, {56.0, 8.0}, {8.0, 56.0}, {56.0, 56.0}}) {
    c.disc(x, y, 5, pal::darkGreen);
    c.disc(x, y, 4, pal::leaf);
  }
}

void tennisCourt(C &c) {
  // a tennis court of two cells
  c.rect(0, 0, 64, 32, 0xFF3C8C50);
  c.rect(4, 3, 56, 26, 0xFF5A78B4);
  c.frame(4, 3, 56, 26, pal::white);
  c.rect(4, 6, 56, 1, pal::white), c.rect(4, 25, 56, 1, pal::white);
  c.rect(17, 6, 1, 20, pal::white), c.rect(46, 6, 1, 20, pal::white);
  c.rect(17, 15, 30, 1, pal::white);
  // The net crosses the court in columns 31 and 32, from row 1 to row 30.
  c.rect(31, 1, 2, 30, pal::ink);
}

const std::map<std::string, Draw> &drawings() {
  // Built once on the first call and reused after that.
  static const std::map<std::string, Draw> m = [] {
    std::map<std::string, Draw> m{
        {"flowerbed", flowerbed}, {"lawn_stripes", lawnStripes}, {"cobbles", cobbles},
        {"wood_deck", woodDeck}, {"concrete", concrete}, {"asphalt_plain", asphaltPlain},
        {"dirt", dirt}, {"orchard_rows", orchardRows}, {"tea_rows", teaRows},
        {"stepping_stones", steppingStones}, {"rubber_surface", rubberSurface},
        {"cherry_tree", cherryTree}, {"ginkgo_tree", ginkgoTree}, {"garden_pine", gardenPine},
        {"palm_tree", palmTree}, {"shrub", shrubRound}, {"planter", planter},
        {"stone_lantern", stoneLantern}, {"hokora", hokora}, {"gazebo", gazebo},
        {"drinking_fountain", drinkingFountain}, {"fountain", fountain}, {"swing", swing},
        {"slide", slide}, {"seesaw", seesaw}, {"jungle_gym", jungleGym}, {"sandpit", sandpit},
        {"horizontal_bars", bars}, {"park_toilet", parkToilet}, {"bicycle_rack", bicycleRack},
        {"traffic_cone", trafficCone}, {"road_works", roadWorks}, {"manhole", manhole},
        {"drain_grate", drainGrate}, {"stop_sign_post", stopPost}, {"speed_sign_post", speedPost},
        {"school_zone_post", schoolZonePost}, {"crossing_sign_post", crossingPost},
        {"direction_post", directionPost}, {"map_board", mapBoard}, {"notice_board", noticeBoard},
        {"flag_pole", flagPole}, {"clock_post", clockPost}, {"statue", statue},
        {"aed_box", aedBox}, {"hand_pump", handPump}, {"fire_extinguisher", fireExtinguisher},
        {"bicycle_lane_mark", bicycleLaneMark}, {"pergola", pergola},
        {"picnic_table", picnicTable}, {"arched_bridge", archedBridge}, {"bench_roofed", benchRoofed},
    };
    const char *sides[] = {"_n", "_e", "_s", "_w"};
    for (int r = 0; r < 4; ++r) {
      // steps drawn unturned has its top at the north, so turning it r times puts the top at
      // sides[r].
      m[std::string("steps") + sides[r]] = turned(steps, r);
      // riverside has its water at the south, so after r turns the water is on side (r + 2) % 4:
      // the unturned copy is riverside_path_s and one turn gives riverside_path_w.
      m[std::string("riverside_path") + sides[(r + 2) % 4]] = turned(riverside, r);
    }
    return m;
  }();
  return m;
}

const std::map<std::string_view, void (*)(C &)> &bigDrawings() {
  // Keyed by string_view over string literals, so a lookup needs no copy; the table at 938 needs a
  // std::string key, built at 986.
  static const std::map<std::string_view, void (*)(C &)> m{
      {"school_track", schoolTrack}, {"fountain_plaza", fountainPlaza},
      {"tennis_court", tennisCourt}};
  return m;
}

} // namespace

bool drawGround(std::string_view name, Canvas &c) {
  // The canvas size picks the table: wider or taller than kIcon looks in the multi-cell table
  // only. A one-cell name on a big canvas, or a multi-cell name on a small one, returns false.
  if (c.image().width() > kIcon || c.image().height() > kIcon) {
    const auto it = bigDrawings().find(name);
    if (it == bigDrawings().end()) return false;
    it->second(c);
    return true;
  }
  const auto it = drawings().find(std::string(name));
  if (it == drawings().end()) return false;
  it->second(c);
  return true;
}

} // namespace sheetgen
