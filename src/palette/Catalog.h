// What sits where on the icon sheets, and how every road-like piece connects.
// Plain C++ so that the sheet generator draws from it, the editor recognises
// and joins pieces by it, and the tests check against it.
#pragma once

#include <array>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace catalog {

constexpr int kIcon = 32;
constexpr int kColumns = 6;
constexpr int kRowsA = 81;
constexpr int kBuiltInRowsA = 66;
constexpr int kSecondSectionRow = 21;
constexpr int kRowsB = 8;
constexpr int kPages = 4;

// Background of the user icon area; no built-in icon may use it.
constexpr std::uint32_t kEmptyIconColour = 0xFF00FE;
// Stamp background on sheet B: transparent when stamped.
constexpr std::uint32_t kKeyColour = 0xFF00FF;

enum class Kind : std::uint8_t {
  None, Street, Lane, Wide, National, Expressway, Ramp,
  JR, Private, Subway, River, Canal, Coast,
  // a street with a pavement on both sides, and one lined with trees: the
  // carriageway is the street's own, so they run on from a plain street
  Sidewalk, Avenue,
  // a gravel path through a park or along a river; it meets only itself
  Path
};

// The colour a page offers as its road colour: what icon 0 shows at (16,16).
constexpr std::uint32_t kStreetAsphalt = 0x9C9CA0;
constexpr std::uint32_t kWideAsphalt = 0x8C8C92;
constexpr std::uint32_t kRailBlack = 0x202020;
constexpr std::array<std::uint32_t, kPages> kPageRoadColour{
    kStreetAsphalt, kWideAsphalt, kRailBlack, kStreetAsphalt};

enum Edge : int { North = 0, East = 1, South = 2, West = 3 };

// How a line crosses an edge at the edge's midpoint: square on, or at 45
// degrees. Slash rises to the right ("/"), Backslash falls to the right ("\").
// A diagonal continues into the neighbour one pixel further along the edge,
// so its seam is compared with that shift. Link is the inner edge of a
// two-cell piece: it meets only the other half of the same piece.
enum class Cut : std::uint8_t { None, Square, Slash, Backslash, Link };

struct Port {
  Kind kind = Kind::None;
  Cut cut = Cut::None;
  // Coasts: 1 when the water lies towards larger x (north/south edges) or
  // larger y (east/west edges) from the crossing point. Links: which
  // two-cell piece, so that a half meets only its own other half.
  std::uint8_t side = 0;
  bool open() const { return cut != Cut::None; }
  bool operator==(const Port &) const = default;
};

enum class Shape : std::uint8_t {
  Art,        // not a connecting piece
  Straight,   // east-west
  Curve,      // east to south
  Tee,        // east, south, west
  Cross,
  DeadEnd,    // comes in from the south, stops in the middle
  Diagonal,   // "/" from the south edge to the east edge
  // Two cells side by side, part 0 west of part 1. A 45-degree line meets a
  // square one only on a cell edge, so a turn or a junction between them
  // needs the cells on both sides of that edge.
  DiagBend,   // from the west of part 0, turns to leave part 1 as "/" northwards
  DiagTee,    // east-west road; a "/" diagonal from the south of part 0 ends on it
  Cross2,     // east-west `kind` meets north-south `other` on the level
  Tee2,       // east-west `kind`, `other` joins from the south
  Merge,      // east-west `kind`, `other` slips in from the south heading east
  Over,       // east-west `kind` bridges over north-south `other`
  LevelCrossing, // east-west railway `kind` crosses north-south road `other`
  CoastLine,  // east-west shore, water south
  CoastBay,   // shore curving east to south, water in the south-east corner
  CoastCape,  // same curve, land in the south-east corner
  CoastDiag,  // "/" shore from south to east, water in the south-east
};

enum Deco : int {
  Plain = 0, Zebra = 1, Station = 2, Toll = 4, Footbridge = 8, Tunnel = 16,
  // things beside a street, drawn in the ground band north of an east-west
  // street and kept off the closed edge
  Signals = 32, StopLine = 64, Bays = 128, Gate = 256, Driveway = 512,
  // a platform beside the line, on the north of an east-west one
  Platform = 1024
};

struct Cell {
  int page = 0;
  int index = 0;
  Shape shape = Shape::Art;
  Kind kind = Kind::None;
  Kind other = Kind::None;
  int rot = 0;          // quarter turns clockwise, applied after mirroring
  bool mirror = false;  // east-west flip
  int deco = Plain;
  int part = 0;         // which half of a two-cell piece; for a drawing, which cell
  std::string_view art; // name of the drawing for Shape::Art
  // A drawing that spans several cells: its size in cells; `part` counts
  // its cells row by row from the top left.
  int spanW = 1, spanH = 1;
  std::array<Port, 4> ports{};
  bool isPiece() const { return shape != Shape::Art; }
};

inline bool twoCell(Shape s) { return s == Shape::DiagBend || s == Shape::DiagTee; }

namespace detail {

inline Cut flipCut(Cut c) {
  return c == Cut::Slash ? Cut::Backslash : c == Cut::Backslash ? Cut::Slash : c;
}

inline std::array<Port, 4> canonicalPorts(Shape s, Kind k, Kind o, int part = 0) {
  std::array<Port, 4> p{};
  const Port sq{k, Cut::Square, 0}, sl{k, Cut::Slash, 0}, link{k, Cut::Link, 0};
  const Port osq{o, Cut::Square, 0};
  switch (s) {
  case Shape::Art: break;
  case Shape::Straight: p[East] = p[West] = sq; break;
  case Shape::Curve: p[East] = p[South] = sq; break;
  case Shape::Tee: p[East] = p[South] = p[West] = sq; break;
  case Shape::Cross: p.fill(sq); break;
  case Shape::DeadEnd: p[South] = sq; break;
  case Shape::Diagonal: p[South] = p[East] = sl; break;
  case Shape::DiagBend:
    if (part == 0) p[West] = sq, p[East] = link;
    else p[West] = link, p[North] = sl;
    break;
  case Shape::DiagTee:
    if (part == 0) p[West] = sq, p[South] = sl, p[East] = link;
    else p[West] = link, p[East] = sq;
    break;
  case Shape::Cross2:
  case Shape::Over:
  case Shape::LevelCrossing: p[East] = p[West] = sq; p[North] = p[South] = osq; break;
  case Shape::Tee2:
  case Shape::Merge: p[East] = p[West] = sq; p[South] = osq; break;
  case Shape::CoastLine: p[East] = p[West] = Port{k, Cut::Square, 1}; break;
  case Shape::CoastBay: p[East] = p[South] = Port{k, Cut::Square, 1}; break;
  case Shape::CoastCape: p[East] = p[South] = Port{k, Cut::Square, 0}; break;
  case Shape::CoastDiag: p[East] = p[South] = Port{k, Cut::Slash, 1}; break;
  }
  return p;
}

} // namespace detail

// Ports after mirroring east-west and turning `rot` quarter turns clockwise.
inline std::array<Port, 4> portsOf(Shape s, Kind k, Kind o, int rot, bool mirror, int part = 0) {
  auto p = detail::canonicalPorts(s, k, o, part);
  if (mirror) {
    std::array<Port, 4> m{};
    for (int e = 0; e < 4; ++e) {
      int to = (e == East) ? West : (e == West) ? East : e;
      m[to] = p[e];
      m[to].cut = detail::flipCut(p[e].cut);
      if ((e == North || e == South) && k == Kind::Coast) m[to].side ^= 1;
    }
    p = m;
  }
  for (int r = 0; r < rot; ++r) {
    std::array<Port, 4> q{};
    for (int e = 0; e < 4; ++e) {
      q[(e + 1) % 4] = p[e];
      q[(e + 1) % 4].cut = detail::flipCut(p[e].cut);
      if ((e == East || e == West) && k == Kind::Coast) q[(e + 1) % 4].side ^= 1;
    }
    p = q;
  }
  for (auto &x : p) {
    if (!x.open()) x = Port{};
    if (x.cut == Cut::Link)
      x.side = std::uint8_t(1 + (s == Shape::DiagTee ? 8 : 0) + rot + (mirror ? 4 : 0));
  }
  return p;
}

// Where part 1 of a two-cell piece lies from part 0, in cells, once turned.
struct Step {
  int dx, dy;
};
inline Step partStep(int rot, bool mirror) {
  Step d{mirror ? -1 : 1, 0};
  for (int r = 0; r < rot; ++r) d = {-d.dy, d.dx};
  return d;
}

// A spare cell of a piece family: a variant piece or a drawing.
struct Extra {
  Shape shape = Shape::Art;
  int rot = 0;
  int deco = Plain;
  std::string_view art = "white";
};

// The layout of all four pages of sheet A.
class Layout {
public:
  static const Layout &get() {
    static const Layout l;
    return l;
  }
  const std::vector<Cell> &cells() const { return cells_; }

private:
  std::vector<Cell> cells_;
  int page_ = 0, next_ = 0;
  std::set<std::pair<int, int>> taken_; // (page, index) already holding something

  void at(int page, int row) { page_ = page; next_ = row * kColumns; }
  // The next free position: cells below a drawing that spans rows are
  // already taken when the sequence reaches them.
  int claim() {
    while (taken_.count({page_, next_})) ++next_;
    return next_++;
  }
  void skip(int n = 1) { next_ += n; }
  void newRow() { if (next_ % kColumns) next_ += kColumns - next_ % kColumns; }
  void piece(Shape s, Kind k, int rot = 0, bool mirror = false, Kind o = Kind::None, int deco = Plain) {
    put(claim(), s, k, rot, mirror, o, deco, 0);
  }
  void put(int index, Shape s, Kind k, int rot, bool mirror, Kind o, int deco, int part) {
    Cell c;
    c.page = page_; c.index = index; c.shape = s; c.kind = k; c.other = o;
    c.rot = rot; c.mirror = mirror; c.deco = deco; c.part = part;
    c.ports = portsOf(s, k, o, rot, mirror, part);
    taken_.insert({page_, index});
    cells_.push_back(c);
  }
  // Both halves of a two-cell piece, sitting in the palette as they sit on
  // the map, the upper or left one at `index`.
  void twoCells(int index, Shape s, Kind k, int rot, bool mirror) {
    const Step d = partStep(rot, mirror);
    const int step = d.dx + d.dy * kColumns;
    const int first = step > 0 ? 0 : 1;
    put(index, s, k, rot, mirror, Kind::None, Plain, first);
    put(index + std::abs(step), s, k, rot, mirror, Kind::None, Plain, 1 - first);
  }
  void art(std::string_view name) {
    Cell c;
    c.page = page_; c.index = claim(); c.art = name;
    taken_.insert({page_, c.index});
    cells_.push_back(c);
  }
  // A drawing over w x h cells, its top left at the next free position; it
  // must fit in the row.
  void big(std::string_view name, int w, int h) {
    const auto fits = [&](int first) {
      if (first % kColumns + w > kColumns) return false;
      for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i)
          if (taken_.count({page_, first + j * kColumns + i})) return false;
      return true;
    };
    const int from = next_;
    int first = claim();
    while (!fits(first)) next_ = first + 1, first = claim();
    // the cells skipped over stay free for what follows
    if (first != from) next_ = from;
    for (int j = 0; j < h; ++j)
      for (int i = 0; i < w; ++i) {
        Cell c;
        c.page = page_; c.index = first + j * kColumns + i; c.art = name;
        c.spanW = w; c.spanH = h; c.part = j * w + i;
        taken_.insert({page_, c.index});
        cells_.push_back(c);
      }
    if (first == from) next_ = first + w;
  }

  // Nine rows. Columns 1-3 of the first three rows hold the corners, tees
  // and crossing as a 3x3 block that tiles into a street grid exactly as it
  // sits in the palette; column 0 the straights, columns 4-5 the dead ends.
  // Then the four diagonals, and the two-cell bends and diagonal junctions:
  // the east-west ones first, then the north-south ones, two rows tall.
  void family(Kind k, Extra e1 = {}, Extra e2 = {}, Extra e3 = {}) {
    const int row = next_ / kColumns;
    block(k, k, e1, e2, e3);
    // A "/" road chains rot 0 and 2, a "\" road rot 1 and 3.
    piece(Shape::Diagonal, k, 0); piece(Shape::Diagonal, k, 2);
    piece(Shape::Diagonal, k, 1); piece(Shape::Diagonal, k, 3);
    const auto at = [&](int r, int col) { return (row + r) * kColumns + col; };
    const int across[8][2] = {{3, 4}, {4, 0}, {4, 2}, {4, 4}, {5, 0}, {5, 2}, {6, 0}, {6, 2}};
    const int down[8][2] = {{5, 4}, {5, 5}, {7, 0}, {7, 1}, {7, 2}, {7, 3}, {7, 4}, {7, 5}};
    int h = 0, v = 0;
    for (Shape s : {Shape::DiagBend, Shape::DiagTee})
      for (int r : {0, 2})
        for (bool m : {false, true}) twoCells(at(across[h][0], across[h][1]), s, k, r, m), ++h;
    for (Shape s : {Shape::DiagBend, Shape::DiagTee})
      for (int r : {1, 3})
        for (bool m : {false, true}) twoCells(at(down[v][0], down[v][1]), s, k, r, m), ++v;
    next_ = at(9, 0);
  }

  // The first three rows of a family: straights, and the corners, tees and
  // crossing as a 3x3 block that tiles as it sits; dead ends at the side.
  // The tees and the crossing may be of a kind `j` that meets `k` without a
  // seam, for a kind that has no junctions of its own.
  void block(Kind k, Kind j, Extra e1 = {}, Extra e2 = {}, Extra e3 = {}) {
    auto extra = [&](const Extra &e) {
      if (e.shape == Shape::Art) art(e.art);
      else piece(e.shape, k, e.rot, false, Kind::None, e.deco);
    };
    piece(Shape::Straight, k, 0);
    piece(Shape::Curve, k, 0); piece(Shape::Tee, j, 0); piece(Shape::Curve, k, 1);
    piece(Shape::DeadEnd, k, 3); piece(Shape::DeadEnd, k, 1);
    piece(Shape::Straight, k, 1);
    piece(Shape::Tee, j, 3); piece(Shape::Cross, j); piece(Shape::Tee, j, 1);
    piece(Shape::DeadEnd, k, 2); piece(Shape::DeadEnd, k, 0);
    extra(e1);
    piece(Shape::Curve, k, 3); piece(Shape::Tee, j, 2); piece(Shape::Curve, k, 2);
    extra(e2); extra(e3);
  }
  // A street piece in all four turns, with something beside it.
  void turns(Shape s, Kind o, int deco, int n = 4) {
    for (int r = 0; r < n; ++r) piece(s, Kind::Street, r, false, o, deco);
  }

  // Every orientation of a two-kind piece.
  void pair(Shape s, Kind k, Kind o, int turns) {
    for (int r = 0; r < turns; ++r) piece(s, k, r, false, o);
  }

  Layout() {
    // ---- page 0: streets, lanes and land
    at(0, 0);
    family(Kind::Street, {Shape::Cross, 0, Zebra}, {Shape::Straight, 0, Zebra},
           {Shape::Straight, 1, Zebra});
    for (int r = 0; r < 4; ++r) piece(Shape::Tee, Kind::Street, r, false, Kind::None, Zebra);
    piece(Shape::Straight, Kind::Street, 0, false, Kind::None, Footbridge);
    piece(Shape::Straight, Kind::Street, 1, false, Kind::None, Footbridge);
    // lanes meeting streets
    pair(Shape::Cross2, Kind::Street, Kind::Lane, 2);
    pair(Shape::Tee2, Kind::Street, Kind::Lane, 4);
    for (auto a : {"ground", "grass", "sand", "flowerbed", "park", "paddy",
                   "gravel", "plaza", "tiles", "forestfloor", "water_plain", "lawn_stripes"})
      art(a);
    // rows 13-20: streets with a pavement, with trees, and what stands on them
    block(Kind::Sidewalk, Kind::Sidewalk, {Shape::Cross, 0, Zebra}, {Shape::Straight, 0, Zebra},
          {Shape::Straight, 1, Zebra});
    block(Kind::Avenue, Kind::Avenue, {Shape::Straight, 0, Footbridge},
          {Shape::Straight, 0, Zebra}, {Shape::Straight, 1, Zebra});
    turns(Shape::Straight, Kind::None, StopLine);
    turns(Shape::Straight, Kind::None, Zebra | Signals, 2);
    turns(Shape::Straight, Kind::None, Bays);
    piece(Shape::Tee, Kind::Sidewalk, 0, false, Kind::None, Zebra);
    piece(Shape::Tee, Kind::Sidewalk, 2, false, Kind::None, Zebra);

    at(0, kSecondSectionRow);
    family(Kind::Lane, {Shape::Cross, 0, Zebra}, {Shape::Straight, 0, Zebra},
           {Shape::Straight, 1, Zebra});
    // paths through a park, and where they meet the streets
    family(Kind::Path, {Shape::Art, 0, Plain, "pergola"}, {Shape::Art, 0, Plain, "picnic_table"},
           {Shape::Art, 0, Plain, "arched_bridge"});
    pair(Shape::Tee2, Kind::Lane, Kind::Street, 4);
    pair(Shape::Cross2, Kind::Street, Kind::Path, 2);
    pair(Shape::Tee2, Kind::Street, Kind::Path, 4);
    pair(Shape::Tee2, Kind::Lane, Kind::Path, 4);
    pair(Shape::Cross2, Kind::Lane, Kind::Path, 2);
    pair(Shape::Over, Kind::Path, Kind::River, 2);
    for (auto a : {"cobbles", "wood_deck", "concrete", "asphalt_plain", "dirt", "orchard_rows",
                   "tea_rows", "stepping_stones", "rubber_surface",
                   "lot", "lot_h", "lot_v", "pavement", "rooftops", "vegetables", "parked_cars",
                   "hedge", "schoolyard"})
      art(a);
    // more along the streets, and steps up in each direction
    turns(Shape::Straight, Kind::None, Driveway);
    art("steps_n"); art("steps_s");
    turns(Shape::Tee2, Kind::Lane, Gate);
    art("steps_e"); art("steps_w");
    // walls and fences along each edge of a cell, along two opposite edges,
    // and round each corner
    for (auto base : {"wall_block", "hedge_edge", "fence_wood", "fence_metal", "guardrail"})
      for (auto side : {"_n", "_e", "_s", "_w", "_ns", "_ew", "_nw", "_ne", "_se", "_sw"}) {
        static std::deque<std::string> names; // the cells keep views of these
        names.push_back(std::string(base) + side);
        art(names.back());
      }
    for (auto a : {"utility_pole", "vending", "bus_shelter", "mailbox_red", "bench", "bollards",
                   "garbage_point", "fire_hydrant", "street_lamp", "mirror", "phone_booth"})
      art(a);
    big("school_track", 3, 2);
    big("fountain_plaza", 2, 2);
    big("tennis_court", 2, 1);
    for (auto a : {"riverside_path_n", "riverside_path_e", "riverside_path_s", "riverside_path_w",
                   "cherry_tree", "ginkgo_tree", "garden_pine", "palm_tree", "shrub", "planter",
                   "stone_lantern", "hokora", "gazebo", "drinking_fountain", "fountain", "swing",
                   "slide", "seesaw", "jungle_gym", "sandpit", "horizontal_bars", "park_toilet",
                   "bicycle_rack", "traffic_cone", "road_works", "manhole", "drain_grate",
                   "stop_sign_post", "speed_sign_post", "school_zone_post", "crossing_sign_post",
                   "direction_post", "map_board", "notice_board", "flag_pole", "clock_post",
                   "statue", "aed_box", "fire_extinguisher", "bicycle_lane_mark", "bench_roofed"})
      art(a);

    // ---- page 1: major roads
    at(1, 0);
    family(Kind::Wide, {Shape::Cross, 0, Zebra}, {Shape::Straight, 0, Zebra},
           {Shape::Straight, 1, Zebra});
    family(Kind::National, {Shape::Cross, 0, Zebra}, {Shape::Straight, 0, Zebra},
           {Shape::Straight, 1, Zebra});
    pair(Shape::Cross2, Kind::Wide, Kind::Street, 2);
    pair(Shape::Tee2, Kind::Wide, Kind::Street, 4);
    pair(Shape::Cross2, Kind::National, Kind::Street, 2);
    pair(Shape::Tee2, Kind::National, Kind::Street, 4);
    pair(Shape::Cross2, Kind::National, Kind::Wide, 2);
    pair(Shape::Tee2, Kind::National, Kind::Wide, 4);
    newRow();

    at(1, kSecondSectionRow);
    family(Kind::Expressway, {Shape::Straight, 0, Tunnel}, {Shape::Straight, 0, Toll},
           {Shape::Straight, 1, Toll});
    family(Kind::Ramp, {Shape::Straight, 0, Tunnel}, {Shape::Straight, 0, Toll},
           {Shape::Straight, 1, Toll});
    // slip roads leaving and joining the expressway, both senses, all turns
    for (int r = 0; r < 4; ++r) piece(Shape::Merge, Kind::Expressway, r, false, Kind::Ramp);
    for (int r = 0; r < 4; ++r) piece(Shape::Merge, Kind::Expressway, r, true, Kind::Ramp);
    pair(Shape::Over, Kind::National, Kind::Street, 2);
    pair(Shape::Over, Kind::Wide, Kind::Street, 2);
    pair(Shape::Over, Kind::Street, Kind::National, 2);
    pair(Shape::Over, Kind::Expressway, Kind::Expressway, 2); // junction: one over the other
    pair(Shape::Over, Kind::Expressway, Kind::Street, 2);
    pair(Shape::Over, Kind::Expressway, Kind::Wide, 2);
    pair(Shape::Over, Kind::Expressway, Kind::National, 2);
    pair(Shape::Over, Kind::Expressway, Kind::Ramp, 2);
    pair(Shape::Over, Kind::Ramp, Kind::Expressway, 2);
    pair(Shape::Over, Kind::Ramp, Kind::Street, 2);
    pair(Shape::Tee2, Kind::Street, Kind::Ramp, 4);
    pair(Shape::Tee2, Kind::Wide, Kind::Ramp, 4);
    pair(Shape::Tee2, Kind::National, Kind::Ramp, 4);
    // slip roads onto the major roads, from a ramp or a street
    for (Kind k : {Kind::Wide, Kind::National})
      for (bool m : {false, true})
        for (int r = 0; r < 4; ++r) piece(Shape::Merge, k, r, m, Kind::Ramp);
    for (Kind k : {Kind::Wide, Kind::National})
      for (int r = 0; r < 4; ++r) piece(Shape::Merge, k, r, false, Kind::Street);
    pair(Shape::Cross2, Kind::Ramp, Kind::Street, 2);
    pair(Shape::Over, Kind::Ramp, Kind::Sidewalk, 2);
    // junctions between the other kinds
    pair(Shape::Tee2, Kind::Wide, Kind::Lane, 4);
    pair(Shape::Tee2, Kind::National, Kind::Lane, 4);
    pair(Shape::Tee2, Kind::Street, Kind::Wide, 4);
    pair(Shape::Tee2, Kind::Street, Kind::National, 4);
    pair(Shape::Tee2, Kind::Wide, Kind::National, 4);
    pair(Shape::Cross2, Kind::Wide, Kind::Lane, 2);
    pair(Shape::Cross2, Kind::National, Kind::Lane, 2);
    pair(Shape::Cross2, Kind::Wide, Kind::Sidewalk, 2);
    pair(Shape::Cross2, Kind::National, Kind::Sidewalk, 2);
    pair(Shape::Cross2, Kind::Ramp, Kind::Wide, 2);
    pair(Shape::Cross2, Kind::Ramp, Kind::National, 2);
    // one over the other, every pair of kinds not yet above
    const Kind overs[][2] = {
        {Kind::National, Kind::Wide}, {Kind::Wide, Kind::National}, {Kind::Street, Kind::Wide},
        {Kind::Lane, Kind::Wide}, {Kind::Wide, Kind::Lane}, {Kind::National, Kind::Lane},
        {Kind::Expressway, Kind::Lane}, {Kind::Ramp, Kind::Wide}, {Kind::Ramp, Kind::National},
        {Kind::Ramp, Kind::Ramp}, {Kind::Wide, Kind::Expressway}, {Kind::Street, Kind::Expressway},
        {Kind::National, Kind::Expressway}, {Kind::Lane, Kind::Expressway}, {Kind::Ramp, Kind::Lane},
        {Kind::Lane, Kind::Street}, {Kind::Street, Kind::Lane}, {Kind::Wide, Kind::Wide},
        {Kind::National, Kind::National}};
    for (auto [a, b] : overs) pair(Shape::Over, a, b, 2);
    // crossings, signals, tunnels and footbridges on the major roads
    for (Kind k : {Kind::Wide, Kind::National}) {
      for (int r = 0; r < 4; ++r) piece(Shape::Tee, k, r, false, Kind::None, Zebra);
      for (int r = 0; r < 2; ++r) piece(Shape::Straight, k, r, false, Kind::None, Zebra | Signals);
      piece(Shape::Straight, k, 0, false, Kind::None, Tunnel);
      piece(Shape::Straight, k, 1, false, Kind::None, Tunnel);
      piece(Shape::Straight, k, 0, false, Kind::None, Footbridge);
      piece(Shape::Straight, k, 1, false, Kind::None, Footbridge);
    }
    piece(Shape::Straight, Kind::Expressway, 1, false, Kind::None, Tunnel);
    piece(Shape::Straight, Kind::Ramp, 1, false, Kind::None, Tunnel);
    piece(Shape::Straight, Kind::Expressway, 0, false, Kind::None, Footbridge);
    piece(Shape::Straight, Kind::Expressway, 1, false, Kind::None, Footbridge);

    // ---- page 2: railways and water
    at(2, 0);
    family(Kind::JR, {Shape::Art, 0, Plain, "subway_entrance"}, {Shape::Straight, 0, Station},
           {Shape::Straight, 1, Station});
    family(Kind::Private, {Shape::Art, 0, Plain, "subway_entrance2"}, {Shape::Straight, 0, Station},
           {Shape::Straight, 1, Station});
    // level crossings of every railway with every road that may cross one
    for (Kind rail : {Kind::JR, Kind::Private})
      for (Kind road : {Kind::Street, Kind::Lane, Kind::Wide, Kind::National})
        pair(Shape::LevelCrossing, rail, road, 2);
    pair(Shape::Cross2, Kind::JR, Kind::Private, 2); // a diamond crossing

    at(2, kSecondSectionRow);
    family(Kind::Subway, {Shape::Art, 0, Plain, "subway_sign"}, {Shape::Straight, 0, Station},
           {Shape::Straight, 1, Station});
    family(Kind::River, {Shape::Straight, 0, Footbridge}, {Shape::Straight, 1, Footbridge},
           {Shape::Straight, 1, Tunnel});
    family(Kind::Canal, {Shape::Straight, 0, Footbridge}, {Shape::Straight, 1, Footbridge},
           {Shape::Straight, 1, Tunnel});
    pair(Shape::Over, Kind::JR, Kind::Street, 2);
    pair(Shape::Over, Kind::Street, Kind::JR, 2);
    pair(Shape::Over, Kind::JR, Kind::Private, 2);
    pair(Shape::Over, Kind::Private, Kind::Street, 2);
    pair(Shape::Over, Kind::Wide, Kind::JR, 2);
    pair(Shape::Over, Kind::National, Kind::JR, 2);
    pair(Shape::Over, Kind::Street, Kind::River, 2);
    pair(Shape::Over, Kind::Lane, Kind::River, 2);
    pair(Shape::Over, Kind::Wide, Kind::River, 2);
    pair(Shape::Over, Kind::National, Kind::River, 2);
    pair(Shape::Over, Kind::JR, Kind::River, 2);
    pair(Shape::Over, Kind::Private, Kind::River, 2);
    pair(Shape::Over, Kind::Street, Kind::Canal, 2);
    pair(Shape::Over, Kind::Expressway, Kind::River, 2);
    pair(Shape::Cross2, Kind::River, Kind::Canal, 2);
    // Sea and shore: the corner pieces laid out as they fit together.
    // Left: a lake's rim round open water; right: a small island. Each piece
    // is there once; the diagonal shores fill the corners left over.
    piece(Shape::CoastBay, Kind::Coast, 0); piece(Shape::CoastLine, Kind::Coast, 0);
    piece(Shape::CoastBay, Kind::Coast, 1); piece(Shape::CoastCape, Kind::Coast, 0);
    piece(Shape::CoastCape, Kind::Coast, 1); piece(Shape::CoastDiag, Kind::Coast, 0);
    piece(Shape::CoastLine, Kind::Coast, 3); art("sea"); piece(Shape::CoastLine, Kind::Coast, 1);
    piece(Shape::CoastCape, Kind::Coast, 3); piece(Shape::CoastCape, Kind::Coast, 2);
    piece(Shape::CoastDiag, Kind::Coast, 1);
    piece(Shape::CoastBay, Kind::Coast, 3); piece(Shape::CoastLine, Kind::Coast, 2);
    piece(Shape::CoastBay, Kind::Coast, 2); piece(Shape::CoastDiag, Kind::Coast, 2);
    piece(Shape::CoastDiag, Kind::Coast, 3); art("lock_gate");
    for (auto a : {"sea_waves", "pond", "pond_small", "marsh", "pier", "beach",
                   "harbour", "waterfall", "dam", "ferry", "well", "rowing_boats"})
      art(a);
    // bridges of every road and railway over every kind of water
    const Kind waterOvers[][2] = {
        {Kind::Ramp, Kind::River}, {Kind::Lane, Kind::Canal},
        {Kind::Wide, Kind::Canal}, {Kind::National, Kind::Canal}, {Kind::Expressway, Kind::Canal},
        {Kind::Ramp, Kind::Canal}, {Kind::JR, Kind::Canal}, {Kind::Private, Kind::Canal}};
    for (auto [a, b] : waterOvers) pair(Shape::Over, a, b, 2);
    // side platforms on each side of each line
    for (Kind rail : {Kind::JR, Kind::Private, Kind::Subway})
      for (int r = 0; r < 4; ++r) piece(Shape::Straight, rail, r, false, Kind::None, Platform);
    pair(Shape::Tee2, Kind::River, Kind::Canal, 4);
    // railways over roads and roads over railways not yet above
    const Kind railOvers[][2] = {
        {Kind::Expressway, Kind::JR}, {Kind::JR, Kind::Wide}, {Kind::Private, Kind::JR},
        {Kind::Lane, Kind::JR}, {Kind::Private, Kind::Wide}, {Kind::JR, Kind::National},
        {Kind::Ramp, Kind::JR}, {Kind::Street, Kind::Private}};
    for (auto [a, b] : railOvers) pair(Shape::Over, a, b, 2);

    // ---- page 3: map symbols and landmarks
    at(3, 0);
    piece(Shape::Straight, Kind::Street); // gives the page its road colour
    for (auto a : {"post", "post_main", "school", "school_high", "university", "kindergarten",
                   "shrine", "temple", "church", "hospital", "clinic", "police_box",
                   "police", "fire", "cityhall", "ward_office", "library", "museum",
                   "onsen", "factory", "power", "lighthouse", "castle", "monument",
                   "paddy_sym", "field", "orchard", "tea", "forest_broad", "forest_conifer",
                   "bamboo", "grassland", "cemetery", "elder_home", "court", "tax_office",
                   "weather", "radio_tower", "chimney", "windmill", "fishing_port", "historic",
                   "triangulation", "benchmark", "gnss_station", "mulberry", "wasteland",
                   "airport_sym", "crater", "disaster_monument", "tall_tower", "oil_well",
                   "palm_grove", "mine", "bamboo_grass", "heliport", "spot_height"})
      art(a);
    // the buildings of a neighbourhood, seen from the street
    for (auto a : {"house_red", "house_blue", "house_green", "house_brown", "house_grey",
                   "house_orange", "house_long_red", "house_long_blue", "house_long_grey",
                   "house_long_brown", "house_2f_green", "house_2f_red",
                   "shop_red", "shop_blue", "shop_rice", "shop_books", "bakery", "flower_shop",
                   "ramen", "sushi", "izakaya", "barber", "salon", "dentist",
                   "vet", "nursery", "community_centre", "gymnasium", "pool_building", "shrine_top",
                   "temple_hall", "pagoda", "koban", "post_office", "bank_building", "city_hall",
                   "hospital_building", "station_building", "bus_terminal", "car_park_building",
                   "apartment_block", "school_clock", "factory_sawtooth", "office_tower",
                   "hotel_tower"})
      art(a);
    // blocks of flats of two to eight floors, office buildings, schools
    for (auto a : {"flats_2f_cream", "flats_3f_cream", "flats_4f_cream", "flats_5f_cream",
                   "flats_6f_cream", "flats_8f_cream", "flats_2f_white", "flats_3f_white",
                   "flats_4f_white", "flats_5f_white", "flats_6f_white", "flats_8f_white",
                   "flats_10f_cream", "flats_10f_white",
                   "office_low_blue", "office_mid_grey", "office_tall_green", "office_tall_blue",
                   "office_mid_brown", "office_tall_black", "elementary_school",
                   "junior_high_school", "high_school"})
      art(a);

    at(3, kSecondSectionRow);
    for (auto a : {"konbini", "konbini2", "gas", "parking", "bank", "bus_stop",
                   "taxi", "signal"})
      art(a);
    // landmarks that a street runs through
    piece(Shape::Straight, Kind::Street, 0, false, Kind::None, Footbridge);
    piece(Shape::Straight, Kind::Street, 0, false, Kind::None, Tunnel);
    piece(Shape::Straight, Kind::Street, 1, false, Kind::None, Tunnel);
    for (auto a : {"tree",
                   "trees", "pine", "mountain", "house", "house2", "apartment",
                   "tower", "here", "goal", "toilet", "supermarket", "restaurant",
                   "cafe", "hotel", "pharmacy", "park_sym", "playground", "pool",
                   "stadium", "shop", "office", "mansion", "warehouse", "dept_store",
                   "information", "atm", "coinlot", "bicycle", "car", "person"})
      art(a);
    newRow();
    // places that read better over several cells
    big("school_grounds", 2, 2); big("park_playground", 2, 2); big("sports_ground_big", 2, 2);
    big("office_towers_big", 1, 2); big("tv_tower_big", 1, 2); big("high_rise_flats_big", 1, 2);
    big("hotel_big", 1, 2);
    big("hospital_big", 2, 1); big("supermarket_big", 2, 1);
    big("petrol_station_big", 2, 1); big("car_dealer_big", 2, 1);
    big("university_big", 2, 1); big("city_office_big", 2, 1);
    big("factory_big", 2, 1); big("warehouse_big", 2, 1);
    big("temple_big", 2, 1); big("shrine_big", 2, 1);
    big("cemetery_big", 2, 1); big("golf_range_big", 2, 1);
    big("bus_terminal_big", 2, 1); big("station_big", 2, 1);
    big("mall_big", 2, 1);
    // shops, as their fronts and signs tell them apart
    for (auto a : {"konbini_green", "konbini_red", "drugstore", "drugstore2", "family_restaurant",
                   "fast_food", "soba", "udon", "noodle_ramen2", "tempura", "takoyaki", "curry_shop",
                   "yakiniku", "pizza", "gyudon", "cafe_front", "bar", "bento_shop",
                   "electronics", "clothes", "shoes", "glasses_shop", "watch_shop", "mobile_shop",
                   "fishmonger", "butcher", "greengrocer", "liquor", "cake_shop", "sweets_shop",
                   "tofu_shop", "rice_shop", "tea_shop", "toy_shop", "doll_shop", "stationery",
                   "book_shop2", "florist2", "garden_shop", "pet_shop", "bike_shop", "hardware",
                   "home_centre", "hundred_yen", "dry_cleaner", "coin_laundry", "sento", "barber2",
                   "real_estate", "cram_school", "photo_studio", "karaoke", "travel_agent",
                   "atm_corner", "car_repair", "car_wash", "clinic_front", "dentist2",
                   "opticians_clinic", "pharmacy_front"})
      art(a);
    // public buildings
    for (auto a : {"city_office", "branch_office", "police_station", "fire_station",
                   "post_office2", "library_building", "museum_building", "community_hall2",
                   "nursing_home", "health_centre", "tax_office_building", "court_building",
                   "labour_office", "clinic_building", "bank_branch", "kindergarten_building",
                   "childrens_centre", "cinema", "prefectural_office", "ward_office_building",
                   "town_office", "cultural_hall", "funeral_hall", "wedding_hall", "ryokan",
                   "farm_coop", "credit_union"})
      art(a);
    for (auto a : {"bicycle_parking", "taxi_rank", "torii_red", "torii_stone", "church_building",
                   "bell_tower", "temple_gate", "cemetery_small", "jizo", "golf_net"})
      art(a);
    // detached houses in six colours and four shapes
    for (auto shape : {"hip_house_", "garage_house_", "flat_house_", "lean_to_house_"})
      for (auto colour : {"red", "blue", "green", "brown", "grey", "orange"}) {
        static std::deque<std::string> names; // the cells keep views of these
        names.push_back(std::string(shape) + colour);
        art(names.back());
      }
    // round signs for the facilities, and square boards
    for (auto a : {"sign_cafe", "sign_noodles", "sign_fast_food", "sign_family_restaurant",
                   "sign_bakery", "sign_books", "sign_supermarket", "sign_clothes", "sign_flowers",
                   "sign_laundry", "sign_cram_school", "sign_hotel", "sign_car_dealer",
                   "sign_bicycle_parking", "sign_bus_terminal", "sign_petrol", "sign_pool",
                   "sign_golf", "sign_sports_ground", "sign_gym", "sign_post", "sign_bank",
                   "sign_drugstore", "sign_dentist", "sign_clinic", "sign_nursery",
                   "sign_nursing_home", "sign_photo", "sign_karaoke", "sign_cinema",
                   "sign_dry_cleaner", "sign_electronics", "sign_hair_salon", "sign_real_estate",
                   "sign_housing", "sign_bathhouse", "sign_pet_shop", "sign_community_hall",
                   "sign_park", "sign_station", "sign_airport", "sign_mobile_shop",
                   "sign_wedding_hall", "sign_watch_shop", "sign_opticians", "sign_pub",
                   "sign_cake_shop", "sign_fishmonger", "sign_court", "sign_sightseeing",
                   "sign_person", "board_parking_bikes", "board_taxi", "board_bus",
                   "board_wheelchair", "board_first_aid", "board_information"})
      art(a);
  }
};

// A name for what sits in a cell, for the legend beside the contact sheet.
inline std::string_view kindName(Kind k) {
  switch (k) {
  case Kind::None: return "";
  case Kind::Street: return "street";
  case Kind::Lane: return "lane";
  case Kind::Wide: return "wide road";
  case Kind::National: return "national road";
  case Kind::Expressway: return "expressway";
  case Kind::Ramp: return "slip road";
  case Kind::JR: return "JR line";
  case Kind::Private: return "private railway";
  case Kind::Subway: return "subway";
  case Kind::River: return "river";
  case Kind::Canal: return "canal";
  case Kind::Coast: return "shore";
  case Kind::Sidewalk: return "street with pavements";
  case Kind::Avenue: return "avenue";
  case Kind::Path: return "park path";
  }
  return "";
}

inline std::string describe(const Cell &c) {
  std::string s;
  if (!c.isPiece()) {
    s = std::string(c.art);
    if (c.spanW * c.spanH > 1)
      s += " [" + std::to_string(c.spanW) + "x" + std::to_string(c.spanH) + " landmark, cell " +
           std::to_string(c.part + 1) + " of " + std::to_string(c.spanW * c.spanH) + "]";
    return s;
  }
  static const char *shapes[] = {"", "straight", "curve", "tee", "crossing", "dead end",
                                 "diagonal", "diagonal bend", "diagonal junction", "crossing",
                                 "junction", "slip road", "bridge", "level crossing", "shore",
                                 "bay", "cape", "diagonal shore"};
  s = std::string(kindName(c.kind));
  if (c.other != Kind::None) s += (c.shape == Shape::Over ? " over " : " x ") + std::string(kindName(c.other));
  s += std::string(" ") + shapes[int(c.shape)];
  std::string open;
  for (int e = 0; e < 4; ++e)
    if (c.ports[e].open()) open += "NESW"[e];
  s += " " + open;
  static const std::pair<int, const char *> decos[] = {
      {Zebra, "zebra"}, {Station, "station"}, {Toll, "toll gate"}, {Footbridge, "footbridge"},
      {Tunnel, "tunnel"}, {Signals, "signals"}, {StopLine, "stop line"}, {Bays, "parking bays"},
      {Gate, "car park gate"}, {Driveway, "driveway"}, {Platform, "side platform"}};
  for (auto [bit, name] : decos)
    if (c.deco & bit) s += std::string(", ") + name;
  if (twoCell(c.shape)) s += " [2-cell piece, half " + std::to_string(c.part + 1) + " of 2]";
  return s;
}

} // namespace catalog
