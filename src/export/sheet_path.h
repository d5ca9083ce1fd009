// Points and outlines on a sheet, in points from the page's top left corner
// (y grows downwards), as the PDF and the SVG draw them.
#pragma once

#include <vector>

namespace qx {

struct Point {
  double x, y;
};

// One step of an outline: a move to `to`, a line to it, a cubic curve to it
// by way of c1 and c2, a quadratic curve to it by way of c1, or the close of
// the contour back to its start.
struct PathStep {
  enum Kind { move, line, curve, quad, close } kind;
  Point to{}, c1{}, c2{};
};
using Path = std::vector<PathStep>;

}  // namespace qx
