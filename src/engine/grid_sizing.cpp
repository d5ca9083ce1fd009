#include "engine/grid_sizing.h"

#include <algorithm>

namespace qx::engine {

WordMeasures measureWords(const std::vector<Word>& words) {
  WordMeasures m;
  for (const Word& word : words) {
    const int n = static_cast<int>(word.size());
    m.letters += n;
    if (n > m.longest) {
      m.secondLongest = m.longest;
      m.longest = n;
    } else if (n > m.secondLongest) {
      m.secondLongest = n;
    }
  }
  return m;
}

GridSize gridSizeFor(const WordMeasures& words, int fillPercent, int mostSide) {
  int cols = words.longest;
  int rows = words.secondLongest;
  if (fillPercent <= 0) {
    // No share of the area can be reached: take the largest grid.
    cols = rows = mostSide;
  } else {
    const double target = words.letters / (fillPercent / 100.0);
    // Once both sides are past the limit the limit alone decides the size,
    // so the growth can stop there however large the target is.
    while (static_cast<double>(cols) * rows < target && (cols <= mostSide || rows <= mostSide)) {
      if (rows < cols)
        ++rows;
      else
        ++cols;
    }
  }
  return {std::min(cols, mostSide), std::min(rows, mostSide)};
}

GridSize roomySquareFor(const WordMeasures& words, int leastSide, int mostSide) {
  int side = std::max(leastSide, words.longest);
  while (side < mostSide && 2 * words.letters > side * side) ++side;
  side = std::min(side, mostSide);
  return {side, side};
}

std::optional<GridSize> nextLargerGrid(GridSize size, int mostSide) {
  if (size.cols >= mostSide && size.rows >= mostSide) return std::nullopt;
  if (size.cols >= mostSide || (size.rows < size.cols && size.rows < mostSide))
    ++size.rows;
  else
    ++size.cols;
  return size;
}

}  // namespace qx::engine
