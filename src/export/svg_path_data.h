// Numbers and outlines as the SVG pages write them: each number rounded on
// a grid no finer than the page needs, and written as short as SVG's
// grammar allows, so that a page is small to send and quick to write.
#pragma once

#include <cstdint>
#include <string>

#include "export/sheet_path.h"

namespace qx {

// The grid a page's numbers are rounded to: a value is multiplied by
// `perUnit`, rounded to a whole number, and written as that number over
// 10^decimals. Lengths on the sheet go in hundredths of a point; glyph
// outlines in the font's own units, which are whole already.
struct NumberGrid {
  double perUnit;
  int decimals;
};
inline constexpr NumberGrid kHundredths{100, 2};
inline constexpr NumberGrid kWholeUnits{1, 0};

// `steps` over 10^decimals (decimals 0 to 7) with no trailing zeros and
// no zero before the point: 1250 at two decimals is "12.5", -5 is "-.05",
// 0 is "0". Returns whether it wrote a point.
bool appendFixed(std::string& out, int64_t steps, int decimals);

// A length in points to the hundredth, as appendFixed writes it.
void appendPoints(std::string& out, double points);

// The path as SVG path data on `grid`: the first move absolute, every later
// step relative to the pen, lines along an axis as h or v, a curve whose
// first control point mirrors the last one of the curve before as s or t,
// a command that repeats without its letter, and no blank where a sign or
// a second point parts two numbers. Each point is rounded on the grid
// before the steps between them are taken, so no rounding adds up; a
// mirrored control point lies within one step of the grid of its own. The
// data draws the path about `origin`: each point less origin.
void appendPathData(std::string& out, const Path& path, NumberGrid grid, Point origin = {0, 0});

}  // namespace qx
