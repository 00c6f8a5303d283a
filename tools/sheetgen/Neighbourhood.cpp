// Drawings for a neighbourhood at street level: the buildings a guide map
// points to, and what stands along a street (walls, fences, street
// furniture). Buildings are seen from the front, standing on the cell's
// bottom edge, as the older landmarks are; things along an edge are drawn
// once along the north edge and turned, so all four sides agree.
#include "Canvas.h"
#include "Draw.h"
#include "Glyphs.h"

#include <cmath>
#include <deque>
#include <string>
#include <functional>
#include <map>

namespace sheetgen {
namespace {

using C = Canvas;

QRgb shade(QRgb c, int num, int den) {
  return qRgb(qRed(c) * num / den, qGreen(c) * num / den, qBlue(c) * num / den);
}

// Draws `d` on a scratch canvas and lays it onto `c` turned and mirrored.
void turnedCopy(C &c, int rot, bool mirror, const std::function<void(C &)> &d) {
  C t(pal::white);
  d(t);
  c.copyFrom(orient(t.image(), rot, mirror), 0, 0, 0);
}

void windows(C &c, int x0, int y0, int cols, int rows, int dx, int dy, QRgb col = pal::window) {
  for (int j = 0; j < rows; ++j)
    for (int i = 0; i < cols; ++i) c.rect(x0 + i * dx, y0 + j * dy, 2, 2, col);
}

void windowBox(C &c, int x, int y, int w, int h) {
  c.box(x, y, w, h, pal::window, pal::ink);
  c.px(x + 1, y + 1, pal::white);
}

void door(C &c, int x, int y, int w, int h, QRgb col = pal::lightBrown) {
  c.box(x, y, w, h, col, pal::ink);
  c.px(x + w - 2, y + h / 2, pal::ink);
}

// ---- houses
// Gable end to the street.
void gableHouse(C &c, QRgb roof, QRgb wall, bool chimney) {
  // The chimney goes down first, so the roof drawn after it hides the chimney's lower part and
  // only its top shows above the slope.
  if (chimney) c.box(21, 4, 4, 8, pal::darkGrey, pal::ink);
  c.box(6, 15, 20, 15, wall, pal::ink);
  c.polyOutlined({{2, 17}, {16, 3}, {30, 17}}, roof, pal::ink);
  // A strip in a lighter shade of the roof (5/4) runs just inside the left slope, parallel to it.
  c.poly({{7, 15}, {16, 6}, {16, 8}, {9, 15}}, shade(roof, 5, 4));
  windowBox(c, 8, 19, 6, 5);
  // A one-pixel mullion splits the ground-floor window into two panes.
  c.rect(10, 19, 1, 5, pal::ink);
  door(c, 18, 20, 5, 10);
  // The attic window is drawn after the roof, so it sits on top of the gable instead of under it.
  c.box(14, 9, 4, 4, pal::window, pal::ink);
}

// Eaves to the street: the long side of the roof shows.
void eaveHouse(C &c, QRgb roof, QRgb wall) {
  c.box(4, 16, 24, 14, wall, pal::ink);
  c.polyOutlined({{1, 17}, {8, 7}, {24, 7}, {31, 17}}, roof, pal::ink);
  // Only pixels still in the plain roof colour on rows 10, 12 and 14 change to the 4/5 shade. The
  // outline and everything else keep their colour, and the roof gets tile courses.
  for (int y = 10; y < 16; y += 2) c.recolour(roof, shade(roof, 4, 5), 0, y, 32, 1);
  // Redraws the ridge in ink along the top of the trapezoid.
  c.rect(8, 7, 16, 1, pal::ink);
  windowBox(c, 6, 19, 7, 6);
  c.rect(9, 19, 1, 6, pal::ink);
  door(c, 16, 20, 5, 10);
  windowBox(c, 23, 19, 3, 6);
}

// Two storeys, a balcony on the upper floor.
void twoStoreyHouse(C &c, QRgb roof, QRgb wall) {
  c.box(6, 11, 21, 19, wall, pal::ink);
  c.polyOutlined({{3, 12}, {16, 2}, {30, 12}}, roof, pal::ink);
  windowBox(c, 9, 13, 6, 5);
  windowBox(c, 19, 13, 5, 5);
  // The balcony has a top rail at y 18, balusters at x 18, 20, 22 and 24 on y 19, and a bottom
  // rail at y 20. It sits between the upper and lower windows.
  c.rect(17, 18, 9, 1, pal::ink);
  for (int x = 18; x < 26; x += 2) c.px(x, 19, pal::ink);
  c.rect(17, 20, 9, 1, pal::ink);
  windowBox(c, 9, 22, 6, 5);
  door(c, 19, 22, 5, 8);
}

// ---- shops
// A shop front: a sign board, an awning in two colours with a scalloped
// edge, a glass front and a door.
void storefront(C &c, QRgb awning, QRgb signBg, const QString &sign, QRgb signInk, int size) {
  c.box(2, 9, 28, 21, pal::wall, pal::ink);
  c.box(1, 2, 30, 9, signBg, pal::ink);
  c.text(sign, 2, 2, 28, 9, signInk, size, true);
  // Stripes three pixels wide alternate across rows 11 to 14. ((x - 1) / 3) % 2 is 0 for x 1 to 3,
  // giving the awning colour, and 1 for x 4 to 6, giving white, and so on to x 30.
  for (int y = 11; y < 15; ++y)
    for (int x = 1; x < 31; ++x) c.px(x, y, ((x - 1) / 3) % 2 ? pal::white : awning);
  // Row 15 is the hanging edge. In an awning band the first two columns take the awning colour and
  // the third turns white. A white band paints only its third column and leaves the other two as
  // wall, so the bottom edge comes out notched instead of straight.
  for (int x = 1; x < 31; ++x) {
    if (((x - 1) / 3) % 2 == 0) c.px(x, 15, awning);
    if ((x - 1) % 3 == 2) c.px(x, 15, pal::white);
  }
  // An ink line at y 10 marks where the sign board meets the awning.
  c.rect(1, 10, 30, 1, pal::ink);
  windowBox(c, 4, 18, 13, 8);
  // The door is glazed, and its bar at x 23 makes it a double door.
  door(c, 20, 18, 7, 12, pal::window);
  c.rect(23, 18, 1, 12, pal::ink);
}

// A Japanese eatery: a sign board and a noren curtain in three panels over
// the sliding door.
void eatery(C &c, QRgb board, const QString &sign, QRgb signInk, int size, QRgb noren, const QString &mark) {
  // The pieces go down in this order: wall, eave, sign board over the eave, door, then the curtain
  // over the door's upper part. Each later piece covers the one before.
  c.box(2, 9, 28, 21, 0xFFE6D2AA, pal::ink);
  c.polyOutlined({{0, 11}, {4, 7}, {28, 7}, {32, 11}}, pal::darkGrey, pal::ink);
  c.box(4, 0, 24, 10, board, pal::ink);
  c.text(sign, 4, 0, 24, 10, signInk, size, true);
  c.box(8, 12, 16, 18, pal::lightBrown, pal::ink);
  // Vertical slats sit at odd x from 9 to 21 on the door's lower half, below where the curtain
  // hangs.
  for (int x = 9; x < 23; x += 2) c.rect(x, 20, 1, 10, pal::brown);
  c.rect(8, 12, 16, 8, noren);
  // Two white gaps at x 13 and 18 split the curtain into three panels.
  c.rect(13, 14, 1, 6, pal::white);
  c.rect(18, 14, 1, 6, pal::white);
  // The mark is drawn before the frame, so the frame's outline stays on top of both the curtain
  // and the text.
  c.text(mark, 8, 12, 16, 8, pal::white, 8, true);
  c.frame(8, 12, 16, 8, pal::ink);
  c.box(25, 14, 4, 8, pal::window, pal::ink);
  c.box(3, 14, 4, 8, pal::window, pal::ink);
}

void ramen(C &c) {
  eatery(c, pal::red, "中華", pal::yellow, 10, pal::red, "");
  // a bowl with noodles lifted on chopsticks, on the curtain
  c.rect(8, 12, 16, 8, pal::red);
  c.poly({{10, 15}, {22, 15}, {20, 19}, {12, 19}}, pal::white);
  c.rect(10, 15, 12, 1, pal::yellow);
  c.line(17, 12, 21, 15, pal::ink);
  c.line(19, 12, 22, 14, pal::ink);
  // The fill above covered the curtain's outline, so the frame is drawn again last.
  c.frame(8, 12, 16, 8, pal::ink);
}

void sushi(C &c) {
  // The sign is passed empty, so the board stays blank. Its lettering comes from drawGlyphs on the
  // next line instead of c.text.
  eatery(c, pal::lightBrown, "", pal::ink, 10, pal::darkBlue, "");
  drawGlyphs(c, "SUSHI", 7, 3, pal::ink);
  // a piece of nigiri on the curtain
  c.rect(11, 16, 10, 3, pal::white);
  c.rect(10, 14, 12, 2, pal::orange);
  c.rect(12, 13, 8, 1, pal::orange);
  c.px(10, 14, pal::darkBlue), c.px(21, 14, pal::darkBlue);
  // A two-pixel ink band crosses the piece from the topping down through the rice.
  c.rect(15, 13, 2, 6, pal::ink);
}

void izakaya(C &c) {
  // the red paper lantern hung at the door
  c.rect(15, 0, 2, 3, pal::ink);
  // The caps at the top and bottom of the lantern and its cord go down before the body.
  c.rect(11, 3, 10, 2, pal::ink);
  c.rect(11, 28, 10, 2, pal::ink);
  std::vector<QPointF> body;
  // The outline is an ellipse centred at (16, 16.5) with radii 11.5 and 11.8, built as two halves
  // of 25 points each. This loop starts at the top (angle -pi/2, y about 4.7) and runs down the
  // right side to the bottom, since y grows downward.
  for (int i = 0; i <= 24; ++i) {
    const double a = -M_PI / 2 + M_PI * i / 24;
    body.push_back({16 + 11.5 * std::cos(a), 16.5 + 11.8 * std::sin(a)});
  }
  // The second half runs from the bottom up the left side back to the top. The points therefore go
  // once round the outline in order, with a point repeated at each join.
  for (int i = 0; i <= 24; ++i) {
    const double a = M_PI / 2 + M_PI * i / 24;
    body.push_back({16 + 11.5 * std::cos(a), 16.5 + 11.8 * std::sin(a)});
  }
  c.polyOutlined(body, pal::red, pal::darkRed);
  // Ribs go on rows 8, 12, 16, 20 and 24. Reading back each pixel and darkening only those still
  // red keeps the ribs inside the body and off the white around it.
  for (int y = 8; y < 27; y += 4)
    for (int x = 5; x < 28; ++x)
      if (c.at(x, y) == pal::red) c.px(x, y, pal::darkRed);
  c.rect(10, 5, 12, 1, pal::ink);
  c.rect(10, 27, 12, 1, pal::ink);
  // Clears a plain red panel over the middle ribs so the character sits on clean paper.
  c.rect(9, 10, 14, 13, pal::red);
  c.text("酒", 8, 9, 16, 15, pal::ink, 14, true);
  c.disc(10.5, 10.5, 1.3, pal::pink);
}

void bakery(C &c) {
  storefront(c, pal::brown, pal::lightBrown, "パン", pal::white, 9);
  // loaves in the window
  for (int x : {6, 11}) {
    // Two loaves sit at x 6 and 11, each with two light score marks. A round bun sits over the gap
    // between them at (9.5, 20.5).
    c.box(x, 21, 5, 4, 0xFFD2A05A, pal::brown);
    c.px(x + 1, 22, pal::sand), c.px(x + 3, 22, pal::sand);
  }
  c.disc(9.5, 20.5, 1.8, 0xFFE6B46E);
}

void flowerShop(C &c) {
  storefront(c, pal::green, pal::white, "花", pal::green, 9);
  // buckets of flowers on the pavement and in the window
  for (int x : {3, 9}) {
    c.box(x, 25, 5, 5, pal::grey, pal::ink);
  }
  const QRgb blooms[] = {pal::red, pal::yellow, pal::pink, pal::purple, pal::white, pal::orange};
  int i = 0;
  // `i` keeps counting across both buckets, so the six stems take the six bloom colours in turn. k
  // % 2 drops every other bloom by a pixel, which staggers the heads.
  for (int x : {3, 9})
    for (int k = 0; k < 3; ++k, ++i) {
      c.rect(x + k * 2, 22, 1, 3, pal::green);
      c.rect(x + k * 2, 21 + (k % 2), 2, 2, blooms[i % 6]);
    }
  // The four window blooms at x 6, 9, 12 and 15 take colour (x / 3) % 6. That gives indices 2 to
  // 5: pink, purple, white and orange.
  for (int x = 6; x < 16; x += 3) c.rect(x, 19, 2, 2, blooms[(x / 3) % 6]);
}

void barberPole(C &c) {
  c.box(11, 2, 10, 4, pal::lightGrey, pal::ink);
  c.box(11, 26, 10, 4, pal::lightGrey, pal::ink);
  c.disc(16, 3, 2, pal::white);
  c.rect(12, 6, 8, 20, pal::white);
  // the spiral: red and blue bands climbing to the right
  for (int y = 6; y < 26; ++y)
    for (int x = 12; x < 20; ++x) {
      // Pixels with equal x + y share t, so each band climbs to the right along a diagonal and the
      // pattern repeats every 12 steps. At (12, 6) t is 0 (red), and at (18, 6) t is 6 (blue).
      // Values 3 to 5 and 9 to 11 leave the pole white.
      const int t = ((x - 12) + (y - 6) * 1 + 60) % 12;
      if (t < 3) c.px(x, y, pal::red);
      else if (t >= 6 && t < 9) c.px(x, y, pal::blue);
    }
  c.rect(11, 6, 1, 20, pal::ink);
  c.rect(20, 6, 1, 20, pal::ink);
  // A white column at x 13, drawn over the bands, gives the pole a highlight.
  c.rect(13, 6, 1, 20, pal::white);
}

void salon(C &c) {
  c.disc(16, 16, 15, pal::purple);
  c.disc(16, 16, 13.5, 0xFFF5E6F0);
  // scissors, open
  c.line(9, 6, 19, 20, pal::ink, 2);
  c.line(23, 6, 13, 20, pal::ink, 2);
  c.ring(11.5, 23, 3.8, 1.6, pal::purple);
  c.ring(20.5, 23, 3.8, 1.6, pal::purple);
  c.disc(16, 13, 1, pal::white);
}

void tooth(C &c, QRgb col) {
  // One polygon, outlined in ink, forms a crown with three bumps on top and two roots ending at y
  // 27. `col` sets only the fill, so the highlight stays sky blue whatever `col` is.
  c.polyOutlined({{8, 7}, {12, 5}, {16, 7}, {20, 5}, {24, 7}, {25, 13}, {22, 19}, {21, 27}, {19, 27},
                  {17, 20}, {15, 20}, {13, 27}, {11, 27}, {10, 19}, {7, 13}},
                 col, pal::ink);
  c.rect(11, 8, 2, 3, pal::sky);
}

void dentist(C &c) {
  c.box(2, 2, 28, 28, pal::sky, pal::blue);
  // A white line just inside the coloured border gives the sign a double rim.
  c.frame(3, 3, 26, 26, pal::white);
  tooth(c, pal::white);
}

void vet(C &c) {
  c.box(2, 2, 28, 28, 0xFFE6F5E6, pal::green);
  c.frame(3, 3, 26, 26, pal::white);
  // a paw
  c.disc(16, 20, 6, pal::brown);
  // Four toe pads sit in an arc above the main pad at (16, 20).
  for (auto [x, y] : {std::pair{8.5, 13.0}, {13.0, 8.5}, {19.0, 8.5}, {23.5, 13.0}}) c.disc(x, y, 2.8, pal::brown);
  // a small cross for the clinic
  c.rect(23, 21, 5, 1, pal::green);
  c.rect(25, 19, 1, 5, pal::green);
}

// A low public building with a name board.
void hall(C &c, QRgb roof, QRgb wall, const QString &name, QRgb nameCol, int size) {
  // The name board goes over the wall's top row and the roof's lower edge, so it reads in front of
  // both.
  c.box(2, 12, 28, 18, wall, pal::ink);
  c.polyOutlined({{0, 13}, {6, 6}, {26, 6}, {32, 13}}, roof, pal::ink);
  c.box(9, 13, 14, 9, pal::white, pal::ink);
  c.text(name, 9, 13, 14, 9, nameCol, size, true);
  windowBox(c, 4, 23, 5, 4);
  windowBox(c, 23, 23, 5, 4);
  door(c, 12, 22, 8, 8, pal::window);
  c.rect(16, 22, 1, 8, pal::ink);
}

void nursery(C &c) {
  hall(c, pal::orange, 0xFFFFF5DC, "保", pal::red, 9);
  // a sun on the roof, as painted on nursery gates
  c.disc(16, 4, 3.5, pal::yellow);
  c.ring(16, 4, 3.5, 1, pal::orange);
  // Repaints the left window pink and reframes it, so the two ground-floor windows differ.
  c.rect(4, 23, 5, 4, pal::pink), c.frame(4, 23, 5, 4, pal::ink);
}

void communityCentre(C &c) {
  hall(c, pal::darkGrey, pal::wall, "公", pal::ink, 9);
  c.rect(15, 0, 1, 6, pal::ink);
  c.rect(16, 0, 5, 3, pal::white);
  c.frame(16, 0, 5, 3, pal::ink);
  c.px(18, 1, pal::red);
}

void gymnasium(C &c) {
  c.box(1, 14, 30, 16, pal::wall, pal::ink);
  std::vector<QPointF> arc;
  // Twenty-one points at angles from pi to 2 pi trace the upper half of an ellipse centred at (16,
  // 15). The curve runs from (0.5, 15) over a top at y 4 to (31.5, 15), and the polygon closes
  // along the straight base.
  for (int i = 0; i <= 20; ++i) {
    const double a = M_PI + M_PI * i / 20;
    arc.push_back({16 + 15.5 * std::cos(a), 15 + 11 * std::sin(a)});
  }
  c.polyOutlined(arc, pal::green, pal::ink);
  // Ribs at x 6, 11, 16, 21 and 26 run down the dome. The ink line at y 14 then redraws the eave
  // over their lower ends.
  for (int x = 6; x < 27; x += 5) c.rect(x, 6, 1, 9, pal::darkGreen);
  c.rect(1, 14, 30, 1, pal::ink);
  for (int x = 3; x < 28; x += 4) c.rect(x, 16, 3, 3, pal::window);
  c.box(9, 20, 14, 7, pal::white, pal::ink);
  drawGlyphs(c, "GYM", 11, 21, pal::darkGreen);
  door(c, 13, 27, 6, 3, pal::window);
}

void poolBuilding(C &c) {
  c.box(1, 12, 30, 18, pal::white, pal::ink);
  c.polyOutlined({{0, 13}, {16, 4}, {32, 13}}, pal::sky, pal::ink);
  // Three white diagonal strokes, six pixels apart, cross the roof.
  for (int i = 0; i < 3; ++i) c.line(8 + i * 6, 12, 13 + i * 6, 7, pal::white);
  // the swimmer over waves
  c.disc(10, 17, 2, pal::ink);
  c.line(12, 18, 22, 16, pal::ink, 2);
  c.line(20, 16, 25, 19, pal::ink, 2);
  // Two wave lines at y 21 and 25 step down a pixel every three columns. (x / 3) % 2 is 0 for x 3
  // to 5 and 1 for x 6 to 8.
  for (int y : {21, 25})
    for (int x = 3; x < 29; ++x) c.px(x, y + ((x / 3) % 2), pal::blue);
  c.rect(2, 27, 28, 2, 0xFF64B4E6);
}

void shrineTop(C &c) {
  // the grounds from above: forest, a gravel approach, the torii across it
  // and the hall at the end
  c.rect(0, 0, 32, 32, pal::grass);
  // This is the one building here seen from above, filling the whole cell. Six trees, each a dark
  // disc with a lighter one inside, stand along the sides.
  for (auto [x, y] : {std::pair{3.0, 5.0}, {28.0, 5.0}, {3.0, 16.0}, {28.0, 17.0}, {4.0, 28.0}, {28.0, 28.0}}) {
    c.disc(x, y, 4, pal::darkGreen);
    c.disc(x, y, 3, pal::leaf);
  }
  c.rect(13, 14, 6, 18, pal::lightGrey);
  // Stepping stones mark the approach at y 15, 18 and so on to 30.
  for (int y = 15; y < 32; y += 3) c.rect(15, y, 2, 2, pal::white);
  c.box(8, 2, 16, 12, 0xFF5A8C78, pal::ink);
  c.rect(9, 7, 14, 2, 0xFF3C6450);
  for (int x : {9, 13, 18, 22}) c.rect(x, 7, 1, 2, pal::yellow);
  // The torii crosses the approach at y 22: a red beam with an ink top line and an outlined post
  // on each side.
  c.rect(7, 22, 18, 2, pal::red);
  c.rect(7, 22, 18, 1, pal::ink);
  c.box(10, 21, 3, 4, pal::red, pal::darkRed);
  c.box(19, 21, 3, 4, pal::red, pal::darkRed);
}

void templeHall(C &c) {
  c.rect(2, 27, 28, 3, pal::lightGrey);
  c.frame(2, 27, 28, 3, pal::ink);
  c.box(6, 16, 20, 11, 0xFFC8A064, pal::ink);
  for (int x = 8; x < 25; x += 4) c.rect(x, 17, 1, 10, pal::brown);
  c.box(13, 19, 6, 8, pal::darkGrey, pal::ink);
  // a deep tiled roof with eaves turned up at the corners
  c.polyOutlined({{0, 13}, {3, 16}, {29, 16}, {32, 13}, {25, 9}, {22, 4}, {10, 4}, {7, 9}},
                 pal::darkGrey, pal::ink);
  for (int x = 5; x < 28; x += 3) c.rect(x, 10, 1, 5, pal::grey);
  c.rect(8, 9, 16, 1, pal::ink);
  c.rect(9, 3, 14, 2, pal::ink);
  // Small ink blocks mark both ends of the ridge.
  c.rect(8, 2, 2, 2, pal::ink), c.rect(22, 2, 2, 2, pal::ink);
}

void pagoda(C &c) {
  // five roofs, narrowing upward, under a spire of rings
  c.rect(15, 0, 2, 8, pal::yellow);
  for (int y = 2; y < 7; y += 2) c.rect(14, y, 4, 1, pal::orange);
  // Storey i has its roof top at y = 8 + 4i and half-width hw = 6 + 2i. For i = 0 the body spans x
  // 13 to 18 and the roof 9 to 23; for i = 4 the body spans 5 to 26 and the roof 1 to 31. Each
  // later roof covers the bottom row of the body above it, so the tiers overlap from the top down.
  for (int i = 0; i < 5; ++i) {
    const int y = 8 + i * 4, hw = 6 + i * 2;
    c.box(16 - hw + 3, y + 2, 2 * hw - 6, 3, pal::red, pal::ink);
    c.polyOutlined({{16.0 - hw - 1, y + 2.0}, {16.0 - hw + 2, y + 0.0}, {16.0 + hw - 2, y + 0.0},
                    {16.0 + hw + 1, y + 2.0}},
                   pal::darkGrey, pal::ink);
  }
  c.box(7, 28, 18, 3, pal::red, pal::ink);
  c.rect(14, 28, 4, 3, pal::darkGrey);
}

void koban(C &c) {
  c.box(3, 11, 26, 19, pal::wall, pal::ink);
  c.polyOutlined({{1, 12}, {8, 5}, {24, 5}, {31, 12}}, pal::darkGrey, pal::ink);
  // the red lamp over the door
  c.disc(16, 5, 3, pal::ink);
  c.disc(16, 5, 2, pal::red);
  c.box(4, 13, 24, 7, pal::white, pal::ink);
  drawGlyphs(c, "KOBAN", 7, 14, pal::darkBlue);
  door(c, 12, 21, 8, 9, pal::window);
  c.rect(16, 21, 1, 9, pal::ink);
  windowBox(c, 5, 22, 5, 5);
  windowBox(c, 22, 22, 5, 5);
}

void postOffice(C &c) {
  c.box(2, 10, 28, 20, pal::white, pal::ink);
  c.rect(3, 11, 26, 3, pal::red);
  c.box(10, 1, 12, 10, pal::white, pal::red);
  // the postal mark drawn by pixel: at this size a font loses a bar
  c.rect(12, 3, 8, 1, pal::red);
  c.rect(12, 5, 8, 1, pal::red);
  c.rect(15, 5, 2, 5, pal::red);
  windowBox(c, 4, 17, 7, 6);
  windowBox(c, 21, 17, 7, 6);
  door(c, 13, 18, 6, 12, pal::window);
  // the red post box out in front
  c.box(24, 23, 5, 7, pal::red, pal::darkRed);
  c.rect(25, 25, 3, 1, pal::ink);
}

void bankBuilding(C &c) {
  c.box(2, 7, 28, 23, 0xFFE6E6EB, pal::ink);
  c.rect(3, 8, 26, 7, pal::darkGreen);
  drawGlyphs(c, "BANK", 9, 9, pal::white);
  // Four upper windows sit at x 5, 11, 17 and 23.
  for (int x = 5; x < 27; x += 6) windowBox(c, x, 16, 4, 4);
  c.box(7, 22, 18, 8, pal::window, pal::ink);
  c.rect(16, 22, 1, 8, pal::ink);
  c.box(3, 23, 3, 7, pal::lightGrey, pal::ink);
  // The ATM lettering sits above the building's top edge at y 7, where the cell is still blank.
  drawGlyphs(c, "ATM", 3, 1, pal::darkGreen);
}

void cityHall(C &c) {
  c.box(1, 14, 30, 16, 0xFFE6E1D2, pal::ink);
  // the central tower with its clock and flag
  c.box(11, 4, 10, 12, 0xFFE6E1D2, pal::ink);
  c.disc(16, 9, 3.5, pal::ink);
  c.disc(16, 9, 2.5, pal::white);
  // The clock hands start at the centre (16, 9): one runs up three pixels and one runs across two.
  c.rect(16, 7, 1, 3, pal::ink), c.rect(16, 9, 2, 1, pal::ink);
  c.rect(16, 0, 1, 4, pal::ink);
  c.rect(17, 0, 4, 3, pal::white);
  c.frame(17, 0, 4, 3, pal::ink);
  c.px(18, 1, pal::red);
  // Each wing gets two columns by three rows of panes, at x 3 and 7 and at x 24 and 28.
  windows(c, 3, 17, 2, 3, 4, 4);
  windows(c, 24, 17, 2, 3, 4, 4);
  c.box(10, 16, 12, 9, pal::white, pal::ink);
  c.text("市", 10, 16, 12, 9, pal::ink, 9, true);
  door(c, 13, 25, 6, 5, pal::window);
  c.rect(16, 25, 1, 5, pal::ink);
}

void hospitalBuilding(C &c) {
  c.box(4, 4, 24, 26, pal::white, pal::ink);
  c.box(11, 1, 10, 10, pal::white, pal::ink);
  c.rect(15, 2, 2, 8, pal::red);
  c.rect(12, 5, 8, 2, pal::red);
  // Six columns by three rows of panes start at (6, 13), three apart across and four down, so the
  // last row is at y 21.
  windows(c, 6, 13, 6, 3, 3, 4);
  c.box(11, 25, 10, 5, pal::window, pal::ink);
  c.rect(16, 25, 1, 5, pal::ink);
  c.rect(5, 24, 5, 1, pal::red), c.rect(22, 24, 5, 1, pal::red);
}

void stationBuilding(C &c) {
  c.box(1, 13, 30, 17, 0xFFF0E6D2, pal::ink);
  // The gable goes down first and the wide lower roof band over it, so the band hides the gable's
  // foot.
  c.polyOutlined({{7, 14}, {16, 3}, {25, 14}}, pal::darkBlue, pal::ink);
  c.polyOutlined({{0, 15}, {4, 10}, {28, 10}, {32, 15}}, pal::blue, pal::ink);
  // clock in the gable, the name board and the wide entrance
  c.disc(16, 9.5, 2.5, pal::white);
  c.px(16, 8, pal::ink), c.px(16, 9, pal::ink), c.px(17, 9, pal::ink);
  c.box(9, 15, 14, 7, pal::white, pal::ink);
  c.text("駅", 9, 15, 14, 7, pal::ink, 7, true);
  c.box(8, 23, 16, 7, pal::window, pal::ink);
  // Two bars split the entrance into three doors.
  c.rect(13, 23, 1, 7, pal::ink), c.rect(18, 23, 1, 7, pal::ink);
  windowBox(c, 3, 17, 4, 5);
  windowBox(c, 25, 17, 4, 5);
}

void busTerminal(C &c) {
  // a canopy on posts with a bus drawn up under it
  c.box(0, 2, 32, 8, pal::lightGrey, pal::ink);
  c.rect(1, 8, 30, 1, pal::green);
  for (int x : {2, 29}) c.rect(x, 10, 2, 18, pal::darkGrey);
  c.box(4, 12, 24, 14, 0xFFF0F0F0, pal::ink);
  c.rect(5, 21, 22, 2, pal::green);
  // Side windows at x 6, 11, 16 and 21 and a tall window at x 24 put the bus's front on the right.
  for (int x = 6; x < 24; x += 5) c.box(x, 14, 4, 5, pal::window, pal::ink);
  c.box(24, 14, 3, 11, pal::window, pal::ink);
  c.disc(9, 26.5, 2.6, pal::ink);
  c.disc(23, 26.5, 2.6, pal::ink);
  c.rect(0, 29, 32, 2, pal::grey);
  drawGlyphs(c, "BUS", 10, 3, pal::ink);
}

void carParkBuilding(C &c) {
  c.box(2, 6, 28, 24, pal::lightGrey, pal::ink);
  // open decks with cars behind the parapets
  const QRgb cars[] = {pal::red, pal::blue, pal::white, pal::yellow, pal::darkGrey, pal::green};
  for (int j = 0; j < 3; ++j) {
    const int y = 8 + j * 7;
    c.rect(3, y, 26, 4, pal::darkGrey);
    for (int i = 0; i < 3; ++i)
      if ((i + j) % 3 != 1) c.box(5 + i * 8, y + 1, 6, 3, cars[(i + 2 * j) % 6], pal::ink);
    // Below each row of cars, a white parapet with an ink line under it marks the deck edge.
    c.rect(3, y + 4, 26, 2, pal::white);
    c.rect(3, y + 6, 26, 1, pal::ink);
  }
  c.box(22, 0, 8, 8, pal::blue, pal::white);
  drawGlyphs(c, "P", 25, 2, pal::white);
}

void apartmentBlock(C &c) {
  c.box(2, 2, 28, 28, 0xFFE6DCC8, pal::ink);
  // balconies floor by floor, the stair tower at the side
  for (int y = 4; y < 26; y += 4) {
    for (int x = 4; x < 22; x += 6) c.rect(x, y, 4, 2, pal::window);
    c.rect(3, y + 2, 20, 1, pal::white);
    c.rect(3, y + 3, 20, 1, pal::grey);
  }
  c.box(23, 2, 7, 28, pal::lightGrey, pal::ink);
  for (int y = 5; y < 26; y += 4) c.rect(25, y, 3, 1, pal::darkGrey);
  door(c, 24, 26, 5, 4, pal::window);
}

void schoolClock(C &c) {
  c.box(1, 11, 30, 19, pal::white, pal::ink);
  // the clock tower in the middle
  c.box(11, 2, 10, 12, pal::white, pal::ink);
  c.disc(16, 7.5, 4, pal::ink);
  c.disc(16, 7.5, 3, pal::white);
  c.rect(16, 5, 1, 3, pal::ink), c.rect(16, 7, 3, 1, pal::ink);
  // Window rows sit at y 15, 20 and 25. A dy of 0 does no harm, since each call draws a single
  // row.
  for (int y = 15; y < 28; y += 5) {
    windows(c, 3, y, 3, 1, 3, 0);
    windows(c, 22, y, 3, 1, 3, 0);
  }
  c.rect(1, 13, 30, 1, pal::green);
  c.box(11, 14, 10, 9, pal::white, pal::ink);
  c.text("文", 11, 14, 10, 9, pal::ink, 9, true);
  door(c, 12, 24, 8, 6, pal::window);
  c.rect(16, 24, 1, 6, pal::ink);
}

void factorySawtooth(C &c) {
  c.box(14, 0, 4, 8, pal::brown, pal::ink);
  c.box(1, 14, 30, 16, pal::lightGrey, pal::ink);
  // north-light roof: steep glazed faces, long sloping backs
  for (int i = 0; i < 3; ++i) {
    // There are three teeth, at x 1, 11 and 21. Each is a right triangle with its vertical face at
    // x rising to y 6 and a slope down to x + 10 at y 15.
    const double x = 1 + i * 10;
    c.polyOutlined({{x, 15}, {x, 6}, {x + 10, 15}}, pal::grey, pal::ink);
    // The glass strip sits just inside each vertical face.
    c.rect(int(x) + 1, 8, 1, 7, pal::window);
  }
  c.rect(1, 14, 30, 1, pal::ink);
  for (int x = 4; x < 27; x += 5) c.rect(x, 17, 3, 3, pal::window);
  c.box(10, 22, 12, 8, pal::darkGrey, pal::ink);
  for (int y = 24; y < 30; y += 2) c.rect(11, y, 10, 1, pal::grey);
}

void officeTower(C &c) {
  c.box(8, 2, 16, 28, 0xFF5A7896, pal::ink);
  // Panes of 2 x 2 repeat every three pixels, from x 10 to 19 and from y 4 to 25.
  for (int y = 4; y < 27; y += 3)
    for (int x = 10; x < 22; x += 3) c.rect(x, y, 2, 2, pal::sky);
  c.box(12, 0, 8, 3, pal::darkGrey, pal::ink);
  c.box(3, 16, 6, 14, 0xFF7894AF, pal::ink);
  for (int y = 18; y < 28; y += 3) c.rect(5, y, 2, 2, pal::sky);
  c.box(13, 26, 6, 4, pal::window, pal::ink);
}

void hotelTower(C &c) {
  c.box(5, 2, 22, 28, 0xFFF0E6D2, pal::ink);
  c.rect(6, 3, 20, 7, pal::purple);
  drawGlyphs(c, "HOTEL", 7, 4, pal::white);
  // Four by four panes start at (9, 11), four apart across and three down.
  windows(c, 9, 11, 4, 4, 4, 3);
  // a porte-cochère over the door
  c.box(4, 23, 24, 2, pal::purple, pal::ink);
  c.box(12, 25, 8, 5, pal::window, pal::ink);
  c.rect(16, 25, 1, 5, pal::ink);
  // Posts at x 5 and 26 hold up the canopy.
  c.rect(5, 25, 1, 5, pal::ink), c.rect(26, 25, 1, 5, pal::ink);
}

// ---- along an edge: drawn along the north edge, turned for the others
void blockWall(C &c) {
  // Every edge piece stays within the top few rows of the cell (this one y 0 to 4). A quarter turn
  // therefore moves it along another edge without reaching the middle.
  c.rect(0, 0, 32, 4, pal::lightGrey);
  c.rect(0, 4, 32, 1, pal::darkGrey);
  c.rect(0, 2, 32, 1, pal::grey);
  // Joints fall every 8 pixels, staggered by 4 between the upper and lower courses. Since 8
  // divides 32, neighbouring cells line up.
  for (int x = 0; x < 32; x += 8) c.rect(x, 0, 1, 2, pal::grey), c.rect(x + 4, 3, 1, 1, pal::grey);
}

void hedgeEdge(C &c) {
  c.rect(0, 0, 32, 5, pal::green);
  // Each 4-pixel step adds a lobe hanging down to y 6. (x / 4) % 2 moves the leaf highlight
  // between rows 1 and 2.
  for (int x = 0; x < 32; x += 4) {
    c.rect(x + 1, 5, 2, 1, pal::green);
    c.rect(x + 1, 6, 2, 1, pal::darkGreen);
    c.px(x, 5, pal::darkGreen), c.px(x + 3, 5, pal::darkGreen);
    c.px(x + 1, 1 + (x / 4) % 2, pal::leaf);
    c.px(x + 2, 3, pal::darkGreen);
  }
}

void woodFence(C &c) {
  c.rect(0, 1, 32, 1, pal::brown);
  c.rect(0, 3, 32, 1, pal::brown);
  // Pickets every 2 pixels cross two rails at y 1 and 3, with a thicker post every 8.
  for (int x = 0; x < 32; x += 2) c.rect(x, 0, 1, 5, pal::lightBrown);
  for (int x = 0; x < 32; x += 8) c.rect(x + 3, 0, 2, 5, pal::brown);
}

void metalFence(C &c) {
  c.rect(0, 0, 32, 1, pal::darkGrey);
  c.rect(0, 4, 32, 1, pal::darkGrey);
  // Rows 1 to 3 get two families of diagonals every third pixel, making a lattice. The +30 keeps x
  // - y + 30 positive, since y is at most 3.
  for (int x = 0; x < 32; ++x)
    for (int y = 1; y < 4; ++y)
      if ((x + y) % 3 == 0 || (x - y + 30) % 3 == 0) c.px(x, y, pal::grey);
  // Posts stand at x 7 and 23, one every 16 pixels.
  for (int x = 0; x < 32; x += 16) c.rect(x + 7, 0, 2, 5, pal::ink);
}

void guardrail(C &c) {
  c.rect(0, 1, 32, 3, pal::white);
  c.rect(0, 0, 32, 1, pal::grey);
  c.rect(0, 2, 32, 1, pal::lightGrey);
  c.rect(0, 4, 32, 1, pal::grey);
  // Posts every 8 pixels reach below the rail to y 5.
  for (int x = 0; x < 32; x += 8) c.rect(x + 3, 3, 2, 3, pal::darkGrey);
}

// ---- street furniture
void utilityPole(C &c) {
  // Two wires span the whole cell width, so poles in neighbouring cells meet.
  c.rect(0, 7, 32, 1, pal::ink);
  c.rect(0, 10, 32, 1, pal::ink);
  c.box(14, 2, 4, 28, pal::lightGrey, pal::darkGrey);
  c.box(7, 6, 18, 2, pal::darkGrey, pal::darkGrey);
  c.box(18, 12, 6, 7, pal::grey, pal::ink);
  c.rect(19, 14, 4, 1, pal::darkGrey);
  // the yellow-and-black guard at the foot
  for (int y = 22; y < 30; ++y) c.rect(14, y, 4, 1, (y / 2) % 2 ? pal::yellow : pal::ink);
  c.rect(11, 30, 10, 1, pal::darkGrey);
  c.box(10, 14, 4, 3, pal::white, pal::ink);
}

void vending(C &c) {
  // a red machine and a blue one, rows of bottles behind the glass
  auto machine = [&](int x, QRgb body) {
    c.box(x, 3, 13, 27, body, pal::ink);
    c.box(x + 2, 5, 9, 11, pal::white, pal::ink);
    const QRgb cans[] = {pal::orange, pal::green, pal::blue, pal::yellow, pal::red};
    for (int j = 0; j < 3; ++j)
      for (int i = 0; i < 4; ++i) c.rect(x + 3 + i * 2, 6 + j * 3, 1, 2, cans[(i + j + x) % 5]);
    for (int i = 0; i < 4; ++i) c.px(x + 3 + i * 2, 15, pal::lightGrey);
    c.box(x + 2, 18, 5, 3, pal::lightGrey, pal::ink);
    c.box(x + 2, 24, 9, 4, pal::ink, pal::ink);
    c.rect(x + 9, 18, 2, 3, pal::white);
  };
  machine(3, pal::red);
  machine(16, pal::blue);
  c.rect(2, 30, 28, 1, pal::darkGrey);
}

void busShelter(C &c) {
  c.box(1, 6, 24, 3, pal::green, pal::ink);
  c.rect(2, 9, 1, 20, pal::darkGrey);
  c.box(21, 9, 3, 20, pal::sky, pal::ink);
  c.box(4, 20, 14, 2, pal::lightBrown, pal::ink);
  c.rect(5, 22, 1, 6, pal::ink), c.rect(16, 22, 1, 6, pal::ink);
  // the stop's sign on its pole
  c.rect(27, 9, 2, 21, pal::darkGrey);
  // The round sign, an ink disc with a yellow face, sits on top of the pole.
  c.disc(28, 6, 3.5, pal::ink);
  c.disc(28, 6, 2.5, pal::yellow);
  c.rect(0, 29, 32, 2, pal::grey);
}

void postBoxRed(C &c) {
  // the round-topped pillar box on a plinth
  c.disc(16, 9, 7, pal::darkRed);
  c.disc(16, 9, 6, pal::red);
  c.box(9, 9, 14, 19, pal::red, pal::darkRed);
  c.rect(10, 9, 12, 1, pal::red);
  c.rect(11, 11, 10, 2, pal::ink);
  c.text("〒", 9, 14, 14, 10, pal::white, 10, true);
  c.rect(8, 28, 16, 2, pal::darkGrey);
}

void bench(C &c) {
  c.box(3, 9, 26, 4, pal::lightBrown, pal::brown);
  c.box(3, 15, 26, 4, pal::lightBrown, pal::brown);
  // Legs go under the seat, and short posts join seat and backrest.
  c.rect(5, 19, 2, 9, pal::darkGrey), c.rect(25, 19, 2, 9, pal::darkGrey);
  c.rect(5, 13, 2, 2, pal::darkGrey), c.rect(25, 13, 2, 2, pal::darkGrey);
  c.rect(3, 28, 26, 1, pal::grey);
}

void bollards(C &c) {
  // Three posts stand at x 4, 14 and 24, each with a yellow band and an ink cap.
  for (int x : {4, 14, 24}) {
    c.box(x, 10, 5, 18, pal::white, pal::ink);
    c.rect(x + 1, 13, 3, 2, pal::yellow);
    c.rect(x + 1, 9, 3, 1, pal::ink);
  }
  c.rect(2, 28, 28, 1, pal::grey);
  // Dark bars at y 15 join neighbouring posts.
  c.rect(9, 15, 5, 1, pal::darkGrey), c.rect(19, 15, 5, 1, pal::darkGrey);
}

void garbagePoint(C &c) {
  // the neighbourhood's collection point: a folding net cage
  c.box(2, 8, 28, 22, pal::white, pal::ink);
  // The net is a grid: uprights every three pixels from x 3 and rails every three pixels from y
  // 11.
  for (int x = 3; x < 29; x += 3) c.rect(x, 9, 1, 20, pal::grey);
  for (int y = 11; y < 29; y += 3) c.rect(3, y, 26, 1, pal::grey);
  c.rect(2, 8, 28, 2, pal::green);
  // The white bag gets a grey ring so it stands out against the white cage.
  c.disc(10, 24, 4.5, pal::blue);
  c.disc(20, 24, 4.5, 0xFFF0F0F0);
  c.ring(20, 24, 4.5, 1, pal::grey);
}

void fireHydrant(C &c) {
  // the red sign of a hydrant beside the street, as Japanese kerbs have
  c.rect(15, 12, 2, 18, pal::darkGrey);
  // The white disc leaves a one-pixel rim around the red sign.
  c.disc(16, 9, 8, pal::white);
  c.disc(16, 9, 7, pal::red);
  c.text("消", 8, 1, 16, 16, pal::white, 11, true);
  c.box(9, 24, 14, 6, pal::red, pal::darkRed);
  c.rect(11, 26, 10, 2, pal::darkRed);
}

void streetLamp(C &c) {
  c.rect(15, 6, 2, 24, pal::darkGrey);
  c.rect(16, 4, 8, 2, pal::darkGrey);
  c.box(20, 6, 7, 3, pal::yellow, pal::ink);
  // The light falls as four rows widening downward. Row i starts at 19 - i, is 9 + 2i wide and
  // sits at y 10 + 2i, so it runs from x 19 to 27 at y 10 and from x 16 to 30 at y 16.
  for (int i = 0; i < 4; ++i) c.rect(19 - i, 10 + i * 2, 9 + 2 * i, 1, 0xFFFAF0B4);
  c.rect(11, 29, 10, 2, pal::darkGrey);
}

void curveMirror(C &c) {
  // the orange round mirror at a blind corner
  c.rect(15, 16, 2, 14, pal::orange);
  // Orange rim, ink ring, then pale glass, each disc smaller. A grey band and a white glint go
  // across the glass.
  c.disc(16, 10, 9, pal::orange);
  c.disc(16, 10, 7, pal::ink);
  c.disc(16, 10, 6, 0xFFC8DCF0);
  c.rect(12, 9, 8, 2, pal::grey);
  c.disc(13, 7, 1.2, pal::white);
  c.rect(11, 29, 10, 2, pal::darkGrey);
}

void phoneBooth(C &c) {
  c.box(8, 2, 16, 4, pal::green, pal::ink);
  c.box(8, 6, 16, 24, 0xFFD2EBDC, pal::ink);
  // A green bar down the middle splits the glass into two panels.
  c.rect(15, 6, 2, 24, pal::green);
  c.box(10, 10, 6, 9, pal::green, pal::ink);
  c.rect(11, 11, 4, 2, pal::sky);
  c.rect(11, 14, 4, 3, pal::lightGrey);
  c.rect(8, 29, 16, 1, pal::ink);
}

using Draw = std::function<void(C &)>;

// Returns a drawing that renders `d` along the north edge and turns it by `rot`. The key suffixes
// pair rot 0, 1, 2 and 3 with _n, _e, _s and _w.
Draw along(Draw d, int rot) {
  return [d, rot](C &c) { turnedCopy(c, rot, false, d); };
}

// Two edges meeting: the north edge and the west one, turned.
Draw corner(Draw d, int rot) {
  // The inner drawing first puts `d` turned by 3, the _w edge. It then lays a fresh north-edge
  // copy over it, passing white (the scratch canvas's starting colour) as copyFrom's last
  // argument, so the north piece adds to the west one. The pair is then turned by `rot`, which
  // with corners[] gives _nw, _ne, _se and _sw.
  return [d, rot](C &c) {
    turnedCopy(c, rot, false, [d](C &t) {
      turnedCopy(t, 3, false, d);
      C n(pal::white);
      d(n);
      t.copyFrom(n.image(), 0, 0, pal::white);
    });
  };
}

// The north and south edges, turned.
Draw both(Draw d, int rot) {
  // Draws the edge turned by `rot` and by `rot + 2` onto separate canvases, then overlays the
  // second with white as copyFrom's last argument so both opposite edges show. It is called with
  // rot 0 (_ns) and rot 1 (_ew), so rot + 2 stays within 0 to 3.
  return [d, rot](C &c) {
    along(d, rot)(c);
    C t(pal::white);
    along(d, rot + 2)(t);
    c.copyFrom(t.image(), 0, 0, pal::white);
  };
}

// Keeps the turn at 0 and only mirrors, so alternate house variants face the other way.
Draw mirrored(Draw d) {
  return [d](C &c) { turnedCopy(c, 0, true, d); };
}

const std::map<std::string_view, Draw> &drawings() {
  // The map is built once, on the first call, and kept from then on. Its keys are string_views, so
  // each key's characters must outlive the map: literals do, and generated names live in `names`.
  static const std::map<std::string_view, Draw> m = [] {
    std::map<std::string_view, Draw> m{
        {"house_red", [](C &c) { gableHouse(c, pal::roof, pal::wall, true); }},
        {"house_blue", mirrored([](C &c) { gableHouse(c, pal::blue, 0xFFEBF0F5, false); })},
        {"house_green", [](C &c) { gableHouse(c, pal::green, pal::wall, false); }},
        {"house_brown", mirrored([](C &c) { gableHouse(c, pal::brown, 0xFFF5F0E6, true); })},
        {"house_grey", [](C &c) { gableHouse(c, pal::darkGrey, 0xFFF0E1C8, false); }},
        {"house_orange", mirrored([](C &c) { gableHouse(c, pal::orange, pal::white, false); })},
        {"house_long_red", [](C &c) { eaveHouse(c, pal::roof, pal::wall); }},
        {"house_long_blue", mirrored([](C &c) { eaveHouse(c, pal::darkBlue, 0xFFEBF0F5); })},
        {"house_long_grey", [](C &c) { eaveHouse(c, pal::darkGrey, 0xFFF0E1C8); }},
        {"house_long_brown", mirrored([](C &c) { eaveHouse(c, pal::brown, pal::white); })},
        {"house_2f_green", [](C &c) { twoStoreyHouse(c, pal::darkGreen, pal::wall); }},
        {"house_2f_red", mirrored([](C &c) { twoStoreyHouse(c, pal::roof, 0xFFEBF0F5); })},
        {"shop_red", [](C &c) { storefront(c, pal::red, pal::white, "商店", pal::red, 9); }},
        {"shop_blue", [](C &c) { storefront(c, pal::blue, pal::white, "SHOP", pal::blue, 9); }},
        {"shop_rice", [](C &c) { storefront(c, pal::orange, pal::white, "米", pal::orange, 9); }},
        {"shop_books", [](C &c) { storefront(c, pal::darkGreen, pal::darkGreen, "本", pal::white, 9); }},
        {"ramen", ramen},
        {"sushi", sushi},
        {"izakaya", izakaya},
        {"bakery", bakery},
        {"flower_shop", flowerShop},
        {"barber", barberPole},
        {"salon", salon},
        {"dentist", dentist},
        {"vet", vet},
        {"nursery", nursery},
        {"community_centre", communityCentre},
        {"gymnasium", gymnasium},
        {"pool_building", poolBuilding},
        {"shrine_top", shrineTop},
        {"temple_hall", templeHall},
        {"pagoda", pagoda},
        {"koban", koban},
        {"post_office", postOffice},
        {"bank_building", bankBuilding},
        {"city_hall", cityHall},
        {"hospital_building", hospitalBuilding},
        {"station_building", stationBuilding},
        {"bus_terminal", busTerminal},
        {"car_park_building", carParkBuilding},
        {"apartment_block", apartmentBlock},
        {"school_clock", schoolClock},
        {"factory_sawtooth", factorySawtooth},
        {"office_tower", officeTower},
        {"hotel_tower", hotelTower},
        {"utility_pole", utilityPole},
        {"vending", vending},
        {"bus_shelter", busShelter},
        {"mailbox_red", postBoxRed},
        {"bench", bench},
        {"bollards", bollards},
        {"garbage_point", garbagePoint},
        {"fire_hydrant", fireHydrant},
        {"street_lamp", streetLamp},
        {"mirror", curveMirror},
        {"phone_booth", phoneBooth},
    };
    // Each of these edges yields ten drawings: a _ns and a _ew pair, four sides and four corners.
    // That makes fifty in all.
    const std::pair<std::string_view, Draw> edges[] = {
        {"wall_block", blockWall}, {"hedge_edge", hedgeEdge}, {"fence_wood", woodFence},
        {"fence_metal", metalFence}, {"guardrail", guardrail}};
    // push_back on a std::deque leaves earlier elements where they are. Views already taken into
    // `names` therefore stay valid as more names are added.
    static std::deque<std::string> names; // the map keeps views of these
    const char *sides[] = {"_n", "_e", "_s", "_w"}, *corners[] = {"_nw", "_ne", "_se", "_sw"};
    for (auto &[base, d] : edges) {
      // both sides of a cell: a path between two hedges, a lane between walls
      names.push_back(std::string(base) + "_ns");
      // emplace leaves an existing key as it is. The generated names must not clash with the fixed
      // keys above, and none of them do.
      m.emplace(names.back(), both(d, 0));
      names.push_back(std::string(base) + "_ew");
      m.emplace(names.back(), both(d, 1));
    }
    for (auto &[base, d] : edges)
      for (int r = 0; r < 4; ++r) {
        names.push_back(std::string(base) + sides[r]);
        m.emplace(names.back(), along(d, r));
        names.push_back(std::string(base) + corners[r]);
        m.emplace(names.back(), corner(d, r));
      }
    return m;
  }();
  return m;
}

} // namespace

// Looks the name up and draws it onto `c`. An unknown name returns false and leaves `c` untouched.
bool drawNeighbourhood(std::string_view name, Canvas &c) {
  const auto &m = drawings();
  const auto it = m.find(name);
  if (it == m.end()) return false;
  it->second(c);
  return true;
}

} // namespace sheetgen
