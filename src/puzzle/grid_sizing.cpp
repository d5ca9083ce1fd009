#include "puzzle/grid_sizing.h"

#include <algorithm>

namespace qx {

void GridSizing(ProgramState& s) {
  // Each word is followed by one blank.
  const int letterTotal = static_cast<int>(s.storedWords.size()) - s.wordCount;
  int cols = s.longestWordLength;
  int rows = s.secondLongestLength;

  if (s.fillPercent <= 0) {
    // No share of the area can be reached: take the largest grid.
    cols = rows = kLargestGridSide;
  } else {
    const double target = letterTotal / (s.fillPercent / 100.0);
    // Once both sides are past the limit the limit alone decides the size,
    // so the growth can stop there however large the target is.
    while (static_cast<double>(cols) * rows < target &&
           (cols <= kLargestGridSide || rows <= kLargestGridSide)) {
      if (rows < cols)
        ++rows;
      else
        ++cols;
    }
  }
  s.gridCols = static_cast<int16_t>(std::min(cols, kLargestGridSide));
  s.gridRows = static_cast<int16_t>(std::min(rows, kLargestGridSide));

  s.PlacedFlags.redim(s.wordCount);
  s.PlacementStack.redim(s.wordCount);
  s.PuzzleGrid.redim(s.gridCols, s.gridRows);
}

}  // namespace qx
