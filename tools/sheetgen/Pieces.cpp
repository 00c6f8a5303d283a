// Connecting pieces (roads, railways, rivers, shores) drawn from a distance
// field: every piece is a set of centre lines, and each pixel takes its colour
// from its distance to the nearest line through the kind's cross-section.
// Because the cross-section depends only on that distance, two pieces of one
// kind that meet at an edge agree there pixel for pixel. All drawing is done
// in the piece's canonical orientation and turned into place at the end.
#include "Draw.h"

#include <cmath>
#include <algorithm>
#include <optional>

namespace sheetgen {
namespace {

struct Pt {
  double x, y;
};

struct Stroke {
  Kind kind;
  int layer = 0;
  int group = 0;        // strokes of one road share a group
  bool bridge = false;  // parapets beside it
  double waterSign = 1; // coasts: which side of the line is water
  double blend = 0;     // fillet radius where it meets the rest of its group
  std::vector<Pt> pts;
  std::vector<double> phase; // repeating pattern position at each point
};

struct Hit {
  double d = 1e9;  // distance to the line
  double sd = 0;   // signed: positive on the right of travel
  double phase = 0;
  double along = 0; // where along the stroke, 0..1, of the nearest point
  bool diagonal = false; // the nearest stretch runs at 45 degrees
};

Hit nearest(const Stroke &s, Pt p) {
  Hit best;
  double total = 0;
  std::vector<double> len;
  for (size_t i = 0; i + 1 < s.pts.size(); ++i) {
    len.push_back(std::hypot(s.pts[i + 1].x - s.pts[i].x, s.pts[i + 1].y - s.pts[i].y));
    total += len.back();
  }
  double run = 0;
  for (size_t i = 0; i + 1 < s.pts.size(); ++i) {
    const Pt a = s.pts[i], b = s.pts[i + 1];
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double l2 = dx * dx + dy * dy;
    double t = l2 > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / l2 : 0;
    t = std::clamp(t, 0.0, 1.0);
    const double qx = a.x + t * dx, qy = a.y + t * dy;
    const double d = std::hypot(p.x - qx, p.y - qy);
    if (d < best.d - 1e-9) {
      best.d = d;
      const double cross = dx * (p.y - qy) - dy * (p.x - qx);
      best.sd = (cross >= 0 ? d : -d) * s.waterSign;
      best.phase = s.phase[i] + t * (s.phase[i + 1] - s.phase[i]);
      best.along = total > 0 ? (run + t * len[i]) / total : 0;
      best.diagonal = std::abs(std::abs(dx) - std::abs(dy)) < 1e-6;
    }
    run += len[i];
  }
  return best;
}

// What a pixel of a cross-section is: road surface beats the markings at its
// edge, which beat the outline, so where two roads meet the surfaces merge
// and the outlines stop at the mouth of the side road.
enum Cls { Surface = 0, Marking = 1, Outline = 2, Nothing = 3 };

struct Paint {
  int cls = Nothing;
  QRgb colour = 0;
  QRgb plain = 0; // the surface without centre markings, for junctions
};

Paint surf(QRgb c, QRgb plain) { return {Surface, c, plain}; }
Paint surf(QRgb c) { return {Surface, c, c}; }

double frac(double v) { return v - std::floor(v); }

// Half the width a kind covers, outline included.
double extent(Kind k) {
  switch (k) {
  case Kind::Street: return 8;
  case Kind::Lane: return 5;
  case Kind::Wide:
  case Kind::National:
  case Kind::Expressway: return 10; // wider and a diagonal would reach the cell's corner
  case Kind::Ramp: return 6;
  case Kind::JR:
  case Kind::Private: return 3;
  case Kind::Subway: return 2;
  case Kind::River: return 8;
  case Kind::Canal: return 7;
  case Kind::Coast: return 100;
  case Kind::Sidewalk: return 13;
  case Kind::Avenue: return 15; // the crowns reach beyond the pavement
  case Kind::Path: return 4;
  case Kind::None: return 0;
  }
  return 0;
}

// Half the width of the part between the edge markings: a side road's own
// centre line stops where it reaches this part of the road it joins.
double carriageway(Kind k) {
  switch (k) {
  case Kind::Street:
  case Kind::Sidewalk:
  case Kind::Avenue: return 5;
  case Kind::Lane: return 4;
  case Kind::Wide:
  case Kind::National:
  case Kind::Expressway: return 7;
  case Kind::Ramp: return 5;
  case Kind::JR: return 2;
  case Kind::Private: return 1;
  case Kind::Subway: return 2;
  case Kind::River: return 7;
  case Kind::Canal: return 5;
  case Kind::Path: return 3;
  case Kind::Coast:
  case Kind::None: return 0;
  }
  return 0;
}

Paint profile(Kind k, const Hit &h) {
  const double d = h.d;
  switch (k) {
  case Kind::Street:
    if (d < 5) return surf(pal::streetAsphalt);
    if (d < 6) return {Marking, pal::white, pal::white};
    if (d < 7) return surf(pal::streetAsphalt);
    if (d < 8) return {Outline, pal::roadOutline, 0};
    break;
  case Kind::Lane:
    if (d < 4) return surf(pal::laneAsphalt);
    if (d < 5) return {Outline, pal::laneOutline, 0};
    break;
  case Kind::Wide:
  case Kind::National:
  case Kind::Expressway: {
    const QRgb fill = k == Kind::Wide ? pal::wideAsphalt
                    : k == Kind::National ? pal::national : pal::expressway;
    const QRgb line = k == Kind::National ? pal::white : pal::white;
    if (d < 1) {
      if (k == Kind::Expressway) return surf(pal::expresswayMedian, fill);
      if (k == Kind::National) return surf(line, fill);
      // broken centre line: gaps fall where pieces meet and at the middle
      const double f = frac(h.phase * 2);
      return surf(f > 0.25 && f < 0.75 ? line : fill, fill);
    }
    if (d < 7) return surf(fill);
    if (d < 8) return {Marking, pal::white, pal::white};
    if (d < 9) return surf(fill);
    if (d < 10)
      return {Outline, k == Kind::Wide ? pal::roadOutline
                       : k == Kind::National ? pal::nationalOutline : pal::expresswayOutline, 0};
    break;
  }
  case Kind::Ramp:
    if (d < 5) return surf(pal::ramp);
    if (d < 6) return {Outline, pal::expresswayOutline, 0};
    break;
  case Kind::JR: {
    if (d < 2) {
      const double f = frac(h.phase);
      return surf(f < 0.25 || f >= 0.75 ? pal::railBlack : pal::white, pal::railBlack);
    }
    if (d < 3) return {Outline, pal::railBlack, 0};
    break;
  }
  case Kind::Private: {
    if (d < 1) return surf(pal::railBlack);
    if (d < 3) {
      // cross ties twice a period, two pixels wide whatever the curvature;
      // on a 45-degree line once a period, halfway between cell edges, so
      // that no tie is cut by an edge the line crosses
      const double f = h.diagonal ? frac(h.phase) : frac(h.phase * 2);
      if (std::abs(f - 0.5) < 0.07) return {Marking, pal::railBlack, pal::railBlack};
    }
    break;
  }
  case Kind::Subway:
    if (d < 2) {
      // as the ties above: on a 45-degree line the gaps keep clear of edges
      const double f = h.diagonal ? frac(h.phase + 0.5) : frac(h.phase * 2);
      if (f > (h.diagonal ? 0.08 : 0.15) && f < (h.diagonal ? 0.92 : 0.85)) return surf(pal::subway);
      return {Marking, pal::white, pal::white};
    }
    break;
  case Kind::River:
    if (d < 7) return surf(pal::water);
    if (d < 8) return {Outline, pal::waterLine, 0};
    break;
  case Kind::Canal:
    if (d < 5) return surf(pal::canalWater);
    if (d < 6) return {Marking, pal::stone, pal::stone};
    if (d < 7) return {Outline, pal::stoneDark, 0};
    break;
  case Kind::Coast: {
    const double s = h.sd;
    if (s >= 1) return surf(pal::water);
    if (s >= -1) return {Outline, pal::waterLine, 0};
    if (s >= -3) return {Outline, pal::beach, 0};
    break;
  }
  case Kind::Sidewalk:
  case Kind::Avenue: {
    if (d < 8) return profile(Kind::Street, h);
    const QRgb slab = 0xFFE1DCD2, joint = 0xFFD2CDC3, rim = 0xFFB4AFA5;
    if (k == Kind::Avenue && d < 15) {
      // a tree every half cell, halfway between cell edges, so an avenue
      // meets a pavement-lined street at a cell edge without a seam
      const double along = frac(h.phase) * 16 - 8, r = std::hypot(along, d - 11);
      if (r < 4) {
        const bool light = std::hypot(along + 1.5, d - 9.5) < 1.3;
        const QRgb c = r >= 3 ? pal::darkGreen : light ? pal::grass : pal::leaf;
        return {Marking, c, c};
      }
    }
    if (d < 12) {
      // two tones of slab four pixels long; a pattern that is the same on
      // both sides of every cell edge, so neighbours meet without a seam
      const double v = frac(h.phase * 2), u = std::min(v, 1 - v) * 8;
      const QRgb c = u < 2 ? joint : slab;
      return {Marking, c, c};
    }
    if (d < 13) return {Outline, rim, 0};
    break;
  }
  case Kind::Path:
    if (d < 3) return surf(pal::path);
    if (d < 4) return {Outline, pal::sandDark, 0};
    break;
  case Kind::None: break;
  }
  return {};
}

// ---- building centre lines
struct Builder {
  std::vector<Stroke> strokes;
  int group = 0;

  Stroke &add(Kind k, std::vector<Pt> pts, std::vector<double> ph, int layer = 0) {
    Stroke s;
    s.kind = k; s.layer = layer; s.group = group;
    s.pts = std::move(pts); s.phase = std::move(ph);
    strokes.push_back(std::move(s));
    return strokes.back();
  }
  void nextRoad() { ++group; }

  // Pattern phase runs one period per 16 pixels on square lines and per
  // 16 units of x-y (or x+y) on diagonals: in both cases a whole number at
  // every edge midpoint, so neighbours agree.
  void horizontal(Kind k, int layer = 0) { add(k, {{-16, 16}, {48, 16}}, {-1, 3}, layer); }
  void vertical(Kind k, int layer = 0) { add(k, {{16, -16}, {16, 48}}, {-1, 3}, layer); }
  void southStem(Kind k, int layer = 0) { add(k, {{16, 16}, {16, 48}}, {1, 3}, layer); }
  void slash(Kind k) { add(k, {{-8, 56}, {56, -8}}, {-4, 4}); }
  void arcES(Kind k) {
    std::vector<Pt> pts{{48, 16}};
    std::vector<double> ph{3};
    const int n = 48;
    for (int i = 0; i <= n; ++i) {
      const double a = -M_PI / 2 - (M_PI / 2) * i / n;
      pts.push_back({32 + 16 * std::cos(a), 32 + 16 * std::sin(a)});
      ph.push_back(2 + 2.0 * i / n);
    }
    pts.push_back({16, 48});
    ph.push_back(5);
    add(k, pts, ph);
  }
  // A cubic from p0 to p3, leaving along d0 and arriving along d3.
  void bezier(Kind k, Pt p0, Pt d0, Pt p3, Pt d3, double reach0, double reach3, double ph0,
              int layer = 0) {
    const Pt p1{p0.x + d0.x * reach0, p0.y + d0.y * reach0};
    const Pt p2{p3.x - d3.x * reach3, p3.y - d3.y * reach3};
    std::vector<Pt> pts;
    const int n = 48;
    double len = 0;
    for (int i = 0; i <= n; ++i) {
      const double t = double(i) / n, u = 1 - t;
      pts.push_back({u * u * u * p0.x + 3 * u * u * t * p1.x + 3 * u * t * t * p2.x + t * t * t * p3.x,
                     u * u * u * p0.y + 3 * u * u * t * p1.y + 3 * u * t * t * p2.y + t * t * t * p3.y});
      if (i) len += std::hypot(pts[i].x - pts[i - 1].x, pts[i].y - pts[i - 1].y);
    }
    const double periods = std::max(1.0, std::round(len / 13));
    std::vector<double> ph;
    double run = 0;
    for (int i = 0; i <= n; ++i) {
      if (i) run += std::hypot(pts[i].x - pts[i - 1].x, pts[i].y - pts[i - 1].y);
      ph.push_back(ph0 + periods * run / len);
    }
    add(k, pts, ph, layer);
  }
};

constexpr double kR = 0.70710678118654752;

// A port on the outside of a drawing that may span two cells: which edge,
// and along north and south edges which cell.
struct EdgePort {
  int edge;
  int cell;
  Port port;
};

std::vector<EdgePort> edgePorts(const Cell &c) {
  std::vector<EdgePort> out;
  const int parts = twoCell(c.shape) ? 2 : 1;
  for (int part = 0; part < parts; ++part) {
    const auto ports = detail::canonicalPorts(c.shape, c.kind, c.other, part);
    for (int e = 0; e < 4; ++e)
      if (ports[e].open() && ports[e].cut != Cut::Link) out.push_back({e, part, ports[e]});
  }
  return out;
}

Stroke portLineAt(const Port &p, int edge, int layer);

// The line a port's neighbour draws, for the two pixels next to the edge.
Stroke portLine(const EdgePort &ep, int layer) {
  Stroke s = portLineAt(ep.port, ep.edge, layer);
  for (auto &q : s.pts) q.x += kIcon * ep.cell;
  return s;
}

Stroke portLineAt(const Port &p, int edge, int layer) {
  Stroke s;
  s.kind = p.kind; s.layer = layer;
  const bool square = p.cut == Cut::Square;
  if (edge == East || edge == West) {
    const double x = edge == East ? 32 : 0;
    if (square) { s.pts = {{-16, 16}, {48, 16}}; s.phase = {-1, 3}; }
    else if (p.cut == Cut::Slash) { s.pts = {{x - 40, 56}, {x + 40, -24}}; s.phase = {(x - 96) / 16, (x + 64) / 16}; }
    else { s.pts = {{x - 40, -24}, {x + 40, 56}}; s.phase = {(x - 64) / 16, (x + 96) / 16}; }
    if (p.kind == Kind::Coast && ((p.side == 1) != (s.pts[1].x > s.pts[0].x))) s.waterSign = -1;
  } else {
    const double y = edge == South ? 32 : 0;
    if (square) { s.pts = {{16, -16}, {16, 48}}; s.phase = {-1, 3}; }
    else if (p.cut == Cut::Slash) { s.pts = {{-24, y + 40}, {56, y - 40}}; s.phase = {(-24 - y - 40) / 16, (56 - y + 40) / 16}; }
    else { s.pts = {{-24, y - 40}, {56, y + 40}}; s.phase = {(y - 64) / 16, (y + 96) / 16}; }
    // right of travel: for a downward line that is west, i.e. smaller x
    if (p.kind == Kind::Coast) {
      const bool down = s.pts[1].y > s.pts[0].y;
      const bool waterRightIsLargerX = !down; // travelling up, the right is east
      if ((p.side == 1) != waterRightIsLargerX) s.waterSign = -1;
    }
  }
  return s;
}

void buildShape(const Cell &c, Builder &b) {
  const Kind k = c.kind, o = c.other;
  switch (c.shape) {
  case Shape::Art: break;
  case Shape::Straight: b.horizontal(k); break;
  case Shape::Curve: b.arcES(k); break;
  case Shape::Tee: b.horizontal(k); b.southStem(k); break;
  case Shape::Cross: b.horizontal(k); b.nextRoad(); b.vertical(k); break;
  case Shape::DeadEnd: b.southStem(k); break;
  case Shape::Diagonal: b.slash(k); break;
  case Shape::DiagBend: {
    // Straight until the turn, a wide arc about the corner at (32,16) where
    // the two centre lines cross, then on along x + y = 48 past the north
    // edge of part 1. The arc's pattern phase is stretched to the whole
    // number of periods that keeps it nearest the straight's spacing.
    const double r = 32, t = r * std::tan(M_PI / 8), a = 32 - t;
    const Pt end{a + r * kR, -16 + r * kR};
    const double arc = r * M_PI / 4;
    const double ps = a / 16, pe0 = ((end.x - 32) - end.y) / 16;
    const double pe = pe0 + std::round(ps + arc / 13 - pe0);
    std::vector<Pt> pts{{-16, 16}};
    std::vector<double> ph{-1};
    const int n = 32;
    for (int i = 0; i <= n; ++i) {
      const double ang = M_PI / 2 - (M_PI / 4) * i / n;
      pts.push_back({a + r * std::cos(ang), -16 + r * std::sin(ang)});
      ph.push_back(ps + (pe - ps) * i / n);
    }
    pts.push_back({end.x + 40, end.y - 40});
    ph.push_back(pe + 80 / 16.0);
    b.add(k, pts, ph);
    break;
  }
  case Shape::DiagTee: {
    // The diagonal stops short of the far side of the road, so that the
    // fillets round off the mouth without bulging the road beyond it.
    b.add(k, {{-16, 16}, {80, 16}}, {-1, 5});
    if (k == Kind::Private) {
      // a line this thin would join within the first cell, leaving the
      // second a plain straight: as a turnout does, it curves in over both
      b.add(k, {{-8, 56}, {20, 28}}, {-4, -0.5});
      b.bezier(k, {20, 28}, {kR, -kR}, {46, 16}, {1, 0}, 10, 10, -0.5);
      break;
    }
    const double f = extent(k) * 0.75;
    b.add(k, {{-8, 56}, {32 - f, 16 + f}}, {-4, (16 - 2 * f) / 16}).blend = f;
    break;
  }
  case Shape::Cross2: b.horizontal(k); b.nextRoad(); b.vertical(o); break;
  case Shape::Tee2: b.horizontal(k); b.nextRoad(); b.southStem(o); break;
  case Shape::Merge:
    b.horizontal(k);
    b.nextRoad();
    b.add(o, {{16, 48}, {16, 32}}, {3, 2});
    b.bezier(o, {16, 32}, {0, -1}, {27, 20}, {1, 0}, 7, 7, 2);
    break;
  case Shape::Over:
  case Shape::LevelCrossing:
    b.vertical(o, 0);
    b.nextRoad();
    b.horizontal(k, 1);
    b.strokes.back().bridge = c.shape == Shape::Over;
    break;
  case Shape::CoastLine: b.horizontal(k); break;
  case Shape::CoastBay: b.arcES(k); b.strokes.back().waterSign = -1; break;
  case Shape::CoastCape: b.arcES(k); break;
  case Shape::CoastDiag: b.slash(k); break;
  }
}

// Parapets of a bridge: a gap, then a dark rail, flaring out at the ends.
std::optional<QRgb> parapet(const Stroke &s, Pt p) {
  const double e = extent(s.kind);
  const double d = std::abs(p.y - 16);
  if (p.x < 3 || p.x > 29) return std::nullopt;
  const bool flare = p.x < 6 || p.x > 26;
  const double rail = flare ? e + 2 : e + 1;
  if (d >= e && d < rail) return pal::white;
  if (d >= rail && d < rail + 1) return pal::bridgeRail;
  return std::nullopt;
}

void decorate(const Cell &c, QImage &img) {
  auto set = [&](int x, int y, QRgb v) { img.setPixel(x, y, v); };
  if (c.deco & Zebra) {
    // bars along the traffic, across the carriageway, clear of the edge
    // bands; at a junction just beyond the mouth of the crossing road
    const int cw = int(carriageway(c.kind));
    auto bars = [&](int x0, int x1, bool vertical) {
      for (int a = x0; a < x1; ++a)
        for (int t = 16 - cw; t < 16 + cw; ++t)
          if (((t - 15) % 3 + 3) % 3 < 2) vertical ? set(t, a, pal::white) : set(a, t, pal::white);
    };
    const int x0 = std::min(17 + int(extent(c.kind)), 26);
    if (c.shape == Shape::Straight) bars(11, 21, false);
    else {
      bars(x0, x0 + 4, false); bars(32 - x0 - 4, 32 - x0, false);
      if (c.shape == Shape::Cross) bars(32 - x0 - 4, 32 - x0, true);
      bars(x0, x0 + 4, true);
    }
  }
  if (c.deco & Station) {
    const bool jr = c.kind == Kind::JR;
    for (int x = 5; x < 27; ++x)
      for (int y = 11; y < 21; ++y) {
        const bool rim = x < 6 || x > 25 || y < 12 || y > 19;
        const bool rim2 = jr && (x < 7 || x > 24 || y < 13 || y > 18);
        set(x, y, rim ? pal::railBlack : rim2 ? pal::railBlack
                   : c.kind == Kind::Subway ? pal::subwayLight : pal::white);
      }
    for (int x = 14; x < 18; ++x)
      for (int y = 14; y < 18; ++y) set(x, y, pal::red);
  }
  if (c.deco & Toll) {
    for (int x = 14; x < 18; ++x)
      for (int y = 6; y < 26; ++y) set(x, y, (x == 14 || x == 17) ? pal::tollRoof : pal::white);
    for (int y = 8; y < 26; y += 4)
      for (int x = 15; x < 17; ++x) { set(x, y, pal::tollBooth); set(x, y + 1, pal::tollBooth); }
  }
  if (c.deco & Footbridge) {
    // deck across the street with steps down at both ends
    for (int y = 2; y < 30; ++y)
      for (int x = 12; x < 20; ++x)
        set(x, y, (x == 12 || x == 19 || y == 2 || y == 29) ? pal::darkBlue : 0xFF78A0C8);
    for (int y : {4, 6, 8, 23, 25, 27})
      for (int x = 13; x < 19; ++x) set(x, y, pal::darkBlue);
  }
  if (c.deco & Tunnel) {
    // the hillside covers the street between two portals
    for (int y = 1; y < 31; ++y)
      for (int x = 7; x < 25; ++x) set(x, y, ((x * 7 + y * 3) % 11 == 0) ? pal::darkGreen : pal::grassDark);
    for (int y = 4; y < 28; ++y)
      for (int x : {6, 7, 8, 23, 24, 25})
        set(x, y, (x == 6 || x == 25 || y == 4 || y == 27) ? pal::ink : pal::lightGrey);
    for (int y = 7; y < 25; ++y) set(7, y, pal::ink), set(24, y, pal::ink);
  }
  auto fill = [&](int x, int y, int w, int h, QRgb v) {
    for (int j = y; j < y + h; ++j)
      for (int i = x; i < x + w; ++i) set(i, j, v);
  };
  auto boxed = [&](int x, int y, int w, int h, QRgb v, QRgb line) {
    fill(x, y, w, h, line);
    fill(x + 1, y + 1, w - 2, h - 2, v);
  };
  if (c.deco & Signals) {
    // a walker's signal at each end of the crossing, red over green
    for (auto [x, y] : {std::pair{6, 1}, {22, 24}}) {
      fill(x, y, 4, 7, pal::ink);
      fill(x + 1, y + 1, 2, 2, pal::red);
      fill(x + 1, y + 4, 2, 2, pal::green);
    }
  }
  if (c.deco & StopLine) {
    fill(26, 11, 2, 10, pal::white);
    // the inverted red triangle of the stop sign, on the verge by the line
    const int from[6] = {22, 22, 23, 23, 24, 25}, width[6] = {7, 7, 5, 5, 3, 1};
    for (int j = 0; j < 6; ++j) fill(from[j], 1 + j, width[j], 1, pal::red);
    fill(23, 2, 5, 1, pal::white);
  }
  if (c.deco & Bays) {
    // parallel parking bays along the kerb, a car in two of them
    fill(1, 1, 30, 7, pal::laneAsphalt);
    fill(1, 1, 30, 1, pal::white);
    for (int x : {10, 11, 20, 21}) fill(x, 1, 1, 7, pal::white);
    boxed(2, 3, 7, 4, pal::red, pal::ink);
    fill(4, 4, 2, 2, pal::window);
    boxed(23, 3, 7, 4, pal::blue, pal::ink);
    fill(26, 4, 2, 2, pal::window);
  }
  if (c.deco & Driveway) {
    // the kerb lowered and a concrete apron up to the gate
    fill(11, 1, 10, 8, 0xFFDCDCDC);
    fill(10, 1, 1, 8, pal::grey);
    fill(21, 1, 1, 8, pal::grey);
    for (int x = 12; x < 20; x += 3) fill(x, 3, 2, 1, pal::grey);
  }
  if (c.deco & Gate) {
    // a car park's barrier across the lane, the ticket booth beside it and
    // a P sign on the other side
    fill(21, 25, 2, 3, pal::ink);
    for (int x = 12; x < 21; ++x) fill(x, 26, 1, 1, (x / 2) % 2 ? pal::red : pal::white);
    boxed(23, 23, 6, 7, pal::white, pal::ink);
    fill(24, 24, 4, 2, pal::window);
    boxed(3, 23, 7, 7, pal::blue, pal::white);
    const char *p = "110101110100100";
    for (int j = 0; j < 5; ++j)
      for (int i = 0; i < 3; ++i)
        if (p[j * 3 + i] == '1') set(5 + i, 24 + j, pal::white);
  }
  if (c.deco & Platform) {
    // a side platform: paving with its edge line towards the track, a
    // shelter and the station's mark, clear of the cell's ends
    const int bottom = 16 - int(extent(c.kind)) - 2;
    fill(1, 3, 30, bottom - 3, pal::lightGrey);
    fill(1, bottom - 1, 30, 1, pal::yellow);
    fill(1, 3, 30, 1, pal::railBlack);
    fill(1, bottom, 30, 1, pal::railBlack);
    boxed(5, 4, 10, 4, pal::darkGrey, pal::railBlack);
    boxed(20, 4, 6, 5, pal::white, pal::railBlack);
    fill(22, 5, 2, 3, pal::red);
  }
  if (c.shape == Shape::LevelCrossing) {
    // warning posts, yellow and black, at each corner of the crossing
    const double e = extent(c.other);
    const int l = 16 - int(e) + 1, r = 16 + int(e) - 2;
    for (int x : {l, r})
      for (int y : {10, 21}) {
        set(x, y, pal::yellow); set(x + 1, y, pal::railBlack);
        set(x, y + 1, pal::railBlack); set(x + 1, y + 1, pal::yellow);
      }
  }
}

// Polynomial smooth minimum: equal to min(a, b) unless the two are within
// k of each other, where it dips by up to k/4 and so rounds the corner.
double smin(double a, double b, double k) {
  if (k <= 0) return std::min(a, b);
  const double h = std::max(k - std::abs(a - b), 0.0) / k;
  return std::min(a, b) - h * h * k / 4;
}

// The outermost row or column of each edge is exactly what the neighbour
// across it expects: ground where nothing crosses, the port's own line where
// something does. Square ports go before diagonal ones, so at a shared corner
// the diagonal, which continues into the corner, wins.
void sealEdges(const std::vector<EdgePort> &ports, const Builder &b, QImage &img) {
  int top = 0;
  for (auto &s : b.strokes) top = std::max(top, s.layer);
  const int w = img.width();
  auto pixelOf = [&](const EdgePort &p, int i) {
    switch (p.edge) {
    case North: return std::pair{p.cell * kIcon + i, 0};
    case East: return std::pair{w - 1, i};
    case South: return std::pair{p.cell * kIcon + i, kIcon - 1};
    default: return std::pair{0, i};
    }
  };
  for (int pass = 0; pass < 2; ++pass)
    for (const EdgePort &p : ports) {
      if ((p.port.cut == Cut::Square) != (pass == 0)) continue;
      int layer = 0;
      for (auto &s : b.strokes)
        if (s.kind == p.port.kind) { layer = s.layer; break; }
      const Stroke line = portLine(p, layer);
      for (int i = 0; i < kIcon; ++i) {
        auto [x, y] = pixelOf(p, i);
        const Hit h = nearest(line, {x + 0.5, y + 0.5});
        const Paint pt = profile(line.kind, h);
        if (pt.cls != Nothing) img.setPixel(x, y, pt.colour);
        // a lower layer may show beside a bridge; only clear true ground
        else if (layer == top) img.setPixel(x, y, pal::white);
      }
    }
}

// The whole drawing of a piece in its canonical orientation: one cell, or
// both cells of a two-cell piece side by side.
QImage drawCanonical(const Cell &c) {
  Builder b;
  buildShape(c, b);
  const auto ports = edgePorts(c);
  const int w = twoCell(c.shape) ? 2 * kIcon : kIcon;

  QImage img(w, kIcon, QImage::Format_RGB32);
  img.fill(pal::white);
  int layers = 1;
  for (auto &s : b.strokes) layers = std::max(layers, s.layer + 1);

  for (int layer = 0; layer < layers; ++layer) {
    std::vector<std::pair<EdgePort, Stroke>> edges;
    for (const EdgePort &ep : ports) {
      // which layer carries this port: the one with a stroke of its kind
      int pl = 0;
      for (auto &s : b.strokes)
        if (s.kind == ep.port.kind) { pl = s.layer; break; }
      if (pl == layer) edges.emplace_back(ep, portLine(ep, layer));
    }
    for (int y = 0; y < kIcon; ++y)
      for (int x = 0; x < w; ++x) {
        const Pt p{x + 0.5, y + 0.5};
        // next to an edge, the port's own line decides, as it does next door
        bool done = false;
        for (auto &[ep, line] : edges) {
          const bool inCell = x / kIcon == ep.cell || ep.edge == East || ep.edge == West;
          const int e = ep.edge;
          const bool near = (e == East && x >= w - 2) || (e == West && x <= 1) ||
                            (e == South && y >= 30 && inCell) || (e == North && y <= 1 && inCell);
          if (!near) continue;
          const Hit h = nearest(line, p);
          if (line.kind != Kind::Coast && h.d > extent(line.kind) + 1.5) continue;
          const Paint pt = profile(line.kind, h);
          img.setPixel(x, y, pt.cls == Nothing ? pal::white : pt.colour);
          done = true;
          break;
        }
        if (done) continue;
        // within one road the nearest line decides, its corners rounded
        // where a stroke asks for it; between roads the better class of
        // pixel wins
        std::vector<std::pair<Hit, const Stroke *>> roads;
        std::vector<double> fillet;
        for (auto &s : b.strokes) {
          if (s.layer != layer) continue;
          const Hit h = nearest(s, p);
          auto it = std::find_if(roads.begin(), roads.end(),
                                 [&](auto &r) { return r.second->group == s.group; });
          if (it == roads.end()) {
            roads.emplace_back(h, &s);
            fillet.push_back(h.d);
            continue;
          }
          double &f = fillet[it - roads.begin()];
          if (s.blend > 0 && it->first.d < carriageway(s.kind)) continue;
          f = smin(f, h.d, s.blend);
          if (h.d < it->first.d) *it = {h, &s};
        }
        Paint best;
        double bestD = 1e9;
        int surfaces = 0;
        for (size_t i = 0; i < roads.size(); ++i) {
          Hit h = roads[i].first;
          const Stroke *s = roads[i].second;
          h.d = fillet[i];
          Paint pt = profile(s->kind, h);
          if (pt.cls == Surface) ++surfaces;
          if (s->bridge && pt.cls == Nothing)
            if (auto r = parapet(*s, p)) pt = {Outline, *r, 0};
          // of two roads' markings the nearer one's shows, so a tree
          // beside one road does not stand on the other's edge line
          if (pt.cls < best.cls || (pt.cls == best.cls && pt.cls == Marking && h.d < bestD))
            best = pt, bestD = h.d;
        }
        if (best.cls == Nothing) continue;
        img.setPixel(x, y, surfaces >= 2 ? best.plain : best.colour);
      }
  }
  decorate(c, img);
  sealEdges(ports, b, img);
  return img;
}

} // namespace

QImage drawPiece(const Cell &c) {
  const QImage whole = orient(drawCanonical(c), c.rot, c.mirror);
  if (!twoCell(c.shape)) return whole;
  // the half of the turned drawing that part 0 or 1 became
  const Step d = partStep(c.rot, c.mirror);
  const int step = c.part == 0 ? -1 : 1; // from the other half to this one
  const int cx = (d.dx * step > 0) ? 1 : 0, cy = (d.dy * step > 0) ? 1 : 0;
  return whole.copy(cx * kIcon, cy * kIcon, kIcon, kIcon);
}

QImage orient(const QImage &src, int rot, bool mirror) {
  QImage img = mirror ? src.mirrored(true, false) : src;
  for (int r = 0; r < rot; ++r) {
    QImage t(img.height(), img.width(), img.format());
    for (int y = 0; y < img.height(); ++y)
      for (int x = 0; x < img.width(); ++x) t.setPixel(img.height() - 1 - y, x, img.pixel(x, y));
    img = t;
  }
  return img;
}

} // namespace sheetgen
