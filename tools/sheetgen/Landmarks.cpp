// The landmarks of a guide map: the shops, schools, offices and other
// places people give directions by, seen from the street as the other
// buildings are, the round pictogram signs that stand for them, and the
// larger places drawn over several cells. Every shop is told apart by its
// sign and by what shows in its window, never by a brand.
#include "Canvas.h"
#include "Draw.h"
#include "Glyphs.h"
#include "Landmarks.h"

#include <cmath>
#include <array>
#include <functional>
#include <map>
#include <string>

namespace sheetgen {
namespace {

using C = Canvas;

// Scales each channel by num/den using integer division and caps the result at 255, so a factor
// above one cannot wrap. qRgb builds an opaque colour, so the input's alpha is not kept. For
// example, a red of 200 with 4/5 gives 160, and with 3/2 gives 300, which is capped to 255.
QRgb shade(QRgb c, int num, int den) {
  return qRgb(std::min(255, qRed(c) * num / den), std::min(255, qGreen(c) * num / den),
              std::min(255, qBlue(c) * num / den));
}

// The glass is drawn as a box, then one white pixel just inside the top-left corner adds a glint.
// Callers that want a coloured pane, such as a glass door, pass it as the last argument.
void windowBox(C &c, int x, int y, int w, int h, QRgb glass = pal::window) {
  c.box(x, y, w, h, glass, pal::ink);
  c.px(x + 1, y + 1, pal::white);
}

// The knob sits two pixels in from the right edge, halfway down. For door(c, 14, 20, 5, 10) it
// lands at (17, 25).
void door(C &c, int x, int y, int w, int h, QRgb col = pal::lightBrown) {
  c.box(x, y, w, h, col, pal::ink);
  c.px(x + w - 2, y + h / 2, pal::ink);
}

// A sign board. Latin letters, written with a leading '@', use the small
// pixel font: at this size it stays sharper than any drawn font.
void sign(C &c, int x, int y, int w, int h, QRgb bg, const QString &text, QRgb ink, int size) {
  // The board is drawn first so that either kind of lettering lands on top of it.
  c.box(x, y, w, h, bg, pal::ink);
  if (text.startsWith('@')) {
    // The width that follows counts bytes, so the text after '@' is expected to use one byte per
    // character.
    const QByteArray latin = text.mid(1).toUtf8();
    // Each pixel-font character takes 4 columns, and the gap after the last one is dropped. For
    // "@24H" the three characters give 3*4-1 = 11 columns. On a 22-wide board at x=5 they start at
    // 5+(22-11)/2 = 10. The font is 5 rows tall, so on an 8-high board at y=1 the text starts at
    // y=2.
    const int tw = int(latin.size()) * 4 - 1;
    drawGlyphs(c, std::string_view(latin.constData(), latin.size()), x + (w - tw) / 2,
               y + (h - 5) / 2, ink);
    // Returns here, so `size` plays no part for pixel-font text.
    return;
  }
  // as large as the board allows; plain strokes, since bold ones run together
  size = std::max(std::min(size, h), std::min(h, (w - 2) / int(text.size())));
  c.text(text, x, y, w, h, ink, size, false);
}

} // namespace

// ---- pictograms: drawn in `k` about the centre of the cell, within 22 x 22
namespace picto {

// Shows a cup body with a ring handle on its right, a saucer bar below, and two steam wisps. Each
// wisp alternates one pixel left and right over four rows at x=12 and x=16.
void cup(C &c, QRgb k) {
  c.box(9, 13, 11, 10, k, k);
  c.ring(21, 17, 3.5, 1.5, k);
  c.rect(7, 24, 15, 2, k);
  for (int x : {12, 16}) c.px(x, 8, k), c.px(x + 1, 9, k), c.px(x, 10, k), c.px(x + 1, 11, k);
}
// A trapezoid bowl sits on a short foot. Two diagonal strokes form chopsticks, and four short
// uprights at x=10, 13, 16 and 19 rise from the rim.
void bowl(C &c, QRgb k) {
  c.poly({{6, 15}, {26, 15}, {22, 23}, {10, 23}}, k);
  c.rect(11, 23, 10, 2, k);
  c.line(14, 6, 21, 14, k, 1);
  c.line(17, 6, 23, 13, k, 1);
  for (int x = 10; x < 22; x += 3) c.rect(x, 12, 1, 3, k);
}
// A dome-shaped top bun, two thinner layers, and a flat base are stacked from y=7 down to y=24.
void burger(C &c, QRgb k) {
  c.poly({{7, 14}, {9, 9}, {16, 7}, {23, 9}, {25, 14}}, k);
  c.rect(7, 16, 18, 2, k);
  c.rect(6, 19, 20, 2, k);
  c.box(7, 22, 18, 3, k, k);
}
// Three tines at x=9, 11 and 13 are joined by a bar at y=11 and run into one handle. A blade
// polygon and its own handle stand to the right.
void forkKnife(C &c, QRgb k) {
  for (int x : {9, 11, 13}) c.rect(x, 6, 1, 6, k);
  c.rect(9, 11, 5, 2, k);
  c.rect(10, 13, 3, 13, k);
  c.poly({{18, 6}, {22, 6}, {22, 16}, {18, 16}}, k);
  c.rect(19, 16, 3, 10, k);
}
// A disc and a rectangle overlap to give a loaf with a rounded top. Three short white diagonals at
// x=11, 16 and 21 cut across it.
void bread(C &c, QRgb k) {
  c.disc(16, 17, 9, k);
  c.rect(6, 17, 21, 8, k);
  for (int x : {11, 16, 21}) c.line(x - 1, 11, x + 1, 15, pal::white, 1);
}
// Two quadrilaterals leave a two-pixel spine gap at x=15..16. White rows at y=14, 17 and 20 slope
// slightly toward the spine on each page.
void book(C &c, QRgb k) {
  c.poly({{5, 9}, {15, 11}, {15, 25}, {5, 23}}, k);
  c.poly({{27, 9}, {17, 11}, {17, 25}, {27, 23}}, k);
  for (int y = 14; y < 22; y += 3) c.line(7, y, 13, y + 1, pal::white), c.line(19, y + 1, 25, y, pal::white);
}
// A handle bar at top left, a tapering basket, a base bar, and two wheels at x=13 and x=23 make up
// the cart.
void cart(C &c, QRgb k) {
  c.rect(5, 8, 4, 2, k);
  c.poly({{8, 10}, {27, 10}, {24, 19}, {11, 19}}, k);
  c.rect(11, 21, 14, 2, k);
  c.disc(13, 25, 2, k);
  c.disc(23, 25, 2, k);
}
// One twelve-point outline gives the sleeves, shoulders and body together. A white triangle cut
// into the neckline gives the collar.
void shirt(C &c, QRgb k) {
  c.poly({{11, 7}, {14, 9}, {18, 9}, {21, 7}, {27, 11}, {25, 16}, {22, 14}, {22, 26}, {10, 26}, {10, 14}, {7, 16}, {5, 11}}, k);
  c.poly({{14, 8}, {18, 8}, {16, 11}}, pal::white);
}
void flower(C &c, QRgb k) {
  // Five petals sit 72 degrees apart, starting straight up, each 5 pixels from the centre (16,
  // 12). The first petal's centre is (16, 7). A yellow disc covers where the petals meet.
  for (int i = 0; i < 5; ++i) {
    const double a = -M_PI / 2 + i * 2 * M_PI / 5;
    c.disc(16 + 5 * std::cos(a), 12 + 5 * std::sin(a), 3.2, k);
  }
  c.disc(16, 12, 2, pal::yellow);
  c.rect(15, 18, 2, 9, k);
  c.poly({{16, 24}, {10, 19}, {13, 24}}, k);
  c.poly({{17, 22}, {23, 18}, {20, 23}}, k);
}
// A white disc of radius 6 overdrawn by a disc of radius 4 in the pictogram colour leaves a
// two-pixel white ring for the door. A white strip at the top holds a small control mark.
void washer(C &c, QRgb k) {
  c.box(7, 5, 18, 22, k, k);
  c.rect(8, 6, 16, 3, pal::white);
  c.disc(16, 18, 6, pal::white);
  c.disc(16, 18, 4, k);
  c.rect(9, 7, 3, 1, k);
}
// A slanted body runs from the point at bottom left to the end at (21..25, 7..11). A white line
// marks the sharpened tip, and a bar underneath stands for the ground.
void pencil(C &c, QRgb k) {
  c.poly({{6, 26}, {8, 20}, {21, 7}, {25, 11}, {12, 24}}, k);
  c.line(9, 21, 11, 23, pal::white);
  c.rect(5, 26, 22, 2, k);
}
// A headboard post, the mattress bar, and a foot post form the frame. The head is a disc at (11,
// 15), and a box at 14..26 forms the body under a blanket.
void bed(C &c, QRgb k) {
  c.rect(5, 8, 2, 18, k);
  c.rect(5, 18, 23, 3, k);
  c.rect(25, 18, 2, 8, k);
  c.disc(11, 15, 2.8, k);
  c.box(14, 13, 13, 4, k, k);
}
// The cabin trapezoid carries two white side windows over a long body box. Each wheel is a disc
// with a small white hub, so the car reads even in a single colour.
void carSide(C &c, QRgb k) {
  c.poly({{9, 9}, {22, 9}, {26, 15}, {6, 15}}, k);
  c.rect(11, 11, 4, 3, pal::white);
  c.rect(17, 11, 4, 3, pal::white);
  c.box(3, 15, 26, 7, k, k);
  c.disc(9, 22, 3, k);
  c.disc(23, 22, 3, k);
  c.disc(9, 22, 1.2, pal::white);
  c.disc(23, 22, 1.2, pal::white);
}
// Two ring wheels centred at x=9 and x=23 are joined by two-pixel strokes forming the frame
// triangle. Short bars at the top give a saddle and a handlebar.
void bike(C &c, QRgb k) {
  c.ring(9, 20, 5, 1.6, k);
  c.ring(23, 20, 5, 1.6, k);
  c.line(9, 20, 13, 12, k, 2);
  c.line(13, 12, 21, 12, k, 2);
  c.line(21, 12, 23, 20, k, 2);
  c.line(13, 12, 16, 20, k, 2);
  c.line(16, 20, 21, 12, k, 2);
  c.rect(10, 9, 5, 2, k);
  c.rect(19, 8, 4, 2, k);
}
// Seen from the front: a square body, a wide white windscreen, two white headlamps, and two short
// legs for the wheels.
void bus(C &c, QRgb k) {
  c.box(6, 5, 20, 20, k, k);
  c.rect(8, 8, 16, 7, pal::white);
  c.rect(9, 19, 3, 2, pal::white);
  c.rect(20, 19, 3, 2, pal::white);
  c.rect(8, 25, 4, 3, k);
  c.rect(20, 25, 4, 3, k);
}
// The pump box has a white display window. A hose leaves the right side at y=10, runs down at
// x=22, and ends in a nozzle block at y=21..24.
void pump(C &c, QRgb k) {
  c.box(8, 6, 12, 21, k, k);
  c.rect(10, 8, 8, 6, pal::white);
  c.rect(6, 26, 16, 2, k);
  c.rect(20, 10, 3, 2, k);
  c.rect(22, 10, 2, 12, k);
  c.rect(23, 21, 3, 4, k);
}
// A head disc and two strokes for the arms stand above the water. In each of the two wave rows,
// (x/3)%2 lowers every other run of three columns by one pixel: x=3..5 are lowered, x=6..8 are
// not, and so on.
void swimmer(C &c, QRgb k) {
  c.disc(9, 12, 2.6, k);
  c.line(12, 14, 23, 11, k, 2);
  c.line(21, 11, 26, 15, k, 2);
  for (int y : {19, 24})
    for (int x = 4; x < 28; ++x) c.rect(x, y + ((x / 3) % 2), 1, 2, k);
}
// A pole from y=5 to 23 carries a triangular flag. A ring around (15, 25) gives the hole's rim,
// and a small disc to its left is the ball.
void golf(C &c, QRgb k) {
  c.rect(14, 5, 2, 19, k);
  c.poly({{16, 5}, {26, 9}, {16, 13}}, k);
  c.ring(15, 25, 7, 1.5, k);
  c.disc(8, 24, 1.6, k);
}
// A head disc, a three-pixel torso stroke, two arm strokes, and two leg strokes all meet at the
// hip (14, 19).
void runner(C &c, QRgb k) {
  c.disc(19, 7, 2.8, k);
  c.line(18, 11, 14, 19, k, 3);
  c.line(17, 12, 23, 16, k, 2);
  c.line(17, 12, 11, 14, k, 2);
  c.line(14, 19, 20, 25, k, 2);
  c.line(14, 19, 9, 26, k, 2);
}
// A solid disc of radius 10 under a white disc of radius 8.5 leaves a thin outline. A central
// pentagon and five 2x2 patches spaced around it give the ball's panels.
void ball(C &c, QRgb k) {
  c.disc(16, 16, 10, k);
  c.disc(16, 16, 8.5, pal::white);
  c.poly({{16, 11}, {20, 14}, {18.5, 19}, {13.5, 19}, {12, 14}}, k);
  for (auto [x, y] : {std::pair{16, 8}, {23, 12}, {21, 22}, {11, 22}, {9, 12}}) c.rect(x - 1, y - 1, 2, 2, k);
}
// A solid envelope with two white strokes from the top corners meeting at (16, 18) to form the
// flap.
void mail(C &c, QRgb k) {
  c.box(5, 9, 22, 15, k, k);
  c.line(6, 10, 16, 18, pal::white);
  c.line(25, 10, 16, 18, pal::white);
}
// Two thick diagonals meet at (16, 15) above a stem. Two cross bars at y=17 and y=21 complete the
// currency sign.
void yen(C &c, QRgb k) {
  c.line(9, 6, 16, 15, k, 3);
  c.line(23, 6, 16, 15, k, 3);
  c.rect(15, 15, 3, 12, k);
  c.rect(10, 17, 13, 2, k);
  c.rect(10, 21, 13, 2, k);
}
// A tilted quadrilateral with a disc at each end gives a rounded capsule. A white diagonal through
// the middle splits it into halves.
void pill(C &c, QRgb k) {
  c.poly({{7, 19}, {17, 9}, {23, 15}, {13, 25}}, k);
  c.disc(10, 22, 4.2, k);
  c.disc(20, 12, 4.2, k);
  c.line(12, 14, 18, 20, pal::white, 1);
}
// Two discs form the crown. A rectangle fills the gap between them, and a polygon with a notch at
// (16, 20) forms the two roots.
void tooth(C &c, QRgb k) {
  c.disc(11, 11, 5, k);
  c.disc(21, 11, 5, k);
  c.rect(6, 11, 20, 6, k);
  c.poly({{6, 16}, {26, 16}, {23, 27}, {20, 27}, {16, 20}, {12, 27}, {9, 27}}, k);
}
// Two 6-pixel bars, one upright and one across, cross at 13..18 in both directions.
void plusCross(C &c, QRgb k) {
  c.rect(13, 6, 6, 20, k);
  c.rect(6, 13, 20, 6, k);
}
// Two triangles together fill the square hood over the body bar. A stroke rises at the back for
// the handle, and two wheels sit at x=10 and x=22.
void pram(C &c, QRgb k) {
  c.poly({{6, 9}, {14, 9}, {14, 17}}, k);
  c.rect(6, 16, 20, 6, k);
  c.poly({{6, 9}, {6, 17}, {14, 17}}, k);
  c.line(26, 16, 28, 8, k, 2);
  c.disc(10, 25, 2.5, k);
  c.disc(22, 25, 2.5, k);
}
// The head is a disc at (13, 6). The back, seat and leg are three bars. The wheel is a two-pixel
// ring around (13, 21), overlapping the seat.
void wheelchair(C &c, QRgb k) {
  c.disc(13, 6, 2.6, k);
  c.rect(12, 10, 3, 9, k);
  c.rect(12, 17, 9, 3, k);
  c.rect(19, 17, 3, 9, k);
  c.ring(13, 21, 6.5, 2, k);
}
// The body box carries a viewfinder bump on top. A white disc of radius 5 with a solid disc of
// radius 3 inside forms the lens ring.
void camera(C &c, QRgb k) {
  c.box(5, 10, 22, 15, k, k);
  c.rect(9, 7, 6, 3, k);
  c.disc(16, 17.5, 5, pal::white);
  c.disc(16, 17.5, 3, k);
}
// Two note heads sit at different heights. Stems rise from their right sides, and a slanted beam
// joins the stem tops.
void note(C &c, QRgb k) {
  c.disc(10, 23, 3.5, k);
  c.disc(22, 21, 3.5, k);
  c.rect(12, 7, 2, 16, k);
  c.rect(24, 5, 2, 16, k);
  c.poly({{12, 7}, {26, 4}, {26, 9}, {12, 12}}, k);
}
// A solid strip has white sprocket holes every 4 pixels along its top and bottom edges, and two
// white frames in the middle.
void film(C &c, QRgb k) {
  c.box(4, 8, 24, 16, k, k);
  for (int x = 6; x < 27; x += 4) c.rect(x, 9, 2, 2, pal::white), c.rect(x, 21, 2, 2, pal::white);
  c.rect(7, 12, 8, 8, pal::white);
  c.rect(17, 12, 8, 8, pal::white);
}
// A small ring hook sits on a short neck. Two arms spread from (16, 12) down to a bottom bar at
// y=21.
void hanger(C &c, QRgb k) {
  c.ring(16, 8, 2.5, 1.2, k);
  c.rect(15, 10, 2, 3, k);
  c.line(16, 12, 5, 21, k, 2);
  c.line(16, 12, 27, 21, k, 2);
  c.rect(5, 21, 23, 2, k);
}
// A screen box with a white face, a short neck, and a wider base bar.
void tv(C &c, QRgb k) {
  c.box(5, 7, 22, 16, k, k);
  c.rect(7, 9, 18, 12, pal::white);
  c.rect(13, 23, 6, 2, k);
  c.rect(10, 25, 12, 2, k);
}
// Two finger rings sit at the bottom. Two crossing blade strokes run from just above each ring to
// the opposite top corner.
void scissors(C &c, QRgb k) {
  c.ring(10, 22, 4, 1.6, k);
  c.ring(22, 22, 4, 1.6, k);
  c.line(12, 19, 21, 5, k, 2);
  c.line(20, 19, 11, 5, k, 2);
}
// A ring bow on the left, a shaft running right, and two teeth hanging below at x=22 and x=26.
void key(C &c, QRgb k) {
  c.ring(10, 16, 5, 2, k);
  c.rect(15, 15, 13, 3, k);
  c.rect(22, 18, 2, 4, k);
  c.rect(26, 18, 2, 5, k);
}
// A roof triangle sits over a square body, and a white door is cut into the middle.
void house(C &c, QRgb k) {
  c.poly({{4, 16}, {16, 5}, {28, 16}}, k);
  c.rect(8, 15, 16, 12, k);
  c.rect(14, 19, 4, 8, pal::white);
}
// A tub trapezoid on two feet. Each of the three steam lines at x=11, 16 and 21 shifts by one
// pixel every two rows through (y/2)%2, which makes a zigzag.
void bath(C &c, QRgb k) {
  c.poly({{5, 15}, {27, 15}, {25, 24}, {7, 24}}, k);
  c.rect(8, 24, 2, 3, k);
  c.rect(22, 24, 2, 3, k);
  for (int x : {11, 16, 21})
    for (int y = 5; y < 13; ++y) c.px(x + ((y / 2) % 2), y, k);
}
// Body box, head box, snout, and an ear on top. Four legs hang at x=9, 13, 17 and 20, and a stroke
// for the tail rises from the back.
void dog(C &c, QRgb k) {
  c.box(8, 13, 15, 7, k, k);
  c.box(20, 8, 7, 7, k, k);
  c.rect(26, 10, 3, 3, k);
  c.rect(20, 6, 2, 3, k);
  for (int x : {9, 13, 17, 20}) c.rect(x, 20, 2, 6, k);
  c.line(8, 14, 5, 9, k, 2);
}
// A head disc above one polygon that narrows from shoulders to legs.
void person(C &c, QRgb k) {
  c.disc(16, 8, 3.5, k);
  c.poly({{11, 13}, {21, 13}, {23, 22}, {19, 22}, {19, 28}, {13, 28}, {13, 22}, {9, 22}}, k);
}
// A taller figure on the left and a smaller one on the right, each made of a head disc and a body
// box.
void family(C &c, QRgb k) {
  c.disc(10, 8, 3, k);
  c.box(6, 12, 8, 15, k, k);
  c.disc(22, 13, 2.5, k);
  c.box(19, 17, 6, 10, k, k);
}
// A round crown, a three-pixel trunk, and a ground bar.
void parkTree(C &c, QRgb k) {
  c.disc(16, 12, 8, k);
  c.rect(15, 18, 3, 8, k);
  c.rect(6, 26, 20, 2, k);
}
// A front-view body with a white windscreen and two lamps. Two strokes splay out below it as
// rails.
void train(C &c, QRgb k) {
  c.box(8, 4, 16, 20, k, k);
  c.rect(10, 7, 12, 6, pal::white);
  c.rect(10, 17, 3, 2, pal::white);
  c.rect(19, 17, 3, 2, pal::white);
  c.line(11, 24, 7, 28, k, 2);
  c.line(20, 24, 24, 28, k, 2);
}
// One fourteen-point polygon gives the nose at the top, the wings at y=12..21, and the tailplane
// at y=25..28.
void plane(C &c, QRgb k) {
  c.poly({{15, 3}, {17, 3}, {18, 12}, {28, 19}, {28, 21}, {18, 17}, {17, 25}, {21, 28}, {11, 28}, {15, 25}, {14, 17}, {4, 21}, {4, 19}, {14, 12}}, k);
}
// A tall box with a white screen and a white button below it.
void phone(C &c, QRgb k) {
  c.box(10, 4, 12, 24, k, k);
  c.rect(12, 7, 8, 14, pal::white);
  c.rect(14, 23, 4, 2, pal::white);
}
// A thick ring carries a triangular stone on top.
void ring(C &c, QRgb k) {
  c.ring(16, 19, 8, 2.5, k);
  c.poly({{12, 11}, {16, 5}, {20, 11}}, k);
}
// A ring face with the hour hand pointing up and the minute hand pointing right, joined at the
// centre.
void clock(C &c, QRgb k) {
  c.ring(16, 16, 10, 2, k);
  c.rect(15, 9, 2, 8, k);
  c.rect(16, 15, 6, 2, k);
}
// Two ring lenses, a bridge between them, and two temple strokes rising outward.
void glasses(C &c, QRgb k) {
  c.ring(10, 17, 5, 2, k);
  c.ring(22, 17, 5, 2, k);
  c.rect(14, 15, 4, 2, k);
  c.line(5, 16, 3, 11, k, 2);
  c.line(27, 16, 29, 11, k, 2);
}
// A mug box with a ring handle on the right. Three discs along the top form a head of foam, and a
// white stripe gives a highlight.
void beer(C &c, QRgb k) {
  c.box(8, 10, 13, 16, k, k);
  c.ring(22, 17, 4, 2, k);
  c.disc(10, 9, 3, k), c.disc(15, 8, 3, k), c.disc(19, 9, 3, k);
  c.rect(11, 14, 2, 9, pal::white);
}
// A box with a white band across it, topped by a single candle and flame.
void cake(C &c, QRgb k) {
  c.box(7, 15, 18, 11, k, k);
  c.rect(7, 19, 18, 2, pal::white);
  c.rect(15, 7, 2, 7, k);
  c.disc(16, 6, 1.8, k);
}
// A round body and a pointed nose polygon face left, with a triangular tail on the right and a
// white eye.
void fish(C &c, QRgb k) {
  c.disc(14, 16, 7, k);
  c.poly({{7, 16}, {14, 9}, {22, 13}, {22, 19}, {14, 23}}, k);
  c.poly({{21, 16}, {28, 10}, {28, 22}}, k);
  c.rect(10, 14, 2, 2, pal::white);
}
// A thick five-pixel head stroke, a thinner handle crossing toward the lower right, and a base bar
// under them.
void gavel(C &c, QRgb k) {
  c.line(7, 11, 15, 19, k, 5);
  c.line(13, 15, 25, 27, k, 2);
  c.rect(4, 26, 14, 2, k);
}
// The star has ten vertices 36 degrees apart, starting straight up from (16, 17). Even indices lie
// at radius 11 and odd ones at 4.5. Vertex 0 is at (16, 6) and vertex 1 at about (18.6, 13.4).
void star(C &c, QRgb k) {
  std::vector<QPointF> pts;
  for (int i = 0; i < 10; ++i) {
    const double a = -M_PI / 2 + i * M_PI / 5, r = i % 2 ? 4.5 : 11;
    pts.push_back({16 + r * std::cos(a), 17 + r * std::sin(a)});
  }
  c.poly(pts, k);
}

} // namespace picto

// A round sign: a coloured rim, white inside, the pictogram in the rim's colour.
void roundSign(C &c, QRgb rim, Picto p, QRgb ink) {
  // A disc of radius 15 in the rim colour under a white disc of radius 13 leaves a two-pixel rim.
  c.disc(16, 16, 15, rim);
  c.disc(16, 16, 13, pal::white);
  // The pictogram is drawn on its own white canvas first so it can be clipped before it reaches
  // the sign.
  C t(pal::white);
  // An ink of zero means the pictogram takes the rim colour.
  p(t, ink ? ink : rim);
  // keep the pictogram inside the rim
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x)
      if (t.at(x, y) != pal::white && std::hypot(x + 0.5 - 16, y + 0.5 - 16) < 13) c.px(x, y, t.at(x, y));
}

// A square sign: the pictogram in white on a coloured board.
void squareSign(C &c, QRgb board, Picto p) {
  // The board is inset two pixels from the cell. Its edge colour is the board colour darkened to
  // two thirds, so a channel of 255 becomes 170.
  c.box(2, 2, 28, 28, board, shade(board, 2, 3));
  // drawn in a marker colour first, so that the pictogram's own white
  // details become holes showing the board
  constexpr QRgb marker = 0xFF123456;
  // Only pixels exactly equal to the marker are turned white. Both this black background and the
  // pictogram's own white details are skipped, so the board shows through them.
  C t(0xFF000000);
  p(t, marker);
  // Scanning 3..28 in each direction stays inside the board's outer ring at 2 and 29, so the
  // darker edge is never painted over.
  for (int y = 3; y < 29; ++y)
    for (int x = 3; x < 29; ++x)
      if (t.at(x, y) == marker) c.px(x, y, pal::white);
}

namespace {

// ---- shop fronts
// What a shop shows in its window, in the box x 5..15, y 19..24.
enum class Goods { None, Bread, Books, Flowers, Screens, Clothes, Shoes, Glasses, Fish, Meat,
                   Veg, Bottles, Cakes, Toys, Phones, Pills, Tyres, Bikes, Cups, Bowls, Rice,
                   Tea, Clock, Keys, Boxes, Plants, Dolls, Bento };

// Every case draws relative to (5, 19), inside the glass of the shop window. Each item sits a few
// pixels apart so the goods stay separate at this size. The None case leaves the window empty.
void goods(C &c, Goods g) {
  const int x = 5, y = 19;
  switch (g) {
  case Goods::None: break;
  case Goods::Bread:
    for (int i = 0; i < 3; ++i) c.box(x + i * 4, y + 2, 4, 3, 0xFFD2A05A, pal::brown);
    break;
  case Goods::Books:
    // Ten one-pixel spines cover x=5..14. Every third spine (i = 0, 3, 6, 9) is red, starts one
    // row lower and is 5 tall instead of 6, so it reads as a shorter book. The rest alternate blue
    // and green.
    for (int i = 0; i < 10; ++i) c.rect(x + i, y + (i % 3 == 0 ? 1 : 0), 1, 6 - (i % 3 == 0), (i % 3 == 0) ? pal::red : (i % 3 == 1) ? pal::blue : pal::green);
    break;
  case Goods::Flowers:
    // Stems sit every two columns. Flower heads alternate: yellow ones at y+1 for even i, and pink
    // ones one row lower for odd i.
    for (int i = 0; i < 5; ++i) c.rect(x + i * 2, y + 3, 1, 3, pal::green), c.rect(x + i * 2, y + 1 + i % 2, 2, 2, i % 2 ? pal::pink : pal::yellow);
    break;
  case Goods::Screens:
    for (int i = 0; i < 2; ++i) c.box(x + i * 5, y + 1, 5, 4, pal::blue, pal::ink);
    break;
  case Goods::Clothes:
    for (int i = 0; i < 3; ++i) {
      const QRgb col = i == 0 ? pal::red : i == 1 ? pal::yellow : pal::blue;
      c.rect(x + i * 4, y + 1, 3, 5, col);
      // A window-coloured pixel in the top centre of each garment gives a neckline, matching the
      // default glass colour.
      c.px(x + i * 4 + 1, y + 1, pal::window);
    }
    break;
  case Goods::Shoes:
    for (int i = 0; i < 3; ++i) c.rect(x + i * 4, y + 4, 3, 2, pal::brown), c.rect(x + i * 4, y + 2, 1, 2, pal::brown);
    break;
  case Goods::Glasses:
    c.ring(x + 2.5, y + 3, 2.2, 1, pal::ink);
    c.ring(x + 7.5, y + 3, 2.2, 1, pal::ink);
    break;
  case Goods::Fish:
    // The two fish are staggered one row apart, each with a tail pixel. An eleven-pixel white
    // strip lies under them.
    for (int i = 0; i < 2; ++i) c.rect(x + i * 5, y + 2 + i, 4, 2, pal::darkBlue), c.px(x + i * 5 + 4, y + 2 + i, pal::darkBlue);
    c.rect(x, y + 5, 11, 1, pal::white);
    break;
  case Goods::Meat:
    for (int i = 0; i < 3; ++i) c.box(x + i * 4, y + 2, 3, 3, pal::pink, pal::darkRed);
    break;
  case Goods::Veg:
    c.disc(x + 2, y + 3, 2, pal::red);
    c.disc(x + 6, y + 3, 2, pal::orange);
    c.disc(x + 10, y + 3, 2, pal::leaf);
    break;
  case Goods::Bottles:
    // Bottles alternate dark green and brown, three columns apart. Each has an ink pixel for its
    // cap one row above the body.
    for (int i = 0; i < 4; ++i) c.rect(x + i * 3, y + 1, 2, 5, i % 2 ? pal::darkGreen : pal::brown), c.px(x + i * 3, y, pal::ink);
    break;
  case Goods::Cakes:
    // Each cake is a white block with a pink top row and a red pixel on top.
    for (int i = 0; i < 3; ++i) c.rect(x + i * 4, y + 2, 3, 3, pal::white), c.rect(x + i * 4, y + 2, 3, 1, pal::pink), c.px(x + i * 4 + 1, y + 1, pal::red);
    break;
  case Goods::Toys:
    c.disc(x + 2.5, y + 3, 2.2, pal::red);
    c.rect(x + 6, y + 2, 3, 3, pal::yellow);
    c.rect(x + 9, y + 3, 2, 2, pal::blue);
    break;
  case Goods::Phones:
    for (int i = 0; i < 4; ++i) c.box(x + i * 3, y + 1, 2, 4, pal::ink, pal::ink);
    break;
  case Goods::Pills:
    // Four capsules alternate green and white. The white ones sit two rows lower, so the row
    // zigzags.
    for (int i = 0; i < 4; ++i) c.rect(x + i * 3, y + 1 + (i % 2) * 2, 2, 3, i % 2 ? pal::white : pal::green);
    break;
  case Goods::Tyres:
    c.ring(x + 3, y + 3, 3, 1.5, pal::ink);
    c.ring(x + 8, y + 3, 3, 1.5, pal::ink);
    break;
  case Goods::Bikes:
    c.ring(x + 2, y + 4, 2, 1, pal::ink);
    c.ring(x + 8, y + 4, 2, 1, pal::ink);
    c.line(x + 2, y + 4, x + 5, y + 1, pal::red);
    c.line(x + 5, y + 1, x + 8, y + 4, pal::red);
    break;
  case Goods::Cups:
    // Each cup is a white block with one extra pixel on its right for a handle.
    for (int i = 0; i < 3; ++i) c.rect(x + i * 4, y + 2, 3, 3, pal::white), c.px(x + i * 4 + 3, y + 3, pal::white);
    break;
  case Goods::Bowls:
    // Two red trapezoids six columns apart, 5 wide at the rim and 3 at the foot. The coordinates
    // are converted because the polygon takes floating-point points.
    for (int i = 0; i < 2; ++i) c.poly({{double(x + i * 6), double(y + 2)}, {double(x + i * 6 + 5), double(y + 2)}, {double(x + i * 6 + 4), double(y + 5)}, {double(x + i * 6 + 1), double(y + 5)}}, pal::red);
    break;
  case Goods::Rice:
    for (int i = 0; i < 3; ++i) c.box(x + i * 4, y + 1, 3, 5, pal::white, pal::lightBrown);
    break;
  case Goods::Tea:
    for (int i = 0; i < 3; ++i) c.box(x + i * 4, y + 1, 3, 5, pal::darkGreen, pal::ink);
    break;
  case Goods::Clock:
    c.ring(x + 5.5, y + 3, 3, 1, pal::ink);
    c.px(x + 5, y + 2, pal::ink);
    break;
  case Goods::Keys:
    c.ring(x + 2.5, y + 3, 2, 1, pal::yellow);
    c.rect(x + 4, y + 3, 6, 1, pal::yellow);
    break;
  case Goods::Boxes:
    c.box(x, y + 2, 5, 4, pal::lightBrown, pal::brown);
    c.box(x + 5, y, 5, 6, pal::lightBrown, pal::brown);
    break;
  case Goods::Plants:
    for (int i = 0; i < 3; ++i) c.disc(x + 2 + i * 4, y + 2, 2, pal::leaf), c.rect(x + 1 + i * 4, y + 4, 3, 2, pal::brown);
    break;
  case Goods::Dolls:
    for (int i = 0; i < 3; ++i) c.disc(x + 2 + i * 4, y + 2, 1.5, pal::sand), c.rect(x + 1 + i * 4, y + 3, 3, 3, i % 2 ? pal::red : pal::pink);
    break;
  case Goods::Bento:
    // Each box is solid ink with a white 2x2 patch and a red pixel to its right.
    for (int i = 0; i < 2; ++i) c.box(x + i * 5, y + 2, 5, 4, pal::ink, pal::ink), c.rect(x + i * 5 + 1, y + 3, 2, 2, pal::white), c.px(x + i * 5 + 3, y + 3, pal::red);
    break;
  }
}

// Holds everything one shop front needs. It is stored by value in the lambdas built in drawings().
struct Front {
  // Any style other than 0, 1 or 2 falls to the glass front in shopFront's default branch.
  int style;       // 0 awning, 1 band, 2 shop under a flat, 3 glass front
  QRgb wall, band; // the awning or band colour
  QRgb board, ink; // the sign board and its letters
  // UTF-8 text. A leading '@' selects the pixel font in sign().
  const char *text;
  // The smallest letter size for the board. sign() may raise it to fill the board.
  int size;
  Goods g;
};

// The text is converted once and each style lays out its wall, sign, windows and door. The goods
// are drawn last, after the switch, so in every style they land on the glass.
void shopFront(C &c, const Front &f) {
  const QString text = QString::fromUtf8(f.text);
  switch (f.style) {
  // Awning style: the wall starts at y=9 and the sign spans the top row. A striped awning fills
  // rows 11..14, and an ink line at y=10 separates it from the sign.
  case 0:
    c.box(2, 9, 28, 21, f.wall, pal::ink);
    sign(c, 1, 2, 30, 9, f.board, text, f.ink, f.size);
    for (int y = 11; y < 15; ++y)
      for (int x = 1; x < 31; ++x) c.px(x, y, ((x - 1) / 3) % 2 ? pal::white : f.band);
    for (int x = 1; x < 31; ++x)
      if (((x - 1) / 3) % 2 == 0) c.px(x, 15, f.band);
    c.rect(1, 10, 30, 1, pal::ink);
    // The window glass spans 4..16 by 18..25 and holds the goods box at 5..15 by 19..24.
    windowBox(c, 4, 18, 13, 8);
    door(c, 20, 18, 7, 12, pal::window);
    // An ink line down the glass door splits it into two leaves.
    c.rect(23, 18, 1, 12, pal::ink);
    break;
  // Band style: the 22x8 sign at y=1..8 stands above the band and reaches the wall's top edge at
  // y=8.
  case 1:
    c.box(2, 8, 28, 22, f.wall, pal::ink);
    c.rect(3, 9, 26, 4, f.band);
    c.rect(3, 13, 26, 1, pal::ink);
    sign(c, 5, 1, 22, 8, f.board, text, f.ink, f.size);
    windowBox(c, 4, 17, 13, 9);
    door(c, 19, 17, 9, 13, pal::window);
    c.rect(23, 17, 1, 13, pal::ink);
    break;
  // A shop under a flat: the wall is full height, two small upper windows stand for the flat, and
  // the sign runs across the middle at y=9..17.
  case 2:
    c.box(3, 2, 26, 28, f.wall, pal::ink);
    windowBox(c, 6, 4, 6, 4);
    windowBox(c, 20, 4, 6, 4);
    sign(c, 3, 9, 26, 9, f.board, text, f.ink, f.size);
    windowBox(c, 4, 18, 13, 8);
    door(c, 19, 19, 7, 11, pal::window);
    break;
  default:
    // The glass front spans 3..28 by 16..29, with mullions at x=9, 15, 21 and 27. A band strip
    // runs along the top at y=5.
    c.box(2, 6, 28, 24, f.wall, pal::ink);
    sign(c, 3, 7, 26, 8, f.board, text, f.ink, f.size);
    c.box(3, 16, 26, 14, pal::window, pal::ink);
    for (int x = 9; x < 28; x += 6) c.rect(x, 16, 1, 14, pal::ink);
    c.rect(2, 5, 28, 1, f.band);
    break;
  }
  goods(c, f.g);
}

// ---- houses and blocks
void hipHouse(C &c, QRgb roof, QRgb wall, bool garage) {
  // The wall starts at y=15 under a hipped roof whose eaves reach x=1 and x=31. The ridge line is
  // the roof colour at four fifths.
  c.box(3, 15, 26, 15, wall, pal::ink);
  c.polyOutlined({{1, 16}, {7, 6}, {25, 6}, {31, 16}}, roof, pal::ink);
  c.rect(7, 10, 18, 1, shade(roof, 4, 5));
  windowBox(c, 6, 18, 6, 5);
  // A garage replaces the door and the right-hand window.
  if (garage) {
    c.box(16, 19, 12, 11, pal::lightGrey, pal::ink);
    // Shutter slats at y=21, 23, 25, 27 and 29.
    for (int y = 21; y < 30; y += 2) c.rect(17, y, 10, 1, pal::grey);
  } else {
    door(c, 14, 20, 5, 10);
    windowBox(c, 22, 18, 5, 5);
  }
}

void flatHouse(C &c, QRgb trim, QRgb wall) {
  // a modern cube house with a flat roof and a long window
  c.box(4, 9, 24, 21, wall, pal::ink);
  // The trim colour serves both as the two-row roof edge and, below, as the panel to the left of
  // the door.
  c.rect(3, 8, 26, 2, trim);
  c.rect(3, 8, 26, 1, pal::ink);
  windowBox(c, 7, 12, 18, 5);
  c.box(6, 20, 8, 10, trim, pal::ink);
  door(c, 17, 20, 5, 10, pal::darkGrey);
  windowBox(c, 24, 20, 3, 6);
}

void shedHouse(C &c, QRgb roof, QRgb wall) {
  // a lean-to roof, high at the back
  c.box(5, 13, 23, 17, wall, pal::ink);
  // The roof polygon rises from y=10 at the left to y=4 at the right. The wall starts lower at
  // y=13, so the roof overhangs it.
  c.polyOutlined({{3, 14}, {3, 10}, {29, 4}, {29, 14}}, roof, pal::ink);
  windowBox(c, 8, 16, 5, 6);
  windowBox(c, 15, 16, 5, 6);
  door(c, 22, 19, 5, 11);
  // A framed patch of grass sits in front of the left part of the house.
  c.rect(5, 26, 14, 4, pal::grass);
  c.frame(5, 26, 14, 4, pal::darkGreen);
}

void apartmentBlock(C &c, int floors, QRgb wall, QRgb trim) {
  // Floor height is 26/floors, capped at 6. For example, 2 floors give 6, 5 give 5, 6 give 4, 8
  // give 3, and 10 give 2.
  const int fh = 26 / floors < 6 ? 26 / floors : 6;
  // Two rows of roof trim and one spare row are added. The block always ends at y=30, so 10 floors
  // give h=23 and top=7, and 2 floors give h=15 and top=15.
  const int h = fh * floors + 3;
  const int top = 30 - h;
  // Blocks of six or more floors are 20 wide at x0=6; lower ones are 28 wide at x0=2.
  const int w = floors >= 6 ? 20 : 28, x0 = (32 - w) / 2;
  c.box(x0, top, w, h, wall, pal::ink);
  c.rect(x0, top, w, 2, trim);
  for (int f = 0; f < floors; ++f) {
    const int y = top + 2 + f * fh;
    // Each floor's bottom row is drawn in the wall colour at four fifths, as a slab line.
    c.rect(x0 + 1, y + fh - 1, w - 2, 1, shade(wall, 4, 5));
    // Windows start every 5 pixels while they end before the right wall. The 28-wide block gets 5
    // per floor (x=4..24) and the 20-wide block gets 3 (x=8, 13, 18). Window height is fh-3 when
    // fh>4 (6 gives 3, 5 gives 2); otherwise it is 1.
    for (int x = x0 + 2; x + 3 < x0 + w - 1; x += 5) c.rect(x, y + 1, 3, fh > 4 ? fh - 3 : 1, pal::window);
  }
  // The entrance stays at 14..17 by 26..29 whatever the block's height or width.
  c.box(14, 26, 4, 4, pal::lightBrown, pal::ink);
}

void officeTower(C &c, int top, int w, QRgb glass, QRgb frame, bool bands) {
  // The tower is centred on the cell. The glass always runs from `top` down to y=30.
  const int x0 = (32 - w) / 2;
  c.box(x0, top, w, 30 - top, glass, pal::ink);
  // a curtain wall: floors as bands, mullions every few pixels
  for (int y = top + 3; y < 26; y += 3) c.rect(x0 + 1, y, w - 2, 1, frame);
  // Mullions every 4 pixels when `bands` is set, otherwise every 3. The 26-wide tower at x0=3 gets
  // them at x=7, 11, …, 27.
  for (int x = x0 + (bands ? 4 : 3); x < x0 + w - 1; x += bands ? 4 : 3) c.rect(x, top + 1, 1, 25 - top, frame);
  // A white pixel at the left edge of every third row gives a glint down the tower.
  for (int y = top + 1; y < 26; y += 3) c.px(x0 + 1, y, pal::white);
  // A cornice one pixel wider on each side occupies the two rows above and at `top`, topped by an
  // ink line.
  c.rect(x0 - 1, top - 1, w + 2, 2, frame);
  c.rect(x0 - 1, top - 1, w + 2, 1, pal::ink);
  // The entrance is a dark 6x4 box at 13..18 by 26..29, fixed for every tower.
  c.box(13, 26, 6, 4, pal::ink, pal::ink);
  c.px(x0 + 1, top + 1, pal::white);
}

// A public building: flat roof, its name on a board across the front,
// rows of windows, a glass entrance; a flag on the roof of a town hall.
void office(C &c, QRgb wall, QRgb board, const char *name, QRgb nameInk, int floors, QRgb flag) {
  // The roof line depends on floor count: 4 or more floors start at y=3, 3 floors at 6, 2 floors
  // at 10, and anything else at 14.
  const int top = floors >= 4 ? 3 : floors == 3 ? 6 : floors == 2 ? 10 : 14;
  c.box(2, top, 28, 30 - top, wall, pal::ink);
  c.rect(2, top, 28, 2, shade(wall, 3, 4));
  c.rect(2, top, 28, 1, pal::ink);
  // The name board starts three rows below the roof and is 12 tall.
  const int signY = top + 3;
  // A window row fits only below the board and above y=23. With 4 or more floors the board starts
  // at y=6, giving one row at y=19. With 3 floors the first candidate is y=22, and 22+3 is not
  // below 23, so there are none.
  for (int y = signY + 13; y + 3 < 23; y += 5)
    for (int x = 5; x < 28; x += 5) c.rect(x, y, 3, 3, pal::window);
  // Size 9 is a floor. For "市役所" on the 26x12 board, 24/3 = 8, so 9 stands.
  sign(c, 3, signY, 26, 12, board, QString::fromUtf8(name), nameInk, 9);
  windowBox(c, 4, 24, 6, 4);
  windowBox(c, 22, 24, 6, 4);
  door(c, 12, 23, 8, 7, pal::window);
  c.rect(16, 23, 1, 7, pal::ink);
  // A flag colour of zero means no flag.
  if (flag) {
    // The pole stands seven rows above the roof, clamped to y=0. Two floors put it at y=3. Three
    // or more floors clamp it to 0, so it overlaps the roof.
    c.rect(27, top - 7 < 0 ? 0 : top - 7, 1, 7, pal::ink);
    c.rect(22, top - 7 < 0 ? 0 : top - 7, 5, 4, flag);
    c.frame(22, top - 7 < 0 ? 0 : top - 7, 5, 4, pal::ink);
  }
}

void school(C &c, const char *grade, QRgb roof) {
  // The wall spans y=10..29 under a two-row roof band. A small tower at 12..19 carries a clock
  // face.
  c.box(1, 10, 30, 20, pal::wall, pal::ink);
  c.rect(1, 10, 30, 2, roof);
  c.box(12, 3, 8, 8, pal::wall, pal::ink);
  c.disc(16, 7, 3, pal::white);
  c.ring(16, 7, 3, 1, pal::ink);
  c.px(16, 6, pal::ink);
  // Two rows of windows, every 4 pixels from x=3.
  for (int x = 3; x < 30; x += 4) c.rect(x, 14, 2, 3, pal::window), c.rect(x, 20, 2, 3, pal::window);
  // the school's grade drawn pixel by pixel: a font at this size loses it
  static const std::map<std::string_view, std::array<const char *, 10>> marks{
      {"小", {"....#....", "....#....", ".#..#..#.", ".#..#..#.", "#...#...#", "#...#...#",
              "....#....", "....#....", "...##....", "........."}},
      {"中", {"....#....", "....#....", "#########", "#...#...#", "#...#...#", "#########",
              "....#....", "....#....", "....#....", "....#...."}},
      {"高", {"....#....", "#########", "..#####..", "..#...#..", "..#####..", "#########",
              "#.......#", "#.#####.#", "#.#...#.#", "#.#####.#"}}};
  c.box(10, 12, 12, 12, pal::white, pal::ink);
  // map::at throws std::out_of_range for a grade that is not a key. Only the three grades in the
  // map can be drawn.
  const auto &rows = marks.at(grade);
  for (int j = 0; j < 10; ++j)
    for (int i = 0; i < 9; ++i)
      if (rows[j][i] == '#') c.px(11 + i + (i > 8), 13 + j, roof);
  door(c, 12, 24, 8, 6, pal::window);
}

// ---- larger places, drawn over several cells
void track(C &c, int w, int h) {
  // The whole area is cleared to white, then filled with a sand box inset by one pixel.
  c.rect(0, 0, w, h, pal::white);
  c.box(1, 1, w - 2, h - 2, 0xFFE6C8A0, pal::sandDark);
  // The bend radius leaves 5 pixels above and below the oval: h=32 gives r=11, and h=64 gives
  // r=27.
  const double r = (h - 10) / 2.0;
  // lx and rx are the ends of the straight, and cy is the middle row. For w=64 and h=32 the
  // straight runs from x=16 to x=48 at y=16.
  const double lx = 5 + r, rx = w - 5 - r, cy = h / 2.0;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // Clamping x to the straight finds the nearest point on it. d is then the distance to that
      // segment, which gives round ends and straight sides.
      const double px = std::clamp(x + 0.5, lx, rx);
      const double d = std::hypot(x + 0.5 - px, y + 0.5 - cy);
      // The eight pixels just inside r form the running lanes, where int(r-d)%3==2 draws a white
      // lane line. With r=11 at pixel (31, 6), d=9.5 and r-d=1.5 gives track colour; at (31, 7),
      // d=8.5 and r-d=2.5 gives white. Pixels farther in are infield; pixels outside r stay sand.
      if (d < r && d >= r - 8) c.px(x, y, (int(r - d) % 3 == 2) ? pal::white : 0xFFC8643C);
      else if (d < r - 8) c.px(x, y, pal::leaf);
    }
  // The centre line starts at cy-r+9 and is 2r-18 long. For h=32 that is 4 pixels from y=14; for
  // h=64 it is 36 pixels from y=14.
  c.rect(int(w / 2), int(cy - r + 9), 1, int(2 * r - 18), pal::white);
  c.ring(w / 2.0, cy, 4, 1, pal::white);
}
void schoolGrounds(C &c) {
  // a school building on the north, its yard with a track below
  c.rect(0, 0, 64, 64, pal::white);
  // The building is drawn on its own 64x32 canvas and then copied onto the top half.
  C b(pal::white, 64, 32);
  b.box(1, 6, 62, 24, pal::wall, pal::ink);
  b.rect(1, 6, 62, 2, pal::darkGreen);
  b.box(26, 0, 12, 8, pal::wall, pal::ink);
  b.disc(32, 4, 3, pal::white);
  b.ring(32, 4, 3, 1, pal::ink);
  for (int x = 3; x < 62; x += 4)
    for (int y : {10, 16, 22})
      if (!(x > 26 && x < 38 && y == 22)) b.rect(x, y, 2, 3, pal::window);
  b.box(28, 22, 8, 8, pal::window, pal::ink);
  c.copyFrom(b.image(), 0, 0, pal::white);
  C t(pal::white, 64, 32);
  // The track gets its own 64x32 canvas and is copied onto the bottom half at y=32.
  track(t, 64, 32);
  c.copyFrom(t.image(), 0, 32, 0);
  // A white strip at rows 30..31 separates the building's base from the yard below.
  c.rect(0, 30, 64, 2, pal::white);
}

void parkPlayground(C &c) {
  // a park of two by two cells: lawn, paths, trees, swings, a slide and a sandpit
  c.rect(0, 0, 64, 64, pal::grass);
  c.frame(0, 0, 64, 64, pal::darkGreen);
  // The two six-pixel paths cross at 29..34 in both directions.
  c.rect(29, 1, 6, 62, pal::path);
  c.rect(1, 29, 62, 6, pal::path);
  for (auto [x, y] : {std::pair{8.0, 8.0}, {20.0, 6.0}, {56.0, 56.0}, {8.0, 52.0}, {20.0, 56.0}}) {
    // Each tree is a dark green disc of radius 5 under a leaf-coloured disc of radius 4, which
    // leaves a darker rim.
    c.disc(x, y, 5, pal::darkGreen);
    c.disc(x, y, 4, pal::leaf);
  }
  // swings
  c.rect(40, 6, 18, 2, pal::red);
  c.rect(40, 6, 2, 14, pal::red);
  c.rect(56, 6, 2, 14, pal::red);
  // Two ropes at x=45 and x=52 hang from the frame's top bar, each ending in a 3-wide seat.
  for (int x : {45, 52}) c.rect(x, 8, 1, 8, pal::ink), c.rect(x - 1, 16, 3, 2, pal::brown);
  // slide
  c.box(40, 40, 6, 6, pal::yellow, pal::ink);
  c.poly({{46, 41}, {58, 53}, {55, 56}, {46, 45}}, pal::blue);
  // sandpit
  c.box(6, 40, 16, 8, pal::sand, pal::sandDark);
  // The pond sits on the crossing of the paths at the centre.
  c.disc(32, 32, 5, pal::water);
  c.ring(32, 32, 5, 1, pal::waterLine);
}

void cemeteryBig(C &c) {
  // rows of gravestones on a lawn, a gravel path through the middle
  c.rect(0, 0, 64, 32, pal::grass);
  c.frame(0, 0, 64, 32, pal::darkGreen);
  c.rect(28, 1, 8, 30, pal::lightGrey);
  for (int j = 0; j < 2; ++j)
    for (int i = 0; i < 6; ++i) {
      // The first three columns sit at x=3, 13 and 23. The `i > 2` shift puts the last three at
      // 37, 47 and 57, leaving the gravel path at 28..35 between the two groups. The two rows
      // start at y=3 and y=18.
      const int x = 3 + i * 10 + (i > 2 ? 4 : 0) - (i > 2 ? 0 : 0), y = 3 + j * 15;
      if (x > 24 && x < 36) continue;
      // A wide grey base sits under each stone.
      c.rect(x - 1, y + 8, 8, 3, pal::grey);
      c.box(x + 1, y, 4, 9, pal::darkGrey, pal::ink);
      c.rect(x + 2, y + 1, 2, 1, pal::grey);
      // One red and one yellow pixel stand either side of each stone's base.
      c.px(x, y + 7, pal::red), c.px(x + 6, y + 7, pal::yellow);
    }
}

void templeBig(C &c) {
  // the main hall with its sweeping roof, a gate to its left
  c.rect(0, 0, 64, 32, pal::white);
  c.rect(0, 29, 64, 3, pal::lightGrey);
  // The hall spans x=22..59. Its roof eaves reach from x=16 to the cell edge at x=64.
  c.box(22, 16, 38, 13, 0xFFC89664, pal::ink);
  c.polyOutlined({{16, 17}, {24, 6}, {58, 6}, {64, 17}}, pal::darkGrey, pal::ink);
  c.rect(26, 8, 30, 1, pal::grey);
  c.rect(23, 17, 36, 1, pal::ink);
  // Dark red columns every 6 pixels from x=25.
  for (int x = 25; x < 58; x += 6) c.rect(x, 18, 2, 11, pal::darkRed);
  c.box(37, 20, 8, 9, pal::brown, pal::ink);
  // gate
  c.box(2, 16, 14, 13, pal::darkRed, pal::ink);
  c.polyOutlined({{0, 17}, {3, 10}, {15, 10}, {18, 17}}, pal::darkGrey, pal::ink);
  c.rect(6, 19, 6, 10, pal::ink);
}

void shrineBig(C &c) {
  // a red gate, the approach, and the hall
  c.rect(0, 0, 64, 32, pal::white);
  c.rect(0, 24, 64, 4, pal::lightGrey);
  // The top beam spans 2..23 with raised tips at each end. The lower beam is at y=11, and the
  // posts at x=7 and x=16 run down to y=29.
  c.rect(2, 6, 22, 3, pal::red);
  c.rect(1, 5, 2, 2, pal::red);
  c.rect(23, 5, 2, 2, pal::red);
  c.rect(5, 11, 16, 2, pal::red);
  c.rect(7, 9, 3, 21, pal::red);
  c.rect(16, 9, 3, 21, pal::red);
  c.rect(2, 5, 22, 1, pal::ink);
  c.box(34, 14, 26, 15, 0xFFF0E6D2, pal::ink);
  // The hall's green roof spans 30..64, with a ridge block on top.
  c.polyOutlined({{30, 15}, {38, 5}, {56, 5}, {64, 15}}, pal::darkGreen, pal::ink);
  c.rect(40, 2, 14, 3, pal::darkGreen);
  for (int x : {37, 55}) c.rect(x, 16, 2, 13, pal::red);
  c.box(42, 18, 10, 11, pal::lightBrown, pal::ink);
  c.rect(46, 15, 2, 3, pal::yellow);
}

void hospitalBig(C &c) {
  c.rect(0, 0, 64, 32, pal::white);
  c.box(1, 6, 62, 24, pal::white, pal::ink);
  c.rect(2, 7, 60, 2, pal::sky);
  // Window columns from x=23 to 39 are skipped, where the cross tower and the entrance stand.
  for (int y = 11; y < 27; y += 5)
    for (int x = 4; x < 60; x += 5)
      if (!(x > 22 && x < 40)) c.rect(x, y, 3, 3, pal::window);
  c.box(25, 2, 14, 14, pal::white, pal::ink);
  // A vertical bar at 30..33 and a horizontal bar at 27..36 cross to form the red cross on the
  // tower.
  c.rect(30, 4, 4, 10, pal::red);
  c.rect(27, 7, 10, 4, pal::red);
  c.box(24, 20, 16, 10, pal::window, pal::ink);
  c.rect(32, 20, 1, 10, pal::ink);
  c.rect(22, 18, 20, 2, pal::red);
}

void supermarketBig(C &c) {
  // the store and its car park
  c.rect(0, 0, 64, 32, pal::laneAsphalt);
  c.box(1, 4, 36, 26, pal::wall, pal::ink);
  c.rect(2, 5, 34, 5, pal::red);
  C t(pal::red, 34, 5);
  c.box(4, 12, 30, 9, pal::window, pal::ink);
  for (int x = 10; x < 34; x += 6) c.rect(x, 12, 1, 9, pal::ink);
  c.box(14, 22, 10, 8, pal::window, pal::ink);
  c.rect(19, 22, 1, 8, pal::ink);
  picto::cart(t, pal::white);
  c.text("スーパー", 2, 4, 34, 7, pal::white, 7, true);
  // Parking lines at x=40, 48 and 56.
  for (int x = 40; x < 64; x += 8) c.rect(x, 2, 1, 28, pal::white);
  const QRgb cars[] = {pal::blue, pal::white, pal::red};
  for (int i = 0; i < 3; ++i) {
    // Each car is placed 8 pixels to the right and 7 lower than the one before, so the three stand
    // staggered across the bays.
    c.box(42 + i * 8, 6 + i * 7, 5, 9, cars[i], pal::ink);
    c.rect(43 + i * 8, 8 + i * 7, 3, 2, pal::window);
  }
}

void petrolStation(C &c) {
  c.rect(0, 0, 64, 32, pal::lightGrey);
  c.rect(0, 0, 64, 7, pal::white);
  // canopy on two columns, pumps beneath
  c.box(4, 5, 44, 6, pal::white, pal::ink);
  c.rect(5, 6, 42, 2, pal::red);
  c.rect(5, 8, 42, 1, pal::orange);
  // The canopy rests on two grey columns at x=10 and x=38. The pumps stand between them at x=18
  // and x=28.
  for (int x : {10, 38}) c.rect(x, 11, 3, 19, pal::grey), c.frame(x, 11, 3, 19, pal::ink);
  for (int x : {18, 28}) {
    c.box(x, 17, 6, 11, pal::red, pal::ink);
    c.rect(x + 1, 18, 4, 3, pal::white);
  }
  // price sign
  c.box(52, 2, 10, 18, pal::white, pal::ink);
  for (int y : {5, 10, 15}) c.rect(54, y, 6, 2, pal::red);
  c.rect(56, 20, 2, 10, pal::ink);
}

void carDealer(C &c) {
  c.rect(0, 0, 64, 32, pal::white);
  c.box(1, 8, 38, 22, pal::white, pal::ink);
  c.box(2, 9, 36, 6, pal::darkBlue, pal::darkBlue);
  c.text("AUTO", 2, 9, 36, 6, pal::white, 6, true);
  c.rect(2, 9, 36, 6, pal::darkBlue);
  drawGlyphs(c, "CARS", 13, 10, pal::white);
  c.box(3, 16, 34, 14, pal::window, pal::ink);
  // The car pictogram is drawn on its own canvas and copied into the showroom window at (5, 6).
  C car(pal::white);
  picto::carSide(car, pal::red);
  c.copyFrom(car.image(), 5, 6, pal::white);
  c.rect(40, 20, 24, 10, pal::laneAsphalt);
  C car2(pal::white);
  picto::carSide(car2, pal::blue);
  // The second car is QImage-scaled down to 24x24 and placed above the asphalt strip at x=40.
  c.copyFrom(car2.image().scaled(24, 24), 40, 8, pal::white);
  // Pennants at x=44, 50 and 56: x%4 is 0 for 44 and 56, which are yellow, and 2 for 50, which is
  // red.
  for (int x = 44; x < 62; x += 6) c.rect(x, 2, 3, 3, x % 4 ? pal::red : pal::yellow);
  c.rect(40, 3, 24, 1, pal::ink);
}

void universityBig(C &c) {
  c.rect(0, 0, 64, 32, pal::white);
  c.box(2, 12, 60, 18, 0xFFD2AA8C, pal::ink);
  // A green pediment over the centre, with a small tower on top carrying a white clock dot.
  c.polyOutlined({{20, 13}, {32, 4}, {44, 13}}, pal::darkGreen, pal::ink);
  c.box(26, 0, 12, 6, 0xFFD2AA8C, pal::ink);
  c.disc(32, 3, 1.8, pal::white);
  for (int x = 22; x < 44; x += 5) c.rect(x, 14, 2, 14, pal::white);
  // Windows are drawn only outside the columned centre (x < 20 or x > 44), in rows at y=15 and
  // y=22.
  for (int x = 4; x < 62; x += 5)
    if (x < 20 || x > 44)
      for (int y : {15, 22}) c.rect(x, y, 3, 4, pal::window);
  c.rect(2, 28, 60, 2, pal::darkGrey);
  c.box(28, 22, 8, 6, pal::brown, pal::ink);
}

void cityOfficeBig(C &c) {
  c.rect(0, 0, 64, 32, pal::white);
  c.box(2, 10, 60, 20, pal::lightGrey, pal::ink);
  // A full-height central tower at 24..39. The side windows skip x from 23 to 40 around it.
  c.box(24, 2, 16, 28, 0xFFE6E6E6, pal::ink);
  for (int y = 16; y < 24; y += 4) c.rect(26, y, 12, 2, pal::window);
  for (int x = 4; x < 62; x += 4)
    if (x < 23 || x > 40)
      for (int y : {13, 18, 23}) c.rect(x, y, 2, 3, pal::window);
  c.box(26, 24, 12, 6, pal::window, pal::ink);
  c.rect(32, 24, 1, 6, pal::ink);
  // A flag on a pole at x=45, with a red disc in a white field.
  c.rect(45, 0, 1, 10, pal::ink);
  c.box(46, 0, 7, 5, pal::white, pal::ink);
  c.disc(49.5, 2.5, 1.2, pal::red);
  // the town's emblem on the tower
  c.disc(32, 9, 5, pal::white);
  c.ring(32, 9, 5, 1, pal::ink);
  // The town character is drawn in a plain weight over the white disc on the tower.
  c.text(QString::fromUtf8("市"), 27, 4, 10, 10, pal::ink, 9, false);
}

void factoryBig(C &c) {
  c.rect(0, 0, 64, 32, pal::white);
  // Four sawtooth roofs, each 12 wide, rise from y=14 at the left to y=8 at the right. Each has a
  // window just under its high side.
  for (int i = 0; i < 4; ++i) {
    const int x = 2 + i * 12;
    c.polyOutlined({{double(x), 30}, {double(x), 14}, {double(x + 12), 8}, {double(x + 12), 30}}, pal::lightGrey, pal::ink);
    c.rect(x + 8, 10, 3, 4, pal::window);
  }
  c.box(2, 18, 48, 12, pal::grey, pal::ink);
  for (int x = 5; x < 48; x += 6) c.rect(x, 21, 3, 3, pal::window);
  c.box(20, 24, 12, 6, pal::darkGrey, pal::ink);
  // A chimney at 53..58 has red bands every 6 rows and a grey disc at its top.
  c.box(53, 4, 6, 26, pal::lightGrey, pal::ink);
  for (int y = 7; y < 28; y += 6) c.rect(54, y, 4, 2, pal::red);
  c.disc(58, 2, 2, pal::lightGrey);
}

void warehouseBig(C &c) {
  c.rect(0, 0, 64, 32, pal::white);
  c.box(1, 10, 62, 20, 0xFFC8D2D7, pal::ink);
  c.polyOutlined({{0, 11}, {10, 3}, {54, 3}, {64, 11}}, pal::grey, pal::ink);
  // Three shutter doors, 20 pixels apart, each with slats every two rows.
  for (int i = 0; i < 3; ++i) {
    c.box(5 + i * 20, 16, 14, 14, pal::darkGrey, pal::ink);
    for (int y = 18; y < 30; y += 2) c.rect(6 + i * 20, y, 12, 1, pal::grey);
  }
  c.rect(2, 12, 60, 2, pal::blue);
}

void stadiumBig(C &c) {
  // a sports ground with a running track, stands along one side, two by two
  track(c, 64, 64);
  c.rect(4, 0, 56, 5, pal::grey);
  // Seats are shown as white pixels every second column in the stand's middle row.
  for (int x = 5; x < 59; x += 2) c.px(x, 2, pal::white);
  c.frame(4, 0, 56, 5, pal::ink);
  // A white line runs down the middle at x=32 over the full height.
  c.rect(32, 0, 1, 64, pal::white);
}

void golfRange(C &c) {
  // a driving range: the nets on tall poles, a flag on the green
  c.rect(0, 0, 64, 32, pal::grass);
  // Net poles every 12 pixels from x=2.
  for (int x = 2; x < 64; x += 12) c.rect(x, 0, 2, 32, pal::darkGreen);
  // A grassDark pixel every 3 pixels in each direction gives the net a mesh.
  for (int y = 0; y < 32; y += 3)
    for (int x = 0; x < 64; x += 3) c.px(x, y, pal::grassDark);
  c.box(4, 22, 56, 8, pal::lightBrown, pal::ink);
  // Leaf-coloured hitting bays every 8 pixels on the mat.
  for (int x = 8; x < 58; x += 8) c.rect(x, 24, 4, 4, pal::leaf);
  c.disc(40, 10, 5, pal::leaf);
  c.rect(40, 2, 1, 9, pal::ink);
  c.poly({{41, 2}, {47, 4}, {41, 6}}, pal::red);
  for (auto [x, y] : {std::pair{20, 12}, {28, 8}, {50, 14}}) c.px(x, y, pal::white);
}

void busTerminalBig(C &c) {
  c.rect(0, 0, 64, 32, pal::laneAsphalt);
  c.box(0, 0, 64, 8, pal::lightGrey, pal::ink);
  // The '@' selects the pixel font. "BUS TERMINAL" is 12 characters, so it is 47 wide and starts
  // at 7+(50-47)/2 = 8.
  sign(c, 7, 1, 50, 7, pal::darkGreen, QString::fromUtf8("@BUS TERMINAL"), pal::white, 5);
  for (int i = 0; i < 3; ++i) {
    const int x = 4 + i * 20;
    // A white bay line stands to the left of each bus. The buses are 20 pixels apart from x=4.
    c.rect(x - 2, 8, 1, 24, pal::white);
    c.box(x, 10, 10, 20, pal::green, pal::ink);
    c.rect(x + 1, 11, 8, 4, pal::window);
    c.rect(x + 1, 26, 8, 1, pal::white);
  }
}

void officeTowers(C &c) {
  // two office towers and a lower block between them, two cells tall
  c.rect(0, 0, 32, 64, pal::white);
  c.box(2, 4, 14, 58, 0xFF7896BE, pal::ink);
  // The taller tower gets dark floor lines every 3 rows. The lower one gets upright mullions every
  // 3 columns.
  for (int y = 7; y < 60; y += 3) c.rect(3, y, 12, 1, pal::darkBlue);
  c.box(16, 14, 14, 48, 0xFF9AB4C8, pal::ink);
  for (int x = 19; x < 29; x += 3) c.rect(x, 15, 1, 46, pal::darkGrey);
  c.rect(8, 0, 1, 4, pal::red);
  // A dark podium joins the two towers at the foot, with a glass door in the middle.
  c.box(6, 56, 20, 6, pal::ink, pal::ink);
  c.rect(14, 57, 4, 5, pal::window);
}

void tvTower(C &c) {
  // a broadcasting tower of lattice steel, two cells tall
  c.rect(0, 0, 32, 64, pal::white);
  const QRgb o = pal::red;
  // The two legs run from the apex at (16, 2) to x=5 and x=27 at the foot.
  c.line(16, 2, 5, 62, o, 2);
  c.line(16, 2, 27, 62, o, 2);
  for (int y = 12; y < 62; y += 8) {
    // `half` follows the legs' spread, 11 pixels over 60 rows, plus one. At y=12 it gives
    // 1+10*11/60 = 2; at y=60 it gives 1+58*11/60 = 11.
    const int half = 1 + (y - 2) * 11 / 60;
    // The cross braces run eight rows down, clamped to y=62 at the foot.
    c.line(16 - half, y, 16 + half, y + 8 > 62 ? 62 : y + 8, o, 1);
    c.line(16 + half, y, 16 - half, y + 8 > 62 ? 62 : y + 8, o, 1);
  }
  // Two platforms: an observation deck with windows at y=20 and a smaller one at y=34.
  c.box(9, 20, 14, 5, pal::white, pal::ink);
  c.rect(10, 21, 12, 3, pal::window);
  c.box(11, 34, 10, 3, pal::white, pal::ink);
  c.rect(15, 0, 2, 8, pal::ink);
  c.rect(3, 61, 26, 3, pal::darkGrey);
}

void highRiseFlats(C &c) {
  // a tall block of flats, two cells tall
  c.rect(0, 0, 32, 64, pal::white);
  c.box(5, 2, 22, 60, 0xFFEBE1CD, pal::ink);
  c.rect(5, 2, 22, 2, pal::brown);
  // Floors every 4 rows from y=6 to y=54. Each floor has a grey slab line under four windows at
  // x=8, 13, 18 and 23.
  for (int y = 6; y < 56; y += 4) {
    c.rect(6, y + 3, 20, 1, pal::grey);
    for (int x = 8; x < 25; x += 5) c.rect(x, y, 3, 2, pal::window);
  }
  c.box(13, 56, 6, 6, pal::window, pal::ink);
}

void hotelBig(C &c) {
  c.rect(0, 0, 32, 64, pal::white);
  c.box(4, 6, 24, 56, 0xFFDCD2F0, pal::ink);
  c.box(7, 1, 18, 8, pal::purple, pal::ink);
  c.text("HOTEL", 7, 1, 18, 8, pal::white, 6, true);
  c.rect(8, 2, 16, 6, pal::purple);
  drawGlyphs(c, "HOTEL", 6, 2, pal::white);
  // Windows every 4 columns from x=7 and every 5 rows from y=12, stopping above the purple band at
  // y=52.
  for (int y = 12; y < 52; y += 5)
    for (int x = 7; x < 26; x += 4) c.rect(x, y, 2, 3, pal::window);
  c.rect(4, 52, 24, 2, pal::purple);
  c.box(10, 54, 12, 8, pal::window, pal::ink);
  c.rect(16, 54, 1, 8, pal::ink);
}

void stationBig(C &c) {
  c.rect(0, 0, 64, 32, pal::white);
  c.box(2, 10, 60, 20, 0xFFE6DCC8, pal::ink);
  c.polyOutlined({{0, 11}, {6, 4}, {58, 4}, {64, 11}}, pal::darkBlue, pal::ink);
  // Size 10 on the 20x11 board is raised to 11, since min(11, 18/1) = 11 is larger.
  sign(c, 22, 10, 20, 11, pal::white, QString::fromUtf8("駅"), pal::ink, 10);
  c.box(22, 20, 20, 10, pal::window, pal::ink);
  // Mullions in the entrance glass at x=27, 32 and 37.
  for (int x = 27; x < 42; x += 5) c.rect(x, 20, 1, 10, pal::ink);
  for (int x = 5; x < 18; x += 5) c.rect(x, 14, 3, 4, pal::window);
  for (int x = 47; x < 60; x += 5) c.rect(x, 14, 3, 4, pal::window);
  c.box(50, 21, 9, 8, pal::white, pal::ink);
  c.ring(54.5, 25, 3, 1, pal::ink);
}

void mallBig(C &c) {
  // a shopping centre: big glass front, entrance canopy
  c.rect(0, 0, 64, 32, pal::white);
  c.box(1, 6, 62, 24, 0xFFF0E6DC, pal::ink);
  c.rect(2, 7, 60, 4, pal::orange);
  c.box(4, 14, 56, 9, pal::window, pal::ink);
  // Glass mullions every 7 pixels from x=11.
  for (int x = 11; x < 60; x += 7) c.rect(x, 14, 1, 9, pal::ink);
  // A canopy trapezoid over the entrance, which is widest at its bottom edge.
  c.polyOutlined({{22, 24}, {42, 24}, {44, 27}, {20, 27}}, pal::orange, pal::ink);
  c.box(26, 27, 12, 3, pal::window, pal::ink);
  for (int x = 6; x < 60; x += 10) c.rect(x, 2, 6, 4, x % 20 ? pal::red : pal::blue), c.frame(x, 2, 6, 4, pal::ink);
}

// ---- single-cell scenes
void bicycleParking(C &c) {
  c.rect(0, 0, 32, 32, pal::lightGrey);
  c.box(1, 2, 30, 5, pal::green, pal::ink);
  // The shelter roof rests on posts at x=3 and x=27.
  for (int x : {3, 27}) c.rect(x, 7, 2, 23, pal::darkGrey);
  for (int row = 0; row < 2; ++row)
    for (int i = 0; i < 4; ++i) {
      // Two rows of four bikes, 6 columns apart. Each bike has a ring above and a ring below a
      // short frame stroke, and odd-numbered bikes have red frames.
      const int x = 5 + i * 6, y = 11 + row * 10;
      c.ring(x + 1, y + 5, 2.5, 1, pal::ink);
      c.ring(x + 1, y - 1, 2.5, 1, pal::ink);
      c.rect(x + 1, y, 1, 4, i % 2 ? pal::red : pal::blue);
    }
}

void taxiRank(C &c) {
  c.rect(0, 0, 32, 32, pal::streetAsphalt);
  c.rect(0, 0, 32, 8, 0xFFE1DCD2);
  c.rect(0, 8, 32, 1, pal::roadOutline);
  // Size 5 stays, since the per-character width for the four characters is (20-2)/4 = 4.
  sign(c, 2, 0, 20, 7, pal::blue, QString::fromUtf8("タクシー"), pal::white, 5);
  for (int i = 0; i < 2; ++i) {
    const int x = 2 + i * 15;
    // Two cars, 15 pixels apart, each with a window and an orange roof lamp.
    c.box(x, 12, 13, 8, pal::yellow, pal::ink);
    c.rect(x + 3, 13, 6, 6, pal::window);
    c.box(x + 5, 14, 3, 2, pal::orange, pal::ink);
  }
  // Yellow dashes every 6 pixels along y=24.
  for (int x = 0; x < 32; x += 6) c.rect(x, 24, 3, 1, pal::yellow);
}

void toriiFront(C &c, QRgb col, QRgb dark) {
  c.rect(0, 26, 32, 6, pal::lightGrey);
  // Paving lines every two rows on the approach between the posts.
  for (int y = 26; y < 32; y += 2) c.rect(10, y, 12, 1, pal::grey);
  // The top beam polygon curves up at both ends. A line in the darker colour sits under it.
  c.poly({{0, 6}, {4, 3}, {28, 3}, {32, 6}, {32, 8}, {0, 8}}, col);
  c.rect(0, 8, 32, 1, dark);
  c.rect(3, 11, 26, 3, col);
  c.rect(7, 8, 4, 20, col);
  c.rect(21, 8, 4, 20, col);
  c.rect(7, 26, 4, 2, pal::ink);
  c.rect(21, 26, 4, 2, pal::ink);
  // A small dark tablet hangs between the two beams in the middle.
  c.box(14, 8, 4, 7, pal::ink, pal::ink);
}

void churchFront(C &c) {
  c.box(6, 14, 20, 16, pal::white, pal::ink);
  c.polyOutlined({{4, 15}, {16, 6}, {28, 15}}, pal::darkBlue, pal::ink);
  c.box(12, 4, 8, 8, pal::white, pal::ink);
  // A cross on top of the tower: an upright at x=15 and a bar at y=1..2.
  c.rect(15, 0, 2, 5, pal::ink);
  c.rect(13, 1, 6, 2, pal::ink);
  c.disc(16, 19, 3, pal::window);
  c.ring(16, 19, 3, 1, pal::ink);
  c.box(13, 23, 6, 7, pal::brown, pal::ink);
}

void bellTower(C &c) {
  c.rect(0, 28, 32, 4, pal::lightGrey);
  c.polyOutlined({{2, 10}, {8, 3}, {24, 3}, {30, 10}}, pal::darkGrey, pal::ink);
  for (int x : {7, 23}) c.rect(x, 10, 3, 16, pal::brown);
  // The bell is a trapezoid hanging from a short ink stub at the roof, with an ink lip at y=21.
  c.poly({{12, 11}, {20, 11}, {21, 21}, {11, 21}}, 0xFF5A7864);
  c.rect(11, 21, 10, 1, pal::ink);
  c.rect(15, 10, 2, 2, pal::ink);
  c.box(4, 24, 24, 4, pal::lightGrey, pal::ink);
}

void templeGate(C &c) {
  c.box(4, 14, 24, 16, pal::darkRed, pal::ink);
  // Two stacked roofs, the upper one smaller, over a dark red gate with an ink doorway.
  c.polyOutlined({{0, 15}, {4, 6}, {28, 6}, {32, 15}}, pal::darkGrey, pal::ink);
  c.polyOutlined({{6, 7}, {10, 1}, {22, 1}, {26, 7}}, pal::darkGrey, pal::ink);
  c.rect(11, 17, 10, 13, pal::ink);
  c.rect(6, 18, 3, 8, pal::lightBrown);
  c.rect(23, 18, 3, 8, pal::lightBrown);
}

void cemeterySmall(C &c) {
  c.rect(0, 0, 32, 32, pal::grass);
  c.rect(0, 14, 32, 4, pal::lightGrey);
  for (int j = 0; j < 2; ++j)
    for (int i = 0; i < 3; ++i) {
      // Three stones per row, 10 apart, in rows at y=3 and y=18, either side of the path at
      // y=14..17.
      const int x = 3 + i * 10, y = 3 + j * 15;
      c.box(x, y, 5, 9, pal::grey, pal::ink);
      c.rect(x - 1, y + 9, 7, 2, pal::darkGrey);
      c.px(x + 2, y + 2, pal::ink);
    }
}

void jizo(C &c) {
  c.rect(0, 28, 32, 4, pal::lightGrey);
  c.polyOutlined({{6, 10}, {16, 2}, {26, 10}}, pal::darkRed, pal::ink);
  c.rect(8, 10, 2, 18, pal::brown);
  c.rect(22, 10, 2, 18, pal::brown);
  // A grey head disc and body stand under a small roof on two posts, with a red band across the
  // top of the body.
  c.disc(16, 15, 3.5, pal::grey);
  c.poly({{12, 19}, {20, 19}, {21, 27}, {11, 27}}, pal::grey);
  c.rect(12, 19, 8, 2, pal::red);
  c.rect(10, 27, 12, 2, pal::darkGrey);
}

void golfNet(C &c) {
  c.rect(0, 0, 32, 32, pal::grass);
  for (int x : {2, 15, 28}) c.rect(x, 0, 2, 26, pal::darkGrey);
  // Net lines every 3 rows and every 3 columns, stopping at y=26 where the mat starts.
  for (int y = 1; y < 26; y += 3) c.rect(0, y, 32, 1, pal::lightGrey);
  for (int x = 0; x < 32; x += 3) c.rect(x, 0, 1, 26, pal::lightGrey);
  c.box(0, 26, 32, 6, pal::lightBrown, pal::ink);
  c.disc(10, 29, 1.5, pal::white);
}

const std::map<std::string_view, void (*)(C &)> &bigDrawings() {
  // Built once, on the first call, from plain function pointers because none of these drawings
  // takes parameters. The keys view string literals.
  static const std::map<std::string_view, void (*)(C &)> m{
      {"school_grounds", schoolGrounds}, {"park_playground", parkPlayground},
      {"cemetery_big", cemeteryBig}, {"temple_big", templeBig}, {"shrine_big", shrineBig},
      {"hospital_big", hospitalBig}, {"supermarket_big", supermarketBig},
      {"petrol_station_big", petrolStation}, {"car_dealer_big", carDealer},
      {"university_big", universityBig}, {"city_office_big", cityOfficeBig},
      {"factory_big", factoryBig}, {"warehouse_big", warehouseBig},
      {"sports_ground_big", stadiumBig}, {"golf_range_big", golfRange},
      {"bus_terminal_big", busTerminalBig}, {"office_towers_big", officeTowers},
      {"tv_tower_big", tvTower}, {"high_rise_flats_big", highRiseFlats},
      {"hotel_big", hotelBig}, {"station_big", stationBig}, {"mall_big", mallBig},
  };
  return m;
}

// ---- one-cell landmarks, by name
using Draw = std::function<void(C &)>;

const std::map<std::string, Draw> &drawings() {
  // Built once, on the first call, by an immediately invoked lambda. Assignments with [] replace
  // an earlier entry of the same name, so a later table would win.
  static const std::map<std::string, Draw> m = [] {
    std::map<std::string, Draw> m;
    // shop fronts
    struct Entry { const char *name; Front f; };
    const QRgb W = pal::wall, Wh = pal::white, K = pal::ink;
    const Entry fronts[] = {
        {"konbini_green", {1, W, pal::green, Wh, pal::green, "@24H", 7, Goods::Bento}},
        {"konbini_red", {1, Wh, pal::red, pal::red, Wh, "コンビニ", 6, Goods::Bottles}},
        {"drugstore", {3, Wh, pal::yellow, pal::yellow, pal::blue, "@DRUG", 6, Goods::Pills}},
        {"drugstore2", {1, Wh, pal::blue, pal::blue, Wh, "薬", 8, Goods::Pills}},
        {"family_restaurant", {3, 0xFFFFF0DC, pal::orange, pal::orange, Wh, "洋食", 8, Goods::None}},
        {"fast_food", {3, Wh, pal::red, pal::yellow, pal::red, "@BURGER", 6, Goods::Cups}},
        {"soba", {0, 0xFFE6D2AA, pal::darkBlue, pal::darkBlue, Wh, "そば", 8, Goods::Bowls}},
        {"udon", {0, 0xFFE6D2AA, pal::brown, Wh, pal::brown, "うどん", 7, Goods::Bowls}},
        {"electronics", {3, Wh, pal::blue, pal::blue, pal::yellow, "電器", 8, Goods::Screens}},
        {"clothes", {1, Wh, pal::purple, Wh, pal::purple, "洋服", 8, Goods::Clothes}},
        {"shoes", {0, W, pal::brown, Wh, pal::brown, "靴", 8, Goods::Shoes}},
        {"glasses_shop", {1, Wh, pal::darkBlue, Wh, pal::darkBlue, "メガネ", 7, Goods::Glasses}},
        {"watch_shop", {2, 0xFFE6E1D2, K, K, pal::yellow, "時計", 6, Goods::Clock}},
        {"fishmonger", {0, W, pal::blue, pal::blue, Wh, "魚", 8, Goods::Fish}},
        {"butcher", {0, W, pal::red, Wh, pal::darkRed, "肉", 8, Goods::Meat}},
        {"greengrocer", {0, W, pal::green, pal::green, Wh, "八百屋", 7, Goods::Veg}},
        {"liquor", {0, W, pal::darkBlue, Wh, pal::darkBlue, "酒", 8, Goods::Bottles}},
        {"cake_shop", {0, Wh, pal::pink, Wh, pal::red, "@CAKE", 7, Goods::Cakes}},
        {"sweets_shop", {0, W, pal::purple, pal::purple, Wh, "和菓子", 7, Goods::Cakes}},
        {"toy_shop", {1, Wh, pal::yellow, pal::red, Wh, "@TOYS", 6, Goods::Toys}},
        {"mobile_shop", {3, Wh, pal::orange, pal::orange, Wh, "携帯", 8, Goods::Phones}},
        {"tea_shop", {0, W, pal::darkGreen, pal::darkGreen, Wh, "お茶", 8, Goods::Tea}},
        {"rice_shop", {2, W, pal::brown, Wh, pal::brown, "米穀", 6, Goods::Rice}},
        {"hardware", {1, pal::lightGrey, pal::orange, pal::orange, K, "金物", 8, Goods::Keys}},
        {"home_centre", {3, pal::lightGrey, pal::orange, pal::orange, Wh, "@DIY", 6, Goods::Boxes}},
        {"bike_shop", {1, Wh, pal::green, Wh, pal::green, "自転車", 7, Goods::Bikes}},
        {"garden_shop", {0, W, pal::leaf, Wh, pal::darkGreen, "園芸", 8, Goods::Plants}},
        {"pet_shop", {1, Wh, pal::lightBrown, pal::lightBrown, Wh, "ペット", 7, Goods::Toys}},
        {"florist2", {2, Wh, pal::pink, pal::pink, Wh, "@FLOWER", 5, Goods::Flowers}},
        {"book_shop2", {3, Wh, pal::darkGreen, pal::darkGreen, Wh, "書店", 8, Goods::Books}},
        {"stationery", {0, W, pal::blue, Wh, pal::blue, "文具", 8, Goods::Books}},
        {"tofu_shop", {0, W, pal::lightGrey, Wh, K, "豆腐", 8, Goods::Rice}},
        {"doll_shop", {0, W, pal::red, Wh, pal::red, "人形", 8, Goods::Dolls}},
        {"bento_shop", {1, Wh, pal::orange, Wh, pal::orange, "弁当", 8, Goods::Bento}},
        {"dry_cleaner", {2, Wh, pal::sky, pal::blue, Wh, "@CLEAN", 4, Goods::Clothes}},
        {"coin_laundry", {0, Wh, pal::sky, pal::sky, pal::darkBlue, "@LAUNDRY", 5, Goods::None}},
        {"real_estate", {2, 0xFFF0E6D2, pal::green, pal::green, Wh, "不動産", 6, Goods::Keys}},
        {"cram_school", {2, Wh, pal::blue, pal::yellow, pal::blue, "塾", 9, Goods::Books}},
        {"photo_studio", {1, Wh, K, K, Wh, "写真", 8, Goods::None}},
        {"karaoke", {0, pal::purple, pal::pink, pal::pink, pal::purple, "@KARAOKE", 6, Goods::None}},
        {"curry_shop", {0, W, pal::orange, pal::yellow, pal::brown, "カレー", 7, Goods::Bowls}},
        {"yakiniku", {0, 0xFFE6D2AA, K, K, pal::orange, "焼肉", 8, Goods::Meat}},
        {"pizza", {1, Wh, pal::green, pal::red, Wh, "@PIZZA", 8, Goods::None}},
        {"gyudon", {1, Wh, pal::orange, pal::orange, K, "牛丼", 8, Goods::Bowls}},
        {"cafe_front", {0, W, pal::brown, pal::brown, Wh, "@CAFE", 7, Goods::Cups}},
        {"bar", {2, 0xFF3C3C46, pal::purple, K, pal::yellow, "@BAR", 7, Goods::Bottles}},
        {"hundred_yen", {3, Wh, pal::red, pal::red, Wh, "100円", 7, Goods::Boxes}},
        {"sento", {0, 0xFFE6D2AA, pal::blue, pal::blue, Wh, "ゆ", 9, Goods::None}},
        {"barber2", {2, Wh, pal::red, Wh, pal::blue, "理容", 6, Goods::None}},
        {"opticians_clinic", {2, Wh, pal::sky, Wh, pal::darkBlue, "眼科", 6, Goods::Glasses}},
        {"dentist2", {2, Wh, pal::sky, pal::sky, Wh, "歯科", 6, Goods::None}},
        {"clinic_front", {2, Wh, pal::green, Wh, pal::green, "内科", 6, Goods::Pills}},
        {"pharmacy_front", {1, Wh, pal::green, pal::green, Wh, "薬局", 8, Goods::Pills}},
        {"atm_corner", {3, pal::lightGrey, pal::darkGreen, pal::darkGreen, Wh, "@ATM", 7, Goods::None}},
        {"travel_agent", {1, Wh, pal::sky, pal::sky, pal::darkBlue, "旅行", 8, Goods::None}},
        {"car_repair", {3, pal::lightGrey, pal::blue, pal::blue, Wh, "整備", 8, Goods::Tyres}},
        {"car_wash", {1, pal::lightGrey, pal::sky, pal::sky, pal::blue, "洗車", 8, Goods::None}},
        {"noodle_ramen2", {0, 0xFFE6D2AA, pal::yellow, pal::red, pal::yellow, "ラーメン", 6, Goods::Bowls}},
        {"tempura", {0, 0xFFE6D2AA, pal::darkBlue, Wh, K, "天ぷら", 7, Goods::Bowls}},
        {"takoyaki", {0, W, pal::red, Wh, pal::red, "たこ焼", 7, Goods::None}},
    };
    // Each lambda holds its own copy of the Front; the text pointer inside it points to a string
    // literal.
    for (const auto &e : fronts) m[e.name] = [f = e.f](C &c) { shopFront(c, f); };

    // round pictogram signs: the facilities a map is read by
    struct Sym { const char *name; QRgb rim; Picto p; };
    const Sym syms[] = {
        {"sign_cafe", pal::brown, picto::cup}, {"sign_noodles", pal::red, picto::bowl},
        {"sign_fast_food", pal::orange, picto::burger}, {"sign_family_restaurant", pal::orange, picto::forkKnife},
        {"sign_bakery", pal::lightBrown, picto::bread}, {"sign_books", pal::darkGreen, picto::book},
        {"sign_supermarket", pal::red, picto::cart}, {"sign_clothes", pal::purple, picto::shirt},
        {"sign_flowers", pal::pink, picto::flower}, {"sign_laundry", pal::blue, picto::washer},
        {"sign_cram_school", pal::blue, picto::pencil}, {"sign_hotel", pal::purple, picto::bed},
        {"sign_car_dealer", pal::darkBlue, picto::carSide}, {"sign_bicycle_parking", pal::green, picto::bike},
        {"sign_bus_terminal", pal::green, picto::bus}, {"sign_petrol", pal::red, picto::pump},
        {"sign_pool", pal::blue, picto::swimmer}, {"sign_golf", pal::darkGreen, picto::golf},
        {"sign_sports_ground", pal::orange, picto::runner}, {"sign_gym", pal::darkGreen, picto::ball},
        {"sign_post", pal::red, picto::mail}, {"sign_bank", pal::darkGreen, picto::yen},
        {"sign_drugstore", pal::green, picto::pill}, {"sign_dentist", pal::sky, picto::tooth},
        {"sign_clinic", pal::red, picto::plusCross}, {"sign_nursery", pal::pink, picto::pram},
        {"sign_nursing_home", pal::orange, picto::wheelchair}, {"sign_photo", pal::ink, picto::camera},
        {"sign_karaoke", pal::purple, picto::note}, {"sign_cinema", pal::ink, picto::film},
        {"sign_dry_cleaner", pal::sky, picto::hanger}, {"sign_electronics", pal::blue, picto::tv},
        {"sign_hair_salon", pal::purple, picto::scissors}, {"sign_real_estate", pal::green, picto::key},
        {"sign_housing", pal::brown, picto::house}, {"sign_bathhouse", pal::red, picto::bath},
        {"sign_pet_shop", pal::brown, picto::dog}, {"sign_community_hall", pal::ink, picto::family},
        {"sign_park", pal::green, picto::parkTree}, {"sign_station", pal::ink, picto::train},
        {"sign_airport", pal::blue, picto::plane}, {"sign_mobile_shop", pal::orange, picto::phone},
        {"sign_wedding_hall", pal::pink, picto::ring}, {"sign_watch_shop", pal::ink, picto::clock},
        {"sign_opticians", pal::darkBlue, picto::glasses}, {"sign_pub", pal::orange, picto::beer},
        {"sign_cake_shop", pal::pink, picto::cake}, {"sign_fishmonger", pal::blue, picto::fish},
        {"sign_court", pal::ink, picto::gavel}, {"sign_sightseeing", pal::orange, picto::star},
        {"sign_person", pal::blue, picto::person},
    };
    // Each name keeps its rim colour and pictogram function in the captured Sym.
    for (const auto &s : syms) m[s.name] = [s](C &c) { roundSign(c, s.rim, s.p); };
    // square boards: white pictograms as on station and street signs
    const Sym boards[] = {
        {"board_parking_bikes", pal::blue, picto::bike}, {"board_taxi", pal::blue, picto::carSide},
        {"board_bus", pal::blue, picto::bus}, {"board_wheelchair", pal::blue, picto::wheelchair},
        {"board_first_aid", pal::green, picto::plusCross}, {"board_information", pal::darkBlue, picto::person},
    };
    // The boards reuse the Sym layout, with its rim colour serving as the board colour.
    for (const auto &s : boards) m[s.name] = [s](C &c) { squareSign(c, s.rim, s.p); };

    // houses in several colours and shapes, blocks of several heights
    struct Col { const char *name; QRgb roof, wall; };
    const Col cols[] = {{"red", pal::roof, pal::wall}, {"blue", pal::blue, 0xFFEBF0F5},
                        {"green", pal::darkGreen, 0xFFF5F0E6}, {"brown", pal::brown, pal::wall},
                        {"grey", pal::darkGrey, 0xFFF0E1C8}, {"orange", pal::orange, pal::white}};
    // Four house shapes for each of the six colour entries, named like "hip_house_red" or
    // "lean_to_house_orange".
    for (const auto &k : cols) {
      const std::string n = k.name;
      m["hip_house_" + n] = [k](C &c) { hipHouse(c, k.roof, k.wall, false); };
      m["garage_house_" + n] = [k](C &c) { hipHouse(c, k.roof, k.wall, true); };
      m["flat_house_" + n] = [k](C &c) { flatHouse(c, k.roof, k.wall); };
      m["lean_to_house_" + n] = [k](C &c) { shedHouse(c, k.roof, k.wall); };
    }
    // Seven floor counts in two finishes, named like "flats_10f_white".
    for (int floors : {2, 3, 4, 5, 6, 8, 10}) {
      m["flats_" + std::to_string(floors) + "f_cream"] = [floors](C &c) { apartmentBlock(c, floors, 0xFFF0E6D2, pal::brown); };
      m["flats_" + std::to_string(floors) + "f_white"] = [floors](C &c) { apartmentBlock(c, floors, pal::white, pal::blue); };
    }
    struct Tower { const char *name; int top, w; QRgb glass, frame; bool bands; };
    const Tower towers[] = {
        {"office_low_blue", 12, 26, 0xFF8CAAD2, pal::darkBlue, true},
        {"office_mid_grey", 6, 22, pal::lightGrey, pal::darkGrey, false},
        {"office_tall_green", 2, 16, 0xFF96C8B4, pal::darkGreen, true},
        {"office_tall_blue", 2, 18, 0xFF7896BE, pal::darkBlue, false},
        {"office_mid_brown", 8, 24, 0xFFD2B496, pal::brown, true},
        {"office_tall_black", 3, 14, pal::darkGrey, pal::ink, false},
    };
    // Each tower entry gives its roof line `top` and width; officeTower centres it.
    for (const auto &t : towers) m[t.name] = [t](C &c) { officeTower(c, t.top, t.w, t.glass, t.frame, t.bands); };

    // public buildings
    struct Pub { const char *name; QRgb wall, board; const char *text; QRgb ink; int floors; QRgb flag; };
    const Pub pubs[] = {
        {"city_office", pal::lightGrey, pal::white, "市役所", pal::ink, 3, pal::red},
        {"branch_office", pal::wall, pal::white, "出張所", pal::ink, 2, pal::red},
        {"police_station", pal::lightGrey, pal::darkBlue, "警察", pal::white, 3, 0},
        {"fire_station", pal::white, pal::red, "消防", pal::white, 2, 0},
        {"post_office2", pal::white, pal::red, "郵便局", pal::white, 2, 0},
        {"library_building", 0xFFE6DCC8, pal::darkGreen, "図書館", pal::white, 2, 0},
        {"museum_building", 0xFFEBE6DC, pal::brown, "美術館", pal::white, 2, 0},
        {"community_hall2", pal::wall, pal::white, "公民館", pal::ink, 2, 0},
        {"nursing_home", 0xFFFFF0DC, pal::orange, "介護", pal::white, 2, 0},
        {"health_centre", pal::white, pal::green, "保健所", pal::white, 2, 0},
        {"tax_office_building", pal::lightGrey, pal::white, "税務署", pal::ink, 3, 0},
        {"court_building", 0xFFDCD7CD, pal::white, "裁判所", pal::ink, 3, 0},
        {"labour_office", pal::wall, pal::white, "職安", pal::ink, 2, 0},
        {"clinic_building", pal::white, pal::white, "医院", pal::red, 2, 0},
        {"bank_branch", pal::white, pal::darkGreen, "銀行", pal::white, 2, 0},
        {"kindergarten_building", 0xFFFFF5DC, pal::pink, "幼稚園", pal::white, 2, pal::yellow},
        {"childrens_centre", 0xFFFFF5DC, pal::yellow, "児童館", pal::ink, 2, 0},
        {"cinema", 0xFF3C3C46, pal::red, "映画", pal::white, 3, 0},
        {"prefectural_office", 0xFFDCDCE1, pal::white, "県庁", pal::darkBlue, 4, pal::red},
        {"ward_office_building", pal::lightGrey, pal::white, "区役所", pal::ink, 3, pal::red},
        {"town_office", pal::wall, pal::white, "役場", pal::ink, 2, pal::red},
        {"cultural_hall", 0xFFE6DCC8, pal::purple, "会館", pal::white, 3, 0},
        {"funeral_hall", pal::lightGrey, pal::ink, "葬祭", pal::white, 2, 0},
        {"wedding_hall", pal::white, pal::pink, "式場", pal::white, 2, 0},
        {"ryokan", 0xFFE6D2AA, pal::brown, "旅館", pal::white, 2, 0},
        {"farm_coop", pal::wall, pal::green, "農協", pal::white, 2, 0},
        {"credit_union", pal::white, pal::blue, "信金", pal::white, 2, 0},
    };
    // A zero `flag` in the table gives a building without a flag.
    for (const auto &p : pubs) m[p.name] = [p](C &c) { office(c, p.wall, p.board, p.text, p.ink, p.floors, p.flag); };
    m["bicycle_parking"] = bicycleParking;
    m["taxi_rank"] = taxiRank;
    m["torii_red"] = [](C &c) { toriiFront(c, pal::red, pal::darkRed); };
    m["torii_stone"] = [](C &c) { toriiFront(c, pal::grey, pal::darkGrey); };
    m["church_building"] = churchFront;
    m["bell_tower"] = bellTower;
    m["temple_gate"] = templeGate;
    m["cemetery_small"] = cemeterySmall;
    m["jizo"] = jizo;
    m["golf_net"] = golfNet;
    // The grade strings must match the keys of the bitmap map in school(), since map::at throws
    // otherwise.
    m["elementary_school"] = [](C &c) { school(c, "小", pal::green); };
    m["junior_high_school"] = [](C &c) { school(c, "中", pal::blue); };
    m["high_school"] = [](C &c) { school(c, "高", pal::darkRed); };
    return m;
  }();
  return m;
}

} // namespace

bool drawLandmark(std::string_view name, Canvas &c) {
  // The canvas size picks the table: wider or taller than kIcon means a multi-cell drawing. The
  // other table is never tried, so a multi-cell name on a one-cell canvas returns false.
  if (c.image().width() > kIcon || c.image().height() > kIcon) {
    const auto &b = bigDrawings();
    const auto it = b.find(name);
    // An unknown name returns false and leaves the canvas untouched.
    if (it == b.end()) return false;
    it->second(c);
    return true;
  }
  const auto &m = drawings();
  // The keys here are std::string and the map's default comparison is not transparent, so the view
  // is copied into a string for the lookup.
  const auto it = m.find(std::string(name));
  if (it == m.end()) return false;
  it->second(c);
  return true;
}

} // namespace sheetgen
