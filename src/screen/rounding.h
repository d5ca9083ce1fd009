// Turning reals into integers the program's way: the nearest integer,
// halves to the even neighbour.
#pragma once

#include <cmath>

#include "platform/screen.h"

namespace qx {

inline long roundHalfEven(double x) { return std::lrint(x); }  // default FE_TONEAREST

// Column where a text of n characters starts when centred on the screen.
inline int centreColumn(int n) { return static_cast<int>(roundHalfEven((kScreenCols - n) / 2.0)); }

}  // namespace qx
