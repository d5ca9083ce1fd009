// Turning reals into integers the program's way: the nearest integer,
// halves to the even neighbour.
#pragma once

#include <cmath>

namespace qx {

inline long roundHalfEven(double x) { return std::lrint(x); }  // default FE_TONEAREST

}  // namespace qx
