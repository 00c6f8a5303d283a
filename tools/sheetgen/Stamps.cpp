// Sheet B: stamps that are laid over a map cell, and the tool row.
// Stamps are drawn on the key colour without antialiasing: the editor treats
// every key-coloured pixel as transparent, so no edge pixel may be a blend of
// the drawing and the key, and every enclosed area is filled.
#include "Canvas.h"
#include "Draw.h"
#include "Glyphs.h"

#include <QTransform>
#include <cmath>
#include <functional>

namespace sheetgen {
namespace {

constexpr QRgb key = 0xFF000000 | kKeyColour;

std::vector<QPointF> turned(std::vector<QPointF> pts, double degrees) {
  QTransform t;
  t.translate(16, 16).rotate(degrees).translate(-16, -16);
  for (auto &p : pts) p = t.map(p);
  return pts;
}

void arrow(Canvas &c, int eighths) {
  const std::vector<QPointF> up{{16, 3}, {27, 15}, {20, 15}, {20, 29}, {12, 29}, {12, 15}, {5, 15}};
  c.polyOutlined(turned(up, 45.0 * eighths), pal::red, pal::darkRed);
}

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

void stopSign(Canvas &c) {
  c.polyOutlined({{1, 3}, {31, 3}, {16, 29}}, pal::red, pal::white);
  c.poly({{0, 2}, {32, 2}, {32, 3}, {0, 3}}, pal::darkRed);
  c.text("止", 6, 3, 20, 16, pal::white, 13, true);
}

void pin(Canvas &c, QRgb fill, QRgb dark) {
  c.disc(16, 12, 10, dark);
  c.disc(16, 12, 9, fill);
  c.poly({{8.5, 17}, {23.5, 17}, {16, 31}}, dark);
  c.poly({{10, 17}, {22, 17}, {16, 29}}, fill);
  c.disc(16, 12, 4, pal::white);
}

void hereMarker(Canvas &c) {
  c.disc(16, 16, 15, pal::white);
  c.disc(16, 16, 13, pal::red);
  c.disc(16, 16, 9, pal::white);
  c.disc(16, 16, 6, pal::red);
}

void star(Canvas &c, QRgb fill, QRgb outline) {
  std::vector<QPointF> pts;
  for (int i = 0; i < 10; ++i) {
    const double a = -M_PI / 2 + i * M_PI / 5, r = i % 2 ? 6.2 : 15;
    pts.push_back({16 + r * std::cos(a), 17 + r * std::sin(a)});
  }
  c.polyOutlined(pts, fill, outline);
}

void flag(Canvas &c, bool chequered) {
  c.rect(5, 2, 2, 29, pal::ink);
  c.rect(3, 29, 7, 2, pal::ink);
  c.box(7, 3, 22, 15, pal::red, pal::ink);
  if (chequered)
    for (int y = 4; y < 17; ++y)
      for (int x = 8; x < 28; ++x)
        c.px(x, y, ((x - 8) / 4 + (y - 4) / 4) % 2 ? pal::ink : pal::white);
}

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
  c.disc(16, 16, 13.6, pal::white);
  c.rect(5, 8, 22, 3, pal::red);
  c.rect(4, 7, 2, 2, pal::red);
  c.rect(26, 7, 2, 2, pal::red);
  c.rect(8, 13, 16, 2, pal::red);
  c.rect(10, 11, 3, 15, pal::red);
  c.rect(19, 11, 3, 15, pal::red);
}

void busStop(Canvas &c) {
  c.rect(15, 18, 2, 11, pal::darkGrey);
  c.rect(10, 29, 12, 2, pal::darkGrey);
  c.disc(16, 10, 9.5, pal::ink);
  c.disc(16, 10, 8.2, pal::yellow);
  drawGlyphs(c, "BUS", 10, 8, pal::ink);
}

void taxi(Canvas &c) {
  c.box(11, 3, 10, 5, pal::orange, pal::ink);
  c.poly({{7, 8}, {25, 8}, {28, 14}, {4, 14}}, pal::ink);
  c.poly({{8, 9}, {24, 9}, {26, 13}, {6, 13}}, pal::window);
  c.box(2, 13, 28, 11, pal::yellow, pal::ink);
  drawGlyphs(c, "TAXI", 9, 16, pal::ink);
  c.disc(9, 24, 3.6, pal::ink);
  c.disc(23, 24, 3.6, pal::ink);
}

void hospital(Canvas &c) {
  c.disc(16, 16, 15, pal::white);
  c.ring(16, 16, 15, 1.5, pal::red);
  c.rect(13, 6, 6, 20, pal::red);
  c.rect(6, 13, 20, 6, pal::red);
}

void police(Canvas &c) {
  c.disc(16, 16, 15, pal::white);
  c.ring(16, 16, 15, 1.5, pal::ink);
  for (int i = 0; i < 16; ++i) {
    c.rect(8 + i - 1, 8 + i - 1, 3, 3, pal::blue);
    c.rect(23 - i - 1, 8 + i - 1, 3, 3, pal::blue);
  }
}

void konbini(Canvas &c) {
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

void gasPump(Canvas &c) {
  c.box(6, 4, 14, 26, pal::red, pal::ink);
  c.box(9, 7, 8, 7, pal::white, pal::ink);
  c.rect(4, 29, 18, 2, pal::ink);
  c.rect(20, 10, 4, 2, pal::ink);
  c.rect(23, 10, 2, 14, pal::ink);
  c.rect(25, 22, 3, 5, pal::ink);
}

void toilet(Canvas &c) {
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

void tree(Canvas &c) {
  c.rect(14, 20, 4, 10, pal::brown);
  c.rect(10, 29, 12, 2, pal::brown);
  c.disc(16, 12, 11, pal::darkGreen);
  c.disc(16, 12, 10, pal::leaf);
  c.disc(12.5, 9, 3, pal::grass);
}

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
  c.disc(8, 21, 6.5, pal::ink);
  c.disc(8, 21, 4.5, pal::white);
  c.disc(24, 21, 6.5, pal::ink);
  c.disc(24, 21, 4.5, pal::white);
  // the frame's triangles are filled so the map does not show through them
  c.poly({{13, 12}, {22, 12}, {16, 21}}, pal::white);
  c.poly({{22, 12}, {24, 21}, {16, 21}}, pal::white);
  c.poly({{8, 21}, {13, 12}, {16, 21}}, pal::white);
  c.line(8, 21, 13, 12, pal::red, 2);
  c.line(13, 12, 22, 12, pal::red, 2);
  c.line(22, 12, 24, 21, pal::red, 2);
  c.line(13, 12, 16, 21, pal::red, 2);
  c.line(16, 21, 22, 12, pal::red, 2);
  c.rect(10, 9, 5, 2, pal::ink);
  c.rect(20, 8, 5, 2, pal::ink);
}

void walker(Canvas &c) {
  c.disc(17, 5, 3.5, pal::ink);
  c.line(16, 10, 13, 20, pal::ink, 3);
  c.line(15, 11, 22, 16, pal::ink, 2);
  c.line(15, 11, 9, 16, pal::ink, 2);
  c.line(13, 19, 19, 29, pal::ink, 3);
  c.line(13, 19, 8, 29, pal::ink, 3);
}

void numbered(Canvas &c, const char *n, QRgb fill) {
  c.disc(16, 16, 14, pal::ink);
  c.disc(16, 16, 12.5, fill);
  drawGlyphs(c, n, 0, 0, pal::white, 3, true);
}

void warning(Canvas &c) {
  c.polyOutlined({{16, 1}, {31, 29}, {1, 29}}, pal::yellow, pal::ink);
  c.rect(15, 10, 3, 11, pal::ink);
  c.rect(15, 23, 3, 3, pal::ink);
}

void noEntry(Canvas &c) {
  c.disc(16, 16, 15, pal::red);
  c.rect(5, 13, 22, 6, pal::white);
}

void oneWay(Canvas &c) {
  c.box(1, 8, 30, 16, pal::blue, pal::white);
  c.poly({{5, 14}, {20, 14}, {20, 10}, {28, 16}, {20, 22}, {20, 18}, {5, 18}}, pal::white);
}

void speedLimit(Canvas &c, const char *n) {
  c.disc(16, 16, 15, pal::red);
  c.disc(16, 16, 12, pal::white);
  drawGlyphs(c, n, 0, 0, pal::blue, 2, true);
}

void trainFront(Canvas &c) {
  c.box(6, 3, 20, 23, pal::green, pal::ink);
  c.box(8, 6, 16, 8, pal::window, pal::ink);
  c.rect(8, 17, 16, 2, pal::white);
  c.rect(9, 21, 3, 2, pal::yellow);
  c.rect(20, 21, 3, 2, pal::yellow);
  c.line(10, 26, 6, 30, pal::ink, 2);
  c.line(21, 26, 25, 30, pal::ink, 2);
}

void boat(Canvas &c) {
  c.poly({{2, 19}, {30, 19}, {25, 27}, {7, 27}}, pal::white);
  c.polyOutlined({{2, 19}, {30, 19}, {25, 27}, {7, 27}}, pal::white, pal::ink);
  c.rect(6, 23, 21, 2, pal::red);
  c.box(9, 12, 13, 7, pal::white, pal::ink);
  for (int x = 11; x < 20; x += 3) c.rect(x, 14, 2, 2, pal::window);
  c.box(16, 5, 4, 7, pal::red, pal::ink);
}

void camera(Canvas &c) {
  c.box(3, 9, 26, 17, pal::darkGrey, pal::ink);
  c.box(7, 6, 8, 4, pal::darkGrey, pal::ink);
  c.disc(16, 17.5, 6.5, pal::ink);
  c.disc(16, 17.5, 5, pal::sky);
  c.disc(14.5, 16, 1.5, pal::white);
  c.rect(23, 11, 3, 2, pal::yellow);
}

// ---- the tool row
void prefecturePlate(Canvas &c) {
  const std::vector<QPointF> hex{{0, 16}, {7, 3}, {25, 3}, {32, 16}, {25, 29}, {7, 29}};
  c.poly(hex, pal::darkBlue);
  const std::vector<QPointF> rim{{1.6, 16}, {7.9, 4.4}, {24.1, 4.4}, {30.4, 16}, {24.1, 27.6}, {7.9, 27.6}};
  c.poly(rim, pal::white);
  const std::vector<QPointF> face{{4.2, 16}, {9.3, 6.8}, {22.7, 6.8}, {27.8, 16}, {22.7, 25.2}, {9.3, 25.2}};
  c.poly(face, pal::blue);
}

void nationalPlate(Canvas &c) {
  auto shield = [](double inset) {
    std::vector<QPointF> pts{{2 + inset, 2 + inset}, {30 - inset, 2 + inset}};
    for (int i = 0; i <= 10; ++i) {
      const double t = i / 10.0;
      pts.push_back({30 - inset - 14 * t * t + inset * t, 13 + 17 * t - inset * (1 - t) * 0.2});
    }
    for (int i = 10; i >= 0; --i) {
      const double t = i / 10.0;
      pts.push_back({2 + inset + 14 * t * t - inset * t, 13 + 17 * t - inset * (1 - t) * 0.2});
    }
    pts[pts.size() / 2].ry() -= inset;
    return pts;
  };
  c.poly(shield(0), pal::darkBlue);
  c.poly(shield(1.5), pal::white);
  c.poly(shield(3.2), pal::blue);
  // the shield's crown band carries 国道 on the real sign; kept plain here
  c.rect(5, 5, 22, 1, pal::white);
}

void interchangeSign(Canvas &c) {
  c.rect(0, 7, 32, 18, pal::darkGreen);
  c.rect(1, 8, 30, 16, pal::white);
  c.rect(2, 9, 28, 14, pal::green);
  drawGlyphs(c, "IC・JCT", 4, 13, pal::white);
}

void button(Canvas &c) {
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
  c.line(18, 12, 25, 3, pal::brown, 2);
  c.rect(16, 10, 4, 3, pal::darkGrey);
  c.rect(24, 2, 4, 3, pal::red);
  c.rect(23, 28, 6, 2, pal::red);
}

void loadTool(Canvas &c) {
  button(c);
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

std::vector<Draw> stampsFor(int page) {
  std::vector<Draw> s;
  for (int e = 0; e < 8; ++e) s.push_back([e](Canvas &c) { arrow(c, e); });
  s.push_back([](Canvas &c) { signal(c, false); });
  s.push_back([](Canvas &c) { signal(c, true); });
  s.push_back(pedestrianSignal);
  s.push_back(stopSign);
  s.push_back([](Canvas &c) { pin(c, pal::red, pal::darkRed); });
  s.push_back(hereMarker);
  s.push_back([](Canvas &c) { star(c, pal::red, pal::darkRed); });
  s.push_back([](Canvas &c) { star(c, pal::yellow, pal::ink); });
  s.push_back([](Canvas &c) { flag(c, false); });
  s.push_back([](Canvas &c) { flag(c, true); });
  s.push_back([](Canvas &c) { badge(c, pal::blue, pal::white, "P", pal::white, 26); });
  s.push_back(busStop);
  s.push_back(taxi);
  s.push_back([](Canvas &c) { badge(c, pal::white, pal::red, "〒", pal::red, 24, true); });
  s.push_back(torii);
  s.push_back([](Canvas &c) { badge(c, pal::white, pal::ink, "文", pal::ink, 22, true); });
  s.push_back(hospital);
  s.push_back(police);
  s.push_back(konbini);
  s.push_back(gasPump);
  s.push_back([](Canvas &c) { badge(c, pal::white, pal::darkGreen, "¥", pal::darkGreen, 24, true); });
  s.push_back(toilet);
  s.push_back(tree);
  s.push_back(car);
  s.push_back(bicycle);
  s.push_back(walker);
  s.push_back([](Canvas &c) { numbered(c, "1", pal::blue); });
  s.push_back([](Canvas &c) { numbered(c, "2", pal::blue); });
  // the last row of stamps suits the page's theme
  switch (page) {
  case 0:
    s.push_back([](Canvas &c) { numbered(c, "3", pal::blue); });
    s.push_back([](Canvas &c) { numbered(c, "A", pal::red); });
    s.push_back([](Canvas &c) { numbered(c, "B", pal::green); });
    s.push_back([](Canvas &c) { badge(c, pal::white, pal::green, "入", pal::green, 22, true); });
    s.push_back([](Canvas &c) { badge(c, pal::white, pal::red, "出", pal::red, 22, true); });
    s.push_back(warning);
    break;
  case 1:
    s.push_back([](Canvas &c) { badge(c, pal::green, pal::white, "", pal::white, 10); drawGlyphs(c, "SA", 0, 0, pal::white, 2, true); });
    s.push_back([](Canvas &c) { badge(c, pal::green, pal::white, "", pal::white, 10); drawGlyphs(c, "PA", 0, 0, pal::white, 2, true); });
    s.push_back(noEntry);
    s.push_back(oneWay);
    s.push_back([](Canvas &c) { speedLimit(c, "40"); });
    s.push_back([](Canvas &c) { speedLimit(c, "60"); });
    break;
  case 2:
    s.push_back([](Canvas &c) { badge(c, pal::white, pal::ink, "駅", pal::ink, 20, true); });
    s.push_back(trainFront);
    s.push_back(boat);
    s.push_back([](Canvas &c) { badge(c, pal::white, pal::darkBlue, "港", pal::darkBlue, 20, true); });
    s.push_back([](Canvas &c) { badge(c, pal::white, pal::subway, "M", pal::subway, 22, true); });
    s.push_back(warning);
    break;
  default:
    s.push_back([](Canvas &c) { badge(c, pal::orange, pal::white, "食", pal::white, 20, true); });
    s.push_back([](Canvas &c) { badge(c, pal::purple, pal::white, "H", pal::white, 22, true); });
    s.push_back([](Canvas &c) { badge(c, pal::red, pal::white, "♨", pal::white, 22, true); });
    s.push_back([](Canvas &c) { badge(c, pal::white, pal::green, "薬", pal::green, 20, true); });
    s.push_back(camera);
    s.push_back([](Canvas &c) { numbered(c, "3", pal::blue); });
    break;
  }
  return s;
}

} // namespace

// Some stamps are also whole icons of sheet A, drawn on white ground there.
bool drawSharedSymbol(std::string_view name, Canvas &c) {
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
  for (auto &[n, d] : shared)
    if (n == name) {
      d(c);
      return true;
    }
  return false;
}

std::vector<std::string> stampNames(int page) {
  std::vector<std::string> names;
  const auto stamps = stampsFor(page);
  for (int i = 0; i < int(stamps.size()) && i < (kRowsB - 1) * kColumns; ++i)
    names.push_back("stamp " + std::to_string(i));
  names.resize((kRowsB - 1) * kColumns, "(empty)");
  for (auto t : {"tool: prefectural road-number plate", "tool: national road-number plate",
                 "tool: interchange and junction name", "tool: paint", "tool: load image", "tool: text"})
    names.push_back(t);
  return names;
}

QImage drawStamps(int page) {
  Canvas sheet(key, kColumns * kIcon, kRowsB * kIcon);
  QImage img = sheet.image();
  auto place = [&](int index, const Draw &d) {
    Canvas c(key);
    d(c);
    const QImage icon = c.image();
    for (int y = 0; y < kIcon; ++y)
      for (int x = 0; x < kIcon; ++x)
        img.setPixel((index % kColumns) * kIcon + x, (index / kColumns) * kIcon + y, icon.pixel(x, y));
  };
  const auto stamps = stampsFor(page);
  for (int i = 0; i < int(stamps.size()) && i < (kRowsB - 1) * kColumns; ++i) place(i, stamps[i]);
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
