// Sheet B: stamps that are laid over a map cell, and the tool row.
// Stamps are drawn on the key colour without antialiasing: the editor treats
// every key-coloured pixel as transparent, so no edge pixel may be a blend of
// the drawing and the key, and every enclosed area is filled.
#include "Canvas.h"
#include "Draw.h"
#include "Glyphs.h"
#include "Landmarks.h"

#include <QTransform>
#include <cmath>
#include <cstring>
#include <functional>

namespace sheetgen {
namespace {

// Opaque form of the key colour. Every stamp canvas starts filled with it, so any pixel a drawing
// routine leaves untouched stays key-coloured. Forcing the alpha byte to full makes it equal to
// the pixels read back from those canvases.
constexpr QRgb key = 0xFF000000 | kKeyColour;

// Rotates a polygon about the cell centre (16,16). The vector comes in by value, so the caller's
// points stay as they were. QTransform applies the last translate first: shift by -16, rotate,
// shift back. For 90 degrees, (16,3) becomes (0,-13), then (13,0), then (29,16). The top point
// moves to the right-hand edge.
std::vector<QPointF> turned(std::vector<QPointF> pts, double degrees) {
  QTransform t;
  t.translate(16, 16).rotate(degrees).translate(-16, -16);
  for (auto &p : pts) p = t.map(p);
  return pts;
}

// eighths counts 45-degree steps clockwise from north. For example, 2 gives 90 degrees and an
// east-pointing arrow, matching the direction names used where the arrows are added.
void arrow(Canvas &c, int eighths) {
  // Upright arrow: tip at (16,3), head base across y=15 from x=5 to 27, shaft from x=12 to 20 down
  // to y=29.
  const std::vector<QPointF> up{{16, 3}, {27, 15}, {20, 15}, {20, 29}, {12, 29}, {12, 15}, {5, 15}};
  c.polyOutlined(turned(up, 45.0 * eighths), pal::red, pal::darkRed);
}

// Both forms draw the post first so the housing covers its top. The discs go on last so they sit
// on the ink housing. Upright puts red at the top; the horizontal form puts red on the right.
void signal(Canvas &c, bool vertical) {
  if (vertical) {
    c.rect(15, 24, 2, 7, pal::darkGrey);
    c.box(10, 2, 12, 24, pal::ink, pal::ink);
    c.disc(16, 8, 3.2, pal::red);
    c.disc(16, 14, 3.2, pal::yellow);
    c.disc(16, 20, 3.2, pal::green);
  } else {
    c.rect(15, 20, 2, 11, pal::darkGrey);
    c.box(2, 9, 28, 12, pal::ink, pal::ink);
    c.disc(8, 15, 3.2, pal::green);
    c.disc(16, 15, 3.2, pal::yellow);
    c.disc(24, 15, 3.2, pal::red);
  }
}

// Post, then housing, then the two lamp squares. The figures are drawn last so they overlay the
// lamps: ink on the red lamp, green on the grey one.
void pedestrianSignal(Canvas &c) {
  c.rect(15, 26, 2, 5, pal::darkGrey);
  c.box(9, 1, 14, 26, pal::ink, pal::ink);
  c.rect(11, 3, 10, 10, pal::red);
  c.rect(11, 15, 10, 10, pal::darkGrey);
  // standing figure in the red lamp
  c.rect(15, 4, 2, 2, pal::ink);
  c.rect(14, 6, 4, 4, pal::ink);
  c.rect(14, 10, 1, 2, pal::ink);
  c.rect(17, 10, 1, 2, pal::ink);
  // walking figure, unlit
  c.rect(15, 16, 2, 2, pal::green);
  c.rect(14, 18, 3, 3, pal::green);
  c.px(13, 19, pal::green);
  c.px(17, 19, pal::green);
  c.px(13, 22, pal::green);
  c.px(14, 21, pal::green);
  c.px(17, 21, pal::green);
  c.px(18, 22, pal::green);
}

// A downward triangle with a white outline, then a dark red bar along its top edge. The text is
// laid into the 20x16 box inside the upper part of the triangle.
void stopSign(Canvas &c) {
  c.polyOutlined({{1, 3}, {31, 3}, {16, 29}}, pal::red, pal::white);
  c.poly({{0, 2}, {32, 2}, {32, 3}, {0, 3}}, pal::darkRed);
  c.text("止", 6, 3, 20, 16, pal::white, 13, true);
}

// Each part is drawn twice, dark and slightly larger first, then the fill over it, leaving a thin
// dark rim. The white dot goes last so it lands on the fill.
void pin(Canvas &c, QRgb fill, QRgb dark) {
  c.disc(16, 12, 10, dark);
  c.disc(16, 12, 9, fill);
  c.poly({{8.5, 17}, {23.5, 17}, {16, 31}}, dark);
  c.poly({{10, 17}, {22, 17}, {16, 29}}, fill);
  c.disc(16, 12, 4, pal::white);
}

// Concentric discs from the largest down. Each one overwrites the middle of the previous, giving
// alternating white and red rings.
void hereMarker(Canvas &c) {
  c.disc(16, 16, 15, pal::white);
  c.disc(16, 16, 13, pal::red);
  c.disc(16, 16, 9, pal::white);
  c.disc(16, 16, 6, pal::red);
}

// Ten vertices 36 degrees apart, starting straight up at -pi/2. Even indices sit at radius 15 (the
// points) and odd ones at 6.2 (the notches). The centre is (16,17), so i=0 gives the tip (16,2).
void star(Canvas &c, QRgb fill, QRgb outline) {
  std::vector<QPointF> pts;
  for (int i = 0; i < 10; ++i) {
    // Both a and r are declared here. The odd/even test on i picks the inner or outer radius.
    const double a = -M_PI / 2 + i * M_PI / 5, r = i % 2 ? 6.2 : 15;
    pts.push_back({16 + r * std::cos(a), 17 + r * std::sin(a)});
  }
  c.polyOutlined(pts, fill, outline);
}

// The pole and its foot are drawn before the red box so the box edge lies over the pole.
void flag(Canvas &c, bool chequered) {
  c.rect(5, 2, 2, 29, pal::ink);
  c.rect(3, 29, 7, 2, pal::ink);
  c.box(7, 3, 22, 15, pal::red, pal::ink);
  // The chequer overwrites the red face over x 8..27, y 4..16 in 4-pixel squares. The parity of
  // (column square + row square) picks the colour: (8,4) is white and (12,4) is ink.
  if (chequered)
    for (int y = 4; y < 17; ++y)
      for (int x = 8; x < 28; ++x)
        c.px(x, y, ((x - 8) / 4 + (y - 4) / 4) % 2 ? pal::ink : pal::white);
}

// round draws a rim disc with the fill disc 1.4 pixels smaller on top. Otherwise a box is used and
// frame paints the fill colour once more, one pixel inside it. The glyph is always drawn last,
// into the 28x28 area inside the 2-pixel margin.
void badge(Canvas &c, QRgb fill, QRgb line, const QString &glyph, QRgb ink, int size,
           bool round = false) {
  if (round) {
    c.disc(16, 16, 15, line);
    c.disc(16, 16, 13.6, fill);
  } else {
    c.box(2, 2, 28, 28, fill, line);
    c.frame(3, 3, 26, 26, fill);
  }
  c.text(glyph, 2, 2, 28, 28, ink, size, true);
}

void torii(Canvas &c) {
  // on a disc, so the gaps between beams stay part of the stamp
  c.disc(16, 16, 15, pal::red);
  // The white disc 1.4 pixels smaller leaves a red rim. The beams and posts that follow are red on
  // white.
  c.disc(16, 16, 13.6, pal::white);
  c.rect(5, 8, 22, 3, pal::red);
  c.rect(4, 7, 2, 2, pal::red);
  c.rect(26, 7, 2, 2, pal::red);
  c.rect(8, 13, 16, 2, pal::red);
  c.rect(10, 11, 3, 15, pal::red);
  c.rect(19, 11, 3, 15, pal::red);
}

// Post and base go first, then the yellow sign disc with its ink rim, which covers the top of the
// post. The text is laid over the disc.
void busStop(Canvas &c) {
  c.rect(15, 18, 2, 11, pal::darkGrey);
  c.rect(10, 29, 12, 2, pal::darkGrey);
  c.disc(16, 10, 9.5, pal::ink);
  c.disc(16, 10, 8.2, pal::yellow);
  drawGlyphs(c, "BUS", 10, 8, pal::ink);
}

// The roof lamp, then the ink cabin with the window polygon inset by one pixel. The body box goes
// over the lower cabin edge, then the lettering, then the wheels over the body's bottom edge.
void taxi(Canvas &c) {
  c.box(11, 3, 10, 5, pal::orange, pal::ink);
  c.poly({{7, 8}, {25, 8}, {28, 14}, {4, 14}}, pal::ink);
  c.poly({{8, 9}, {24, 9}, {26, 13}, {6, 13}}, pal::window);
  c.box(2, 13, 28, 11, pal::yellow, pal::ink);
  drawGlyphs(c, "TAXI", 9, 16, pal::ink);
  c.disc(9, 24, 3.6, pal::ink);
  c.disc(23, 24, 3.6, pal::ink);
}

// ring paints only the 1.5-pixel band at radius 15, so the white disc beneath forms the face.
void hospital(Canvas &c) {
  c.disc(16, 16, 15, pal::white);
  c.ring(16, 16, 15, 1.5, pal::red);
  c.rect(13, 6, 6, 20, pal::red);
  c.rect(6, 13, 20, 6, pal::red);
}

void police(Canvas &c) {
  c.disc(16, 16, 15, pal::white);
  c.ring(16, 16, 15, 1.5, pal::ink);
  // Two diagonals of 16 overlapping 3x3 squares. The first runs from (7,7) to (22,22) and the
  // second from (22,7) to (7,22). Each spans pixels 7..24, crossing at the centre.
  for (int i = 0; i < 16; ++i) {
    c.rect(8 + i - 1, 8 + i - 1, 3, 3, pal::blue);
    c.rect(23 - i - 1, 8 + i - 1, 3, 3, pal::blue);
  }
}

void konbini(Canvas &c) {
  // Body box first. Then a three-colour stripe across rows 10..12 inside the box edges, the
  // windows, and the sign box, which overlaps the body's top.
  c.box(2, 9, 28, 21, pal::wall, pal::ink);
  for (int x = 3; x < 29; ++x) {
    c.px(x, 10, pal::orange);
    c.px(x, 11, pal::green);
    c.px(x, 12, pal::blue);
  }
  c.box(5, 16, 10, 13, pal::window, pal::ink);
  c.box(18, 16, 9, 8, pal::window, pal::ink);
  c.box(4, 2, 24, 8, pal::white, pal::ink);
  drawGlyphs(c, "24H", 10, 4, pal::red);
}

// Pump body and display window, a base bar, then the hose as three ink rectangles: out from the
// side, down, and a nozzle at its end.
void gasPump(Canvas &c) {
  c.box(6, 4, 14, 26, pal::red, pal::ink);
  c.box(9, 7, 8, 7, pal::white, pal::ink);
  c.rect(4, 29, 18, 2, pal::ink);
  c.rect(20, 10, 4, 2, pal::ink);
  c.rect(23, 10, 2, 14, pal::ink);
  c.rect(25, 22, 3, 5, pal::ink);
}

void toilet(Canvas &c) {
  // Blue board with a dark blue outline and a white divider down the middle. The two figures sit
  // on either side.
  c.box(1, 4, 30, 24, pal::blue, pal::darkBlue);
  c.rect(15, 6, 2, 20, pal::white);
  // man
  c.disc(8, 9, 2.3, pal::white);
  c.rect(5, 12, 6, 7, pal::white);
  c.rect(6, 19, 2, 6, pal::white);
  c.rect(9, 19, 2, 6, pal::white);
  // woman
  c.disc(24, 9, 2.3, pal::red);
  c.poly({{24, 12}, {28, 21}, {20, 21}}, pal::red);
  c.rect(21, 21, 6, 2, pal::red);
  c.rect(22, 23, 1, 3, pal::red);
  c.rect(25, 23, 1, 3, pal::red);
}

// The trunk is drawn first so the crown discs cover its upper end. A small light disc up and left
// on the crown gives a highlight.
void tree(Canvas &c) {
  c.rect(14, 20, 4, 10, pal::brown);
  c.rect(10, 29, 12, 2, pal::brown);
  c.disc(16, 12, 11, pal::darkGreen);
  c.disc(16, 12, 10, pal::leaf);
  c.disc(12.5, 9, 3, pal::grass);
}

// Cabin outline and window, then the body box over the cabin's lower edge. Lamps go at both ends.
// Each wheel is an ink disc with a grey hub drawn after it.
void car(Canvas &c) {
  c.poly({{8, 9}, {24, 9}, {27, 15}, {5, 15}}, pal::ink);
  c.poly({{9, 10}, {23, 10}, {25, 15}, {7, 15}}, pal::window);
  c.box(2, 14, 28, 9, pal::blue, pal::ink);
  c.rect(3, 16, 3, 2, pal::yellow);
  c.rect(26, 16, 3, 2, pal::yellow);
  c.disc(9, 23, 3.6, pal::ink);
  c.disc(23, 23, 3.6, pal::ink);
  c.disc(9, 23, 1.5, pal::grey);
  c.disc(23, 23, 1.5, pal::grey);
}

void bicycle(Canvas &c) {
  // Each wheel is an ink disc with a white disc inside, giving a 2-pixel tyre.
  c.disc(8, 21, 6.5, pal::ink);
  c.disc(8, 21, 4.5, pal::white);
  c.disc(24, 21, 6.5, pal::ink);
  c.disc(24, 21, 4.5, pal::white);
  // the frame's triangles are filled so the map does not show through them
  c.poly({{13, 12}, {22, 12}, {16, 21}}, pal::white);
  c.poly({{22, 12}, {24, 21}, {16, 21}}, pal::white);
  c.poly({{8, 21}, {13, 12}, {16, 21}}, pal::white);
  // The red frame tubes are drawn after the white triangles so they lie on top of the fills.
  c.line(8, 21, 13, 12, pal::red, 2);
  c.line(13, 12, 22, 12, pal::red, 2);
  c.line(22, 12, 24, 21, pal::red, 2);
  c.line(13, 12, 16, 21, pal::red, 2);
  c.line(16, 21, 22, 12, pal::red, 2);
  c.rect(10, 9, 5, 2, pal::ink);
  c.rect(20, 8, 5, 2, pal::ink);
}

// Head disc, then 3-pixel body and legs and 2-pixel arms, all in ink. The figure has no fill, so
// the ground between limbs stays key-coloured.
void walker(Canvas &c) {
  c.disc(17, 5, 3.5, pal::ink);
  c.line(16, 10, 13, 20, pal::ink, 3);
  c.line(15, 11, 22, 16, pal::ink, 2);
  c.line(15, 11, 9, 16, pal::ink, 2);
  c.line(13, 19, 19, 29, pal::ink, 3);
  c.line(13, 19, 8, 29, pal::ink, 3);
}

// Ink disc with the fill disc 1.5 pixels smaller, then the text drawn in white at scale 3 over it.
void numbered(Canvas &c, const char *n, QRgb fill) {
  c.disc(16, 16, 14, pal::ink);
  c.disc(16, 16, 12.5, fill);
  drawGlyphs(c, n, 0, 0, pal::white, 3, true);
}

void warning(Canvas &c) {
  // Outlined yellow triangle, then the two bars of the mark, 3 pixels wide at x 15..17.
  c.polyOutlined({{16, 1}, {31, 29}, {1, 29}}, pal::yellow, pal::ink);
  c.rect(15, 10, 3, 11, pal::ink);
  c.rect(15, 23, 3, 3, pal::ink);
}

void noEntry(Canvas &c) {
  // A red disc crossed by one white bar, 22 by 6 pixels, through its centre.
  c.disc(16, 16, 15, pal::red);
  c.rect(5, 13, 22, 6, pal::white);
}

void oneWay(Canvas &c) {
  // Blue box with a white outline, then a white right-pointing arrow. The arrow's shaft spans y
  // 14..18 and its head spans y 10..22.
  c.box(1, 8, 30, 16, pal::blue, pal::white);
  c.poly({{5, 14}, {20, 14}, {20, 10}, {28, 16}, {20, 22}, {20, 18}, {5, 18}}, pal::white);
}

void trainFront(Canvas &c) {
  // Body, window and white band. The lamps sit near the bottom and two 2-pixel lines slant out
  // below as the rails.
  c.box(6, 3, 20, 23, pal::green, pal::ink);
  c.box(8, 6, 16, 8, pal::window, pal::ink);
  c.rect(8, 17, 16, 2, pal::white);
  c.rect(9, 21, 3, 2, pal::yellow);
  c.rect(20, 21, 3, 2, pal::yellow);
  c.line(10, 26, 6, 30, pal::ink, 2);
  c.line(21, 26, 25, 30, pal::ink, 2);
}

void boat(Canvas &c) {
  // The hull is first filled white and then drawn again outlined in ink. The red stripe,
  // superstructure with portholes and funnel follow on top.
  c.poly({{2, 19}, {30, 19}, {25, 27}, {7, 27}}, pal::white);
  c.polyOutlined({{2, 19}, {30, 19}, {25, 27}, {7, 27}}, pal::white, pal::ink);
  c.rect(6, 23, 21, 2, pal::red);
  c.box(9, 12, 13, 7, pal::white, pal::ink);
  // Three portholes at x 11, 14 and 17.
  for (int x = 11; x < 20; x += 3) c.rect(x, 14, 2, 2, pal::window);
  c.box(16, 5, 4, 7, pal::red, pal::ink);
}

void camera(Canvas &c) {
  // Body, then the viewfinder box overlapping its top. The lens is an ink disc with a sky disc
  // inside and a white glint up and left of centre. A yellow flash sits at the top right.
  c.box(3, 9, 26, 17, pal::darkGrey, pal::ink);
  c.box(7, 6, 8, 4, pal::darkGrey, pal::ink);
  c.disc(16, 17.5, 6.5, pal::ink);
  c.disc(16, 17.5, 5, pal::sky);
  c.disc(14.5, 16, 1.5, pal::white);
  c.rect(23, 11, 3, 2, pal::yellow);
}

// ---- the tool row
void prefecturePlate(Canvas &c) {
  // Three nested hexagons, each inset from the last: dark blue outer, a white band, then the blue
  // face.
  const std::vector<QPointF> hex{{0, 16}, {7, 3}, {25, 3}, {32, 16}, {25, 29}, {7, 29}};
  c.poly(hex, pal::darkBlue);
  const std::vector<QPointF> rim{{1.6, 16}, {7.9, 4.4}, {24.1, 4.4}, {30.4, 16}, {24.1, 27.6}, {7.9, 27.6}};
  c.poly(rim, pal::white);
  const std::vector<QPointF> face{{4.2, 16}, {9.3, 6.8}, {22.7, 6.8}, {27.8, 16}, {22.7, 25.2}, {9.3, 25.2}};
  c.poly(face, pal::blue);
}

void nationalPlate(Canvas &c) {
  // Builds the shield outline inset by the given amount. Two top corners come first, then 11
  // points down the right side from t=0 to 1, then 11 back up the left. That makes 24 points, with
  // the right and left sides meeting at (16,30) when t is 1.
  auto shield = [](double inset) {
    std::vector<QPointF> pts{{2 + inset, 2 + inset}, {30 - inset, 2 + inset}};
    for (int i = 0; i <= 10; ++i) {
      const double t = i / 10.0;
      // The 14*t*t term pulls each side inward along a parabola. At t=0 the right side starts at
      // x=30-inset, y about 13; at t=1 it reaches x=16, y=30 for every inset.
      pts.push_back({30 - inset - 14 * t * t + inset * t, 13 + 17 * t - inset * (1 - t) * 0.2});
    }
    for (int i = 10; i >= 0; --i) {
      const double t = i / 10.0;
      pts.push_back({2 + inset + 14 * t * t - inset * t, 13 + 17 * t - inset * (1 - t) * 0.2});
    }
    // Index 12 is the last point of the right side, one of the two bottom-tip points. It is raised
    // by the inset so the inner layers end higher: with inset 3.2 that point sits at y=26.8.
    pts[pts.size() / 2].ry() -= inset;
    return pts;
  };
  // Drawn outermost first, so each smaller shield covers the middle of the previous: dark blue,
  // then a white band, then the blue face.
  c.poly(shield(0), pal::darkBlue);
  c.poly(shield(1.5), pal::white);
  c.poly(shield(3.2), pal::blue);
  // the shield's crown band carries 国道 on the real sign; kept plain here
  c.rect(5, 5, 22, 1, pal::white);
}

void interchangeSign(Canvas &c) {
  // Three nested rectangles, one pixel apart: dark green edge, white line, green face. The
  // lettering goes over the face.
  c.rect(0, 7, 32, 18, pal::darkGreen);
  c.rect(1, 8, 30, 16, pal::white);
  c.rect(2, 9, 28, 14, pal::green);
  drawGlyphs(c, "IC・JCT", 4, 13, pal::white);
}

void button(Canvas &c) {
  // A raised-button bevel. The light grey face has white top and left edges, and dark grey bottom
  // and right edges with a grey line just inside them. Every tool icon calls this first, so its
  // own drawing sits on the button.
  c.rect(0, 0, 32, 32, pal::lightGrey);
  c.rect(0, 0, 32, 1, pal::white);
  c.rect(0, 0, 1, 32, pal::white);
  c.rect(0, 31, 32, 1, pal::darkGrey);
  c.rect(31, 0, 1, 32, pal::darkGrey);
  c.rect(1, 30, 30, 1, pal::grey);
  c.rect(30, 1, 1, 30, pal::grey);
}

void paintTool(Canvas &c) {
  button(c);
  // a paint pot with a brush standing in it, paint running down its side
  c.polyOutlined({{7, 13}, {23, 13}, {21, 28}, {9, 28}}, pal::grey, pal::ink);
  c.rect(8, 12, 15, 3, pal::ink);
  c.rect(9, 13, 13, 1, pal::red);
  c.rect(10, 15, 3, 6, pal::red);
  c.rect(11, 21, 2, 2, pal::red);
  // The brush handle rises to the upper right. Its ferrule sits at the pot mouth and a red tip
  // sits at the top; a red puddle is drawn at the pot's foot.
  c.line(18, 12, 25, 3, pal::brown, 2);
  c.rect(16, 10, 4, 3, pal::darkGrey);
  c.rect(24, 2, 4, 3, pal::red);
  c.rect(23, 28, 6, 2, pal::red);
}

void loadTool(Canvas &c) {
  button(c);
  // A picture behind a folder: sky frame, sun disc and a green hill polygon. The folder tab and
  // body are drawn after, overlapping the picture's lower part.
  c.box(4, 5, 24, 20, pal::sky, pal::ink);
  c.disc(21, 10.5, 2.5, pal::orange);
  c.poly({{5, 24}, {12, 13}, {18, 20}, {21, 17}, {27, 24}}, pal::green);
  // folder in front
  c.box(10, 19, 7, 3, pal::yellow, pal::ink);
  c.box(10, 21, 18, 9, pal::yellow, pal::ink);
}

void textTool(Canvas &c) {
  button(c);
  // a letter and the text cursor
  c.line(4, 26, 11, 5, pal::ink, 3);
  c.line(12, 5, 19, 26, pal::ink, 3);
  c.rect(7, 18, 10, 2, pal::ink);
  c.rect(25, 6, 2, 20, pal::blue);
  c.rect(23, 5, 6, 2, pal::blue);
  c.rect(23, 25, 6, 2, pal::blue);
}

using Draw = std::function<void(Canvas &)>;

// ---- road signs
// A prohibition: red rim on white, the forbidden thing in blue, struck through.
void prohibited(Canvas &c, const Draw &symbol, bool strike = true) {
  // Red disc with a white disc 3 pixels smaller, leaving the rim. The symbol is drawn next, and
  // the strike last so it crosses over the symbol.
  c.disc(16, 16, 15, pal::red);
  c.disc(16, 16, 12, pal::white);
  symbol(c);
  if (strike)
    for (int i = 0; i < 18; ++i) c.rect(7 + i, 7 + i, 3, 2, pal::red);
}

// No parking (one bar) and no stopping (a cross): blue face, red rim.
void noWaiting(Canvas &c, bool stopping) {
  // Red rim around a blue face. Then a diagonal of 18 red 3x3 squares from (6,6) to (23,23), plus
  // the mirrored diagonal when stopping is set.
  c.disc(16, 16, 15, pal::red);
  c.disc(16, 16, 12, pal::blue);
  for (int i = 0; i < 18; ++i) {
    c.rect(6 + i, 6 + i, 3, 3, pal::red);
    if (stopping) c.rect(23 - i, 6 + i, 3, 3, pal::red);
  }
}

// A pictogram in white over what is drawn already: its own white details
// show the ground beneath rather than vanishing into the white.
void whitePicto(Canvas &c, Picto p, int dx = 0, int dy = 0) {
  // A colour compared against pixels read back below. Only pixels the pictogram draws with this
  // colour are carried over.
  constexpr QRgb marker = 0xFF123456;
  // The scratch canvas starts opaque black, so its ground never equals the marker.
  Canvas t(0xFF000000);
  // The pictogram draws its main shape in the marker colour. Anything it draws in other colours is
  // left behind in the scratch canvas.
  p(t, marker);
  // Every marker pixel becomes white on the target, moved by (dx, dy). All other target pixels
  // keep what was already drawn.
  for (int y = 0; y < kIcon; ++y)
    for (int x = 0; x < kIcon; ++x)
      if (t.at(x, y) == marker) c.px(x + dx, y + dy, pal::white);
}

// A mandatory direction: white on a blue disc.
void mandatory(Canvas &c, const Draw &symbol) {
  // White disc with a blue disc one pixel smaller. The symbol is drawn on the blue face
  // afterwards.
  c.disc(16, 16, 15, pal::white);
  c.disc(16, 16, 14, pal::blue);
  symbol(c);
}

// A warning: black on a yellow diamond.
void caution(Canvas &c, const Draw &symbol) {
  // Two outlined yellow diamonds, the second inset 2 pixels. This gives a double ink border with a
  // yellow band between; the symbol is drawn inside afterwards.
  c.polyOutlined({{16, 0}, {32, 16}, {16, 32}, {0, 16}}, pal::yellow, pal::ink);
  c.polyOutlined({{16, 2}, {30, 16}, {16, 30}, {2, 16}}, pal::yellow, pal::ink);
  symbol(c);
}

// A guide sign: white letters on a green or blue board.
void board(Canvas &c, QRgb face, const char *latin, int scale, const QString &text = {}) {
  // Board with a white outline, then frame repaints the face colour one pixel inside it.
  c.box(1, 5, 30, 22, face, pal::white);
  c.frame(2, 6, 28, 20, face);
  // Non-empty text takes precedence and latin is then ignored. "exit" passes both "EXIT" and text,
  // so only the text appears. Empty text draws latin at the given scale instead.
  if (!text.isEmpty()) c.text(text, 2, 6, 28, 20, pal::white, 11, false);
  else drawGlyphs(c, latin, 0, 0, pal::white, scale, true);
}

void upArrow(Canvas &c, QRgb k, int x = 16, int top = 6, int bottom = 26) {
  // A 7-point arrow with its tip at (x, top). The head is 12 wide and 7 deep, and the 4-wide shaft
  // runs to bottom. The defaults give tip (16,6), head base at y=13 and shaft x 14..18 to y=26.
  c.poly({{double(x), double(top)}, {x + 6.0, top + 7.0}, {x + 2.0, top + 7.0}, {x + 2.0, double(bottom)},
          {x - 2.0, double(bottom)}, {x - 2.0, top + 7.0}, {x - 6.0, top + 7.0}},
         k);
}

void turnArrow(Canvas &c, QRgb k, bool right) {
  // Drawn first on a scratch canvas filled with key. Every pixel outside the arrow is therefore
  // key-coloured, and the whole image can be flipped before it reaches the target.
  Canvas t(key);
  // The stem rises at x 14..17. A bar goes right from its top, and the head points right with its
  // tip at (26,14).
  t.rect(14, 14, 4, 12, k);
  t.rect(14, 12, 8, 4, k);
  t.poly({{20, 8}, {26, 14}, {20, 20}}, k);
  // The left form mirrors the whole 32-pixel image horizontally, so x becomes 31-x and the head
  // points left.
  const QImage img = right ? t.image() : t.image().mirrored(true, false);
  // The key colour is passed with the image. Pixels of the scratch ground are key, and the arrow
  // pixels carry the colour k.
  c.copyFrom(img, 0, 0, key);
}

void uTurn(Canvas &c, QRgb k) {
  // The right stem first, then a full ring above it. The white rectangle then erases the ring's
  // lower half and the stem tops, and both stems are redrawn. What remains is an arch over two
  // legs. The erase colour is white, matching the white face of the prohibition disc it is drawn
  // on.
  c.rect(18, 12, 3, 14, k);
  c.ring(15.5, 12, 5, 3, k);
  c.rect(10, 12, 12, 6, pal::white);
  c.rect(18, 12, 3, 6, k);
  c.rect(10, 12, 3, 6, k);
  // The arrowhead points down under the left stem, at x 7..16 from y=17 to 23.
  c.poly({{7, 17}, {16, 17}, {11.5, 23}}, k);
}

void twoCars(Canvas &c) {
  // Two side-by-side blocks in blue and red. Each box uses its fill as its outline too, so it has
  // no separate rim.
  c.box(8, 9, 7, 13, pal::blue, pal::blue);
  c.box(17, 9, 7, 13, pal::red, pal::red);
}

void speed(Canvas &c, const char *n) {
  c.disc(16, 16, 15, pal::red);
  c.disc(16, 16, 12, pal::white);
  // Three or more digits use scale 2 to fit inside the rim; shorter numbers use scale 3. "30"
  // gives len 2 and scale 3, "100" gives len 3 and scale 2.
  const int len = int(std::strlen(n));
  drawGlyphs(c, n, 0, 0, pal::blue, len > 2 ? 2 : 3, true);
}

// ---- station and harbour pictograms: white on a board of their colour
QRgb shade(QRgb c) { return qRgb(qRed(c) * 2 / 3, qGreen(c) * 2 / 3, qBlue(c) * 2 / 3); }

void plate(Canvas &c, QRgb face) {
  // The outline is the face colour at two thirds of each channel, using integer division. A
  // channel of 255 becomes 170.
  c.box(2, 2, 28, 28, face, shade(face));
}

void shinkansen(Canvas &c) {
  // Six-point nose outline. The window, a blue band and two lamps go inside, and a dark grey base
  // bar runs across the bottom.
  c.polyOutlined({{4, 26}, {4, 18}, {10, 8}, {22, 8}, {28, 18}, {28, 26}}, pal::white, pal::ink);
  c.poly({{10, 10}, {22, 10}, {25, 16}, {7, 16}}, pal::window);
  c.rect(5, 20, 22, 2, pal::blue);
  c.rect(7, 23, 4, 2, pal::yellow), c.rect(21, 23, 4, 2, pal::yellow);
  c.rect(3, 26, 26, 3, pal::darkGrey);
}

void tram(Canvas &c) {
  // The pantograph stem and top bar are drawn above the body box. The window, band, lamps and
  // wheel blocks follow.
  c.rect(15, 1, 2, 4, pal::ink);
  c.line(10, 1, 22, 1, pal::ink, 1);
  c.box(6, 5, 20, 21, pal::orange, pal::ink);
  c.rect(8, 8, 16, 7, pal::window);
  c.rect(6, 17, 20, 2, pal::white);
  c.rect(9, 21, 3, 2, pal::yellow), c.rect(20, 21, 3, 2, pal::yellow);
  c.rect(8, 26, 4, 3, pal::ink), c.rect(20, 26, 4, 3, pal::ink);
}

void ticketGate(Canvas &c) {
  // Three white gate posts at x 5, 14 and 23. Yellow flaps reach from the first and second posts
  // across the gaps, and the text fills the 28x8 band above.
  plate(c, pal::darkBlue);
  for (int x : {5, 14, 23}) c.rect(x, 10, 4, 16, pal::white);
  c.rect(9, 14, 5, 2, pal::yellow), c.rect(18, 14, 5, 2, pal::yellow);
  c.text(QString::fromUtf8("改札"), 2, 2, 28, 8, pal::white, 8, false);
}

void ticket(Canvas &c) {
  // A sky card with two dark blue text lines and an ink block at the right.
  c.box(3, 8, 26, 16, pal::sky, pal::ink);
  c.rect(4, 12, 24, 1, pal::darkBlue);
  c.rect(4, 19, 14, 1, pal::darkBlue);
  c.rect(22, 16, 4, 5, pal::ink);
}

void platformNo(Canvas &c, const char *n) {
  // Ink disc with a yellow disc 1.5 pixels smaller, then the number in ink at scale 4.
  c.disc(16, 16, 14, pal::ink);
  c.disc(16, 16, 12.5, pal::yellow);
  drawGlyphs(c, n, 0, 0, pal::ink, 4, true);
}

void exitBoard(Canvas &c, QRgb face, QRgb ink, const char *text) {
  // The board fills y 7..24. The text is laid into the same 30x18 box as the board.
  c.box(1, 7, 30, 18, face, pal::ink);
  c.text(QString::fromUtf8(text), 1, 7, 30, 18, ink, 12, false);
}

void elevator(Canvas &c) {
  // Blue plate with a white door box. A blue gap down the middle splits it into two doors. Up and
  // down triangles go above, and one blue figure stands in each door.
  plate(c, pal::blue);
  c.box(7, 8, 18, 20, pal::white, pal::white);
  c.rect(15, 9, 2, 18, pal::blue);
  c.poly({{11, 4}, {14, 7}, {8, 7}}, pal::white);
  c.poly({{21, 7}, {24, 4}, {18, 4}}, pal::white);
  c.disc(11, 12, 1.6, pal::blue), c.rect(10, 14, 3, 8, pal::blue);
  c.disc(21, 12, 1.6, pal::blue), c.rect(20, 14, 3, 8, pal::blue);
}

void escalator(Canvas &c) {
  plate(c, pal::blue);
  // One white polygon forms the rising band of the escalator. A figure made of a head disc and
  // body polygon stands on it.
  c.poly({{4, 26}, {10, 26}, {22, 12}, {28, 12}, {28, 16}, {24, 16}, {12, 30}, {4, 30}}, pal::white);
  c.disc(17, 9, 2, pal::white);
  c.poly({{15, 12}, {19, 12}, {18, 19}, {14, 19}}, pal::white);
}

void stairs(Canvas &c) {
  plate(c, pal::blue);
  // Five white steps, each 5 pixels right, 4 up and 5 narrower than the one before, all ending at
  // x=27. i=0 gives x 4..27 at y 24; i=4 gives x 24..27 at y 8.
  for (int i = 0; i < 5; ++i) c.rect(4 + i * 5, 24 - i * 4, 24 - i * 5, 4, pal::white);
  c.disc(12, 7, 2, pal::white);
  c.line(12, 10, 10, 16, pal::white, 2);
}

void lockers(Canvas &c) {
  plate(c, pal::blue);
  // A 3x3 grid of white doors on a 7-pixel pitch across and 8-pixel pitch down. Each door has a
  // blue handle near its right edge.
  for (int j = 0; j < 3; ++j)
    for (int i = 0; i < 3; ++i) {
      c.box(6 + i * 7, 5 + j * 8, 6, 7, pal::white, pal::white);
      c.rect(10 + i * 7, 8 + j * 8, 1, 2, pal::blue);
    }
}

void waitingRoom(Canvas &c) {
  plate(c, pal::blue);
  // A bench made of seat, back and two legs, with a seated figure above it.
  c.rect(5, 18, 22, 3, pal::white);
  c.rect(5, 12, 2, 9, pal::white);
  c.rect(6, 21, 2, 6, pal::white), c.rect(24, 21, 2, 6, pal::white);
  c.disc(16, 8, 2.5, pal::white);
  c.rect(14, 11, 5, 7, pal::white);
}

void info(Canvas &c) {
  plate(c, pal::darkBlue);
  // An "i" drawn with rectangles: a dot, a stem, a serif at the stem's top left, and a foot bar.
  c.rect(14, 7, 4, 4, pal::white);
  c.rect(14, 13, 4, 12, pal::white);
  c.rect(12, 13, 2, 2, pal::white);
  c.rect(12, 23, 8, 2, pal::white);
}

void crossbuck(Canvas &c) {
  // the crossed boards of a level crossing on their post, the lamps below
  c.rect(15, 12, 3, 19, pal::ink);
  c.rect(11, 29, 11, 2, pal::ink);
  c.line(3, 2, 29, 14, pal::ink, 5);
  c.line(29, 2, 3, 14, pal::ink, 5);
  c.line(4, 2, 28, 14, pal::yellow, 3);
  c.line(28, 2, 4, 14, pal::yellow, 3);
  for (int x : {8, 23}) c.line(x, 2, x + 1, 14, pal::ink, 1);
  c.box(8, 17, 6, 6, pal::red, pal::ink);
  c.box(19, 17, 6, 6, pal::red, pal::ink);
}

void levelCrossingAhead(Canvas &c) {
  // An ink box with a yellow window and a rail line beneath, drawn inside the warning diamond.
  caution(c, [](Canvas &c) {
    c.box(10, 12, 12, 9, pal::ink, pal::ink);
    c.rect(12, 14, 8, 3, pal::yellow);
    c.rect(9, 22, 14, 1, pal::ink);
  });
}

void lighthouseStamp(Canvas &c) {
  // The three harbour stamps share a dark blue ring around a sky disc; only the picture on top
  // differs.
  c.disc(16, 16, 15, pal::darkBlue);
  c.disc(16, 16, 13.5, pal::sky);
  // White tower with two red bands, a yellow lamp room above, and an ink base.
  c.poly({{13, 10}, {19, 10}, {21, 27}, {11, 27}}, pal::white);
  c.rect(12, 15, 8, 3, pal::red), c.rect(11, 21, 10, 3, pal::red);
  c.box(12, 6, 8, 5, pal::yellow, pal::ink);
  c.rect(9, 27, 14, 2, pal::ink);
}

void fishingBoat(Canvas &c) {
  c.disc(16, 16, 15, pal::darkBlue);
  c.disc(16, 16, 13.5, pal::sky);
  // Hull with an ink deck line, then the cabin, then the mast with a slanted line to the bow. A
  // red stripe runs along the hull.
  c.poly({{4, 19}, {28, 19}, {24, 25}, {8, 25}}, pal::white);
  c.rect(4, 19, 24, 1, pal::ink);
  c.box(16, 12, 7, 7, pal::white, pal::ink);
  c.rect(10, 6, 1, 13, pal::ink);
  c.line(10, 6, 4, 18, pal::ink, 1);
  c.rect(6, 22, 20, 1, pal::red);
}

void yacht(Canvas &c) {
  c.disc(16, 16, 15, pal::darkBlue);
  c.disc(16, 16, 13.5, pal::sky);
  // Two white sails either side of the ink mast, and a red hull below.
  c.poly({{16, 4}, {16, 21}, {6, 21}}, pal::white);
  c.poly({{18, 7}, {26, 21}, {18, 21}}, pal::white);
  c.rect(16, 4, 2, 19, pal::ink);
  c.poly({{5, 23}, {27, 23}, {24, 27}, {8, 27}}, pal::red);
}

void crane(Canvas &c) {
  // Red tower and jib, an ink cable from the tower top to the jib end, a hanging line, a blue load
  // box and a base.
  c.rect(7, 6, 3, 24, pal::red);
  c.rect(3, 6, 26, 3, pal::red);
  c.line(8, 4, 28, 9, pal::ink, 1);
  c.rect(24, 9, 1, 8, pal::ink);
  c.box(20, 17, 9, 6, pal::blue, pal::ink);
  c.rect(4, 29, 10, 2, pal::ink);
}

void container(Canvas &c) {
  c.box(2, 8, 28, 16, pal::orange, pal::ink);
  // Eight ribs at x 5, 8, ... 26 in a darker orange. A dark grey chassis box goes under the body.
  for (int x = 5; x < 29; x += 3) c.rect(x, 10, 1, 12, shade(pal::orange));
  c.box(4, 24, 24, 3, pal::darkGrey, pal::ink);
}

void heliportStamp(Canvas &c) {
  // A white disc with a 2-pixel ink ring, then an H made of two bars and a crossbar.
  c.disc(16, 16, 15, pal::white);
  c.ring(16, 16, 15, 2, pal::ink);
  c.rect(10, 8, 3, 16, pal::ink), c.rect(19, 8, 3, 16, pal::ink);
  c.rect(12, 15, 8, 2, pal::ink);
}

void rentACar(Canvas &c) {
  plate(c, pal::green);
  // The car pictogram is moved down 3 pixels so it sits below the text band at the top of the
  // plate.
  whitePicto(c, picto::carSide, 0, 3);
  c.text(QString::fromUtf8("レンタ"), 2, 2, 28, 9, pal::white, 8, false);
}

void transfer(Canvas &c) {
  plate(c, pal::orange);
  // Two white arrows, the upper pointing right and the lower pointing left.
  c.poly({{5, 10}, {21, 10}, {21, 6}, {27, 12}, {21, 18}, {21, 14}, {5, 14}}, pal::white);
  c.poly({{27, 20}, {11, 20}, {11, 16}, {5, 22}, {11, 28}, {11, 24}, {27, 24}}, pal::white);
}

void bentoBox(Canvas &c) {
  // An ink box split into a white section with a red dot and two side sections, orange and leaf
  // green.
  c.box(3, 7, 26, 19, pal::ink, pal::ink);
  c.rect(5, 9, 12, 15, pal::white);
  c.rect(18, 9, 9, 7, pal::orange);
  c.rect(18, 17, 9, 7, pal::leaf);
  c.disc(11, 16, 2, pal::red);
}

// ---- facility pictograms: the same as the landmark signs of sheet A
Draw facility(QRgb rim, Picto p) {
  // Captures rim and pictogram by value, so the returned function does not depend on the caller's
  // variables.
  return [rim, p](Canvas &c) { roundSign(c, rim, p); };
}

// One stamp: the label listed for it and the routine that draws it on a fresh 32-pixel canvas.
struct Named {
  std::string name;
  Draw draw;
};

// Builds the ordered stamp list for a page; list order is cell order on the sheet. Pages 0, 1 and
// 2 have their own sets, and every other value, negative ones included, gives the facility set. A
// name may appear on more than one page.
std::vector<Named> stampsFor(int page) {
  std::vector<Named> s;
  // Captures s by reference and moves the name and routine into it, appending in call order.
  auto add = [&](std::string name, Draw d) { s.push_back({std::move(name), std::move(d)}); };
  // Builds a round badge routine. The captured text pointer refers to a string literal, which
  // lives for the whole program.
  auto glyphBadge = [](QRgb fill, QRgb line, const char *text, QRgb ink, int size) {
    return Draw([=](Canvas &c) { badge(c, fill, line, QString::fromUtf8(text), ink, size, true); });
  };
  switch (page) {
  case 0: {
    // street signs and markers
    static const char *dirs[] = {"north", "north-east", "east", "south-east",
                                 "south", "south-west", "west", "north-west"};
    // dirs is indexed by the same e passed to arrow, so index 0 is north with no rotation and
    // index 2 is east at 90 degrees.
    for (int e = 0; e < 8; ++e) add(std::string("arrow ") + dirs[e], [e](Canvas &c) { arrow(c, e); });
    add("traffic signal", [](Canvas &c) { signal(c, false); });
    add("traffic signal, upright", [](Canvas &c) { signal(c, true); });
    add("pedestrian signal", pedestrianSignal);
    add("stop sign", stopSign);
    add("no entry", noEntry);
    add("one way", oneWay);
    add("speed limit 30", [](Canvas &c) { speed(c, "30"); });
    add("speed limit 40", [](Canvas &c) { speed(c, "40"); });
    add("no parking", [](Canvas &c) { noWaiting(c, false); });
    add("no stopping", [](Canvas &c) { noWaiting(c, true); });
    add("pedestrians only", [](Canvas &c) { mandatory(c, [](Canvas &c) { whitePicto(c, picto::person); }); });
    add("bicycles and pedestrians", [](Canvas &c) { mandatory(c, [](Canvas &c) { whitePicto(c, picto::bike); }); });
    add("school zone", [](Canvas &c) { caution(c, [](Canvas &c) { picto::family(c, pal::ink); }); });
    add("pedestrian crossing", [](Canvas &c) {
      c.box(2, 2, 28, 28, pal::blue, pal::white);
      c.polyOutlined({{16, 5}, {27, 25}, {5, 25}}, pal::white, pal::white);
      c.disc(16, 12, 2, pal::ink);
      c.line(16, 14, 14, 20, pal::ink, 2);
      for (int x = 9; x < 24; x += 3) c.rect(x, 23, 2, 1, pal::ink);
    });
    add("slow down", [](Canvas &c) {
      c.polyOutlined({{1, 3}, {31, 3}, {16, 29}}, pal::red, pal::white);
      c.text(QString::fromUtf8("徐行"), 6, 4, 20, 12, pal::white, 9, false);
    });
    add("caution", warning);
    add("curve ahead", [](Canvas &c) { caution(c, [](Canvas &c) {
      c.rect(12, 16, 3, 9, pal::ink);
      c.ring(18.5, 16, 5, 3, pal::ink);
      c.rect(12, 16, 13, 9, pal::yellow);
      c.rect(12, 16, 3, 9, pal::ink);
      c.rect(13, 11, 8, 3, pal::ink);
      c.poly({{20, 8}, {25, 12.5}, {20, 17}}, pal::ink);
    }); });
    add("road works", [](Canvas &c) { caution(c, [](Canvas &c) {
      c.disc(14, 9, 2, pal::ink);
      c.line(14, 12, 12, 19, pal::ink, 2);
      c.line(13, 19, 10, 24, pal::ink, 2);
      c.line(13, 19, 16, 24, pal::ink, 2);
      c.line(14, 14, 21, 18, pal::ink, 1);
      c.rect(19, 19, 6, 4, pal::ink);
    }); });
    add("pin, red", [](Canvas &c) { pin(c, pal::red, pal::darkRed); });
    add("pin, blue", [](Canvas &c) { pin(c, pal::blue, pal::darkBlue); });
    add("you are here", hereMarker);
    add("star, red", [](Canvas &c) { star(c, pal::red, pal::darkRed); });
    add("star, yellow", [](Canvas &c) { star(c, pal::yellow, pal::ink); });
    add("flag", [](Canvas &c) { flag(c, false); });
    add("goal flag", [](Canvas &c) { flag(c, true); });
    add("number 1", [](Canvas &c) { numbered(c, "1", pal::blue); });
    add("number 2", [](Canvas &c) { numbered(c, "2", pal::blue); });
    add("number 3", [](Canvas &c) { numbered(c, "3", pal::blue); });
    add("letter A", [](Canvas &c) { numbered(c, "A", pal::red); });
    add("letter B", [](Canvas &c) { numbered(c, "B", pal::green); });
    add("entrance", glyphBadge(pal::white, pal::green, "入", pal::green, 22));
    add("exit", glyphBadge(pal::white, pal::red, "出", pal::red, 22));
    add("walker", walker);
    add("car", car);
    add("bicycle", bicycle);
    break;
  }
  // The loop variable is a pointer to a string literal. Capturing it by value keeps every routine
  // valid after the loop.
  case 1:
    // road and expressway signs
    for (const char *n : {"50", "60", "70", "80", "100"})
      add(std::string("speed limit ") + n, [n](Canvas &c) { speed(c, n); });
    add("no entry", noEntry);
    add("one way", oneWay);
    add("no U-turn", [](Canvas &c) { prohibited(c, [](Canvas &c) { uTurn(c, pal::blue); }); });
    add("no right turn", [](Canvas &c) { prohibited(c, [](Canvas &c) { turnArrow(c, pal::blue, true); }); });
    add("no left turn", [](Canvas &c) { prohibited(c, [](Canvas &c) { turnArrow(c, pal::blue, false); }); });
    add("no overtaking", [](Canvas &c) {
      prohibited(c, twoCars, false);
      c.text(QString::fromUtf8("追越"), 4, 20, 24, 8, pal::red, 7, false);
    });
    add("no parking", [](Canvas &c) { noWaiting(c, false); });
    add("no stopping", [](Canvas &c) { noWaiting(c, true); });
    add("stop sign", stopSign);
    add("slow down", [](Canvas &c) {
      c.polyOutlined({{1, 3}, {31, 3}, {16, 29}}, pal::red, pal::white);
      c.text(QString::fromUtf8("徐行"), 6, 4, 20, 12, pal::white, 9, false);
    });
    add("straight on only", [](Canvas &c) { mandatory(c, [](Canvas &c) { upArrow(c, pal::white); }); });
    add("right turn only", [](Canvas &c) { mandatory(c, [](Canvas &c) { turnArrow(c, pal::white, true); }); });
    add("left turn only", [](Canvas &c) { mandatory(c, [](Canvas &c) { turnArrow(c, pal::white, false); }); });
    add("merging traffic", [](Canvas &c) { caution(c, [](Canvas &c) {
      upArrow(c, pal::ink, 18, 7, 25);
      c.line(10, 24, 17, 16, pal::ink, 3);
    }); });
    add("lane ends", [](Canvas &c) { caution(c, [](Canvas &c) {
      c.rect(19, 8, 3, 17, pal::ink);
      c.rect(11, 17, 3, 8, pal::ink);
      c.line(12, 17, 17, 10, pal::ink, 3);
    }); });
    add("road narrows", [](Canvas &c) { caution(c, [](Canvas &c) {
      c.rect(11, 17, 3, 8, pal::ink), c.rect(18, 17, 3, 8, pal::ink);
      c.line(12, 17, 14, 8, pal::ink, 2), c.line(19, 17, 17, 8, pal::ink, 2);
    }); });
    add("signals ahead", [](Canvas &c) { caution(c, [](Canvas &c) {
      c.box(12, 7, 8, 19, pal::ink, pal::ink);
      c.disc(16, 11, 2, pal::red), c.disc(16, 16.5, 2, pal::yellow), c.disc(16, 22, 2, pal::green);
    }); });
    add("bend ahead", [](Canvas &c) { caution(c, [](Canvas &c) {
      c.rect(13, 17, 3, 9, pal::ink);
      c.line(14, 17, 19, 11, pal::ink, 3);
      c.poly({{16, 8}, {23, 8}, {23, 15}}, pal::ink);
    }); });
    add("tunnel ahead", [](Canvas &c) { caution(c, [](Canvas &c) {
      c.disc(16, 18, 7, pal::ink);
      c.rect(9, 18, 15, 6, pal::ink);
      c.disc(16, 18.5, 4, pal::yellow);
      c.rect(12, 18, 8, 6, pal::yellow);
    }); });
    add("falling rocks", [](Canvas &c) { caution(c, [](Canvas &c) {
      c.poly({{8, 24}, {14, 8}, {14, 24}}, pal::ink);
      c.disc(19, 13, 2, pal::ink), c.disc(21, 19, 2.5, pal::ink), c.disc(18, 23, 1.5, pal::ink);
    }); });
    add("crosswind", [](Canvas &c) { caution(c, [](Canvas &c) {
      c.rect(9, 8, 2, 17, pal::ink);
      c.poly({{11, 9}, {24, 11}, {24, 14}, {11, 16}}, pal::ink);
      c.rect(15, 10, 3, 5, pal::yellow);
      c.rect(20, 11, 2, 3, pal::yellow);
    }); });
    add("interchange", [](Canvas &c) { board(c, pal::green, "IC", 3); });
    add("junction", [](Canvas &c) { board(c, pal::green, "JCT", 2); });
    add("service area", [](Canvas &c) { board(c, pal::green, "SA", 3); });
    add("parking area", [](Canvas &c) { board(c, pal::green, "PA", 3); });
    add("exit", [](Canvas &c) { board(c, pal::green, "EXIT", 1, QString::fromUtf8("出口")); });
    add("entrance", [](Canvas &c) { board(c, pal::green, "", 1, QString::fromUtf8("入口")); });
    add("toll gate", [](Canvas &c) { board(c, pal::green, "", 1, QString::fromUtf8("料金所")); });
    add("ETC lane", [](Canvas &c) {
      c.box(1, 5, 30, 22, pal::purple, pal::white);
      drawGlyphs(c, "ETC", 0, 0, pal::white, 2, true);
    });
    add("emergency telephone", [](Canvas &c) {
      c.box(4, 4, 24, 24, pal::white, pal::ink);
      c.rect(5, 5, 22, 8, pal::red);
      drawGlyphs(c, "SOS", 10, 7, pal::white);
      c.disc(11, 21, 3, pal::ink), c.disc(21, 21, 3, pal::ink);
      c.rect(11, 17, 10, 3, pal::ink);
    });
    add("kilometre post", [](Canvas &c) {
      c.box(7, 2, 18, 22, pal::white, pal::green);
      drawGlyphs(c, "12", 12, 5, pal::green);
      drawGlyphs(c, "5", 14, 14, pal::green);
      c.rect(14, 24, 4, 7, pal::grey);
    });
    add("direction sign, expressway", [](Canvas &c) {
      c.box(1, 3, 30, 26, pal::green, pal::white);
      upArrow(c, pal::white, 9, 7, 25);
      c.rect(14, 9, 13, 2, pal::white), c.rect(14, 14, 10, 2, pal::white);
      c.poly({{22, 20}, {28, 23}, {22, 26}}, pal::white);
      c.rect(14, 22, 8, 2, pal::white);
    });
    add("direction sign, ordinary road", [](Canvas &c) {
      c.box(1, 3, 30, 26, pal::blue, pal::white);
      upArrow(c, pal::white, 16, 6, 26);
      c.rect(4, 16, 24, 3, pal::white);
      c.poly({{2, 17.5}, {6, 14}, {6, 21}}, pal::white);
      c.poly({{30, 17.5}, {26, 14}, {26, 21}}, pal::white);
    });
    add("emergency parking bay", [](Canvas &c) { board(c, pal::green, "", 1, QString::fromUtf8("非常")); });
    add("motorway begins", [](Canvas &c) {
      c.box(2, 2, 28, 28, pal::green, pal::white);
      whitePicto(c, picto::carSide);
    });
    add("bus lane", [](Canvas &c) { mandatory(c, [](Canvas &c) { whitePicto(c, picto::bus); }); });
    add("expressway route number", [](Canvas &c) { board(c, pal::green, "E1", 3); });
    break;
  case 2:
    // railway, station and harbour
    add("train", trainFront);
    add("high-speed train", shinkansen);
    add("tram", tram);
    add("subway", glyphBadge(pal::white, pal::subway, "M", pal::subway, 22));
    add("station", glyphBadge(pal::white, pal::ink, "駅", pal::ink, 20));
    add("transfer", transfer);
    add("bus", [](Canvas &c) { squareSign(c, pal::green, picto::bus); });
    add("taxi", taxi);
    add("ticket gate", ticketGate);
    add("ticket", ticket);
    // Same pattern as the speed limits: each routine keeps its own literal pointer.
    for (const char *n : {"1", "2", "3", "4"})
      add(std::string("platform ") + n, [n](Canvas &c) { platformNo(c, n); });
    add("exit", [](Canvas &c) { exitBoard(c, pal::yellow, pal::ink, "出口"); });
    add("entrance", [](Canvas &c) { exitBoard(c, pal::green, pal::white, "入口"); });
    add("north exit", [](Canvas &c) { exitBoard(c, pal::yellow, pal::ink, "北口"); });
    add("south exit", [](Canvas &c) { exitBoard(c, pal::yellow, pal::ink, "南口"); });
    add("east exit", [](Canvas &c) { exitBoard(c, pal::yellow, pal::ink, "東口"); });
    add("west exit", [](Canvas &c) { exitBoard(c, pal::yellow, pal::ink, "西口"); });
    add("lift", elevator);
    add("escalator", escalator);
    add("stairs", stairs);
    add("toilets", toilet);
    add("coin lockers", lockers);
    add("waiting room", waitingRoom);
    add("information", info);
    add("level crossing ahead", levelCrossingAhead);
    add("level crossing", crossbuck);
    add("ferry", boat);
    add("port", glyphBadge(pal::white, pal::darkBlue, "港", pal::darkBlue, 20));
    add("lighthouse", lighthouseStamp);
    add("fishing boat", fishingBoat);
    add("yacht harbour", yacht);
    add("harbour crane", crane);
    add("container", container);
    add("airport", [](Canvas &c) { squareSign(c, pal::blue, picto::plane); });
    add("heliport", heliportStamp);
    add("bicycle parking", [](Canvas &c) { squareSign(c, pal::blue, picto::bike); });
    add("car park", [](Canvas &c) { badge(c, pal::blue, pal::white, "P", pal::white, 26); });
    add("car hire", rentACar);
    add("station lunch box", bentoBox);
    break;
  default:
    // facilities
    add("hospital", hospital);
    add("police", police);
    add("post office", glyphBadge(pal::white, pal::red, "〒", pal::red, 24));
    add("shrine", torii);
    add("temple", glyphBadge(pal::white, pal::ink, "卍", pal::ink, 22));
    add("school", glyphBadge(pal::white, pal::ink, "文", pal::ink, 22));
    add("convenience store", konbini);
    add("petrol station", gasPump);
    add("bank", glyphBadge(pal::white, pal::darkGreen, "¥", pal::darkGreen, 24));
    add("toilets", toilet);
    add("restaurant", facility(pal::orange, picto::forkKnife));
    add("cafe", facility(pal::brown, picto::cup));
    add("noodles", facility(pal::red, picto::bowl));
    add("fast food", facility(pal::orange, picto::burger));
    add("bakery", facility(pal::lightBrown, picto::bread));
    add("supermarket", facility(pal::red, picto::cart));
    add("book shop", facility(pal::darkGreen, picto::book));
    add("clothes", facility(pal::purple, picto::shirt));
    add("flowers", facility(pal::pink, picto::flower));
    add("laundry", facility(pal::blue, picto::washer));
    add("cram school", facility(pal::blue, picto::pencil));
    add("hotel", facility(pal::purple, picto::bed));
    add("hot spring", glyphBadge(pal::red, pal::white, "♨", pal::white, 22));
    add("pharmacy", glyphBadge(pal::white, pal::green, "薬", pal::green, 20));
    add("dentist", facility(pal::sky, picto::tooth));
    add("clinic", facility(pal::red, picto::plusCross));
    add("nursery", facility(pal::pink, picto::pram));
    add("care home", facility(pal::orange, picto::wheelchair));
    add("hair salon", facility(pal::purple, picto::scissors));
    add("library", glyphBadge(pal::white, pal::darkGreen, "図", pal::darkGreen, 20));
    add("museum", glyphBadge(pal::white, pal::brown, "博", pal::brown, 20));
    add("city hall", glyphBadge(pal::white, pal::ink, "役", pal::ink, 20));
    add("park", facility(pal::green, picto::parkTree));
    add("swimming pool", facility(pal::blue, picto::swimmer));
    add("gym", facility(pal::darkGreen, picto::ball));
    add("golf", facility(pal::darkGreen, picto::golf));
    add("sports ground", facility(pal::orange, picto::runner));
    add("cinema", facility(pal::ink, picto::film));
    add("karaoke", facility(pal::purple, picto::note));
    add("pub", facility(pal::orange, picto::beer));
    add("cake shop", facility(pal::pink, picto::cake));
    add("photo shop", camera);
    break;
  }
  return s;
}

} // namespace

// Some stamps are also whole icons of sheet A, drawn on white ground there.
bool drawSharedSymbol(std::string_view name, Canvas &c) {
  // Built once on the first call. Lookup is a linear scan with exact name comparison, and the
  // first match draws.
  static const std::vector<std::pair<std::string_view, Draw>> shared{
      {"here", hereMarker},
      {"goal", [](Canvas &c) { flag(c, true); }},
      {"toilet", toilet},
      {"tree", tree},
      {"car", car},
      {"bicycle", bicycle},
      {"person", walker},
      {"konbini", konbini},
      {"gas", gasPump},
      {"bus_stop", busStop},
      {"taxi", taxi},
      {"signal", [](Canvas &c) { signal(c, true); }},
      {"parking", [](Canvas &c) { badge(c, pal::blue, pal::white, "P", pal::white, 26); }},
  };
  // Draws on the caller's canvas as given. An unknown name returns false without touching the
  // canvas.
  for (auto &[n, d] : shared)
    if (n == name) {
      d(c);
      return true;
    }
  return false;
}

// Names every cell in drawing order. The list holds the stamp rows first, padded with "(empty)" up
// to (kRowsB - 1) * kColumns, then the six tool names. Entry i therefore names the cell drawStamps
// fills at index i.
std::vector<std::string> stampNames(int page) {
  std::vector<std::string> names;
  for (const Named &n : stampsFor(page))
    if (int(names.size()) < (kRowsB - 1) * kColumns) names.push_back(n.name);
  // Pads a short page with placeholders. A list that is already full is left unchanged, so the
  // tool names always start at the same index.
  names.resize((kRowsB - 1) * kColumns, "(empty)");
  for (auto t : {"tool: prefectural road-number plate", "tool: national road-number plate",
                 "tool: interchange and junction name", "tool: paint", "tool: load image", "tool: text"})
    names.push_back(t);
  return names;
}

QImage drawStamps(int page) {
  // The whole sheet starts as key. Cells that receive no stamp stay entirely key-coloured.
  Canvas sheet(key, kColumns * kIcon, kRowsB * kIcon);
  QImage img = sheet.image();
  // Each stamp is drawn on its own key-filled 32x32 canvas and then copied into its cell, so no
  // drawing can reach a neighbouring cell. The index maps to column index % kColumns and row index
  // / kColumns; index kColumns + 2 lands in row 1, column 2.
  auto place = [&](int index, const Draw &d) {
    Canvas c(key);
    d(c);
    const QImage icon = c.image();
    for (int y = 0; y < kIcon; ++y)
      for (int x = 0; x < kIcon; ++x)
        img.setPixel((index % kColumns) * kIcon + x, (index / kColumns) * kIcon + y, icon.pixel(x, y));
  };
  const auto stamps = stampsFor(page);
  // Stamps fill the cells from index 0. Any past the stamp rows are not drawn, and a short page
  // leaves its remaining cells as key.
  for (int i = 0; i < int(stamps.size()) && i < (kRowsB - 1) * kColumns; ++i) place(i, stamps[i].draw);
  // The tools start at the first cell of the last row, at column 0 and row kRowsB - 1. They are
  // placed in the same order as the tool names in stampNames.
  const int tools = (kRowsB - 1) * kColumns;
  place(tools + 0, prefecturePlate);
  place(tools + 1, nationalPlate);
  place(tools + 2, interchangeSign);
  place(tools + 3, paintTool);
  place(tools + 4, loadTool);
  place(tools + 5, textTool);
  return img;
}

} // namespace sheetgen
