// The landmarks of a guide map: the shops, schools, offices and other
// places people give directions by, seen from the street as the other
// buildings are, and the map symbols that stand for them.
#include "Canvas.h"
#include "Draw.h"
#include "Glyphs.h"

#include <functional>
#include <map>

namespace sheetgen {
namespace {

using C = Canvas;
using Draw = std::function<void(C &)>;

const std::map<std::string_view, Draw> &drawings() {
  static const std::map<std::string_view, Draw> m{};
  return m;
}

} // namespace

bool drawLandmark(std::string_view name, Canvas &c) {
  const auto &m = drawings();
  const auto it = m.find(name);
  if (it == m.end()) return false;
  it->second(c);
  return true;
}

} // namespace sheetgen
