// Centring on the screen, rounded the program's way.
#pragma once

#include "engine/rounding.h"
#include "platform/screen.h"

namespace qx {

// Column where a text of n characters starts when centred on the screen.
inline int centreColumn(int n) { return static_cast<int>(roundHalfEven((kScreenCols - n) / 2.0)); }

}  // namespace qx
