#pragma once

#include <cmath>

// Nearest whole number, halves to the even neighbour (7.5 gives 8, 6.5 gives 6).
inline int roundHalfEven(double v) { return int(std::nearbyint(v)); }
