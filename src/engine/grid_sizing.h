// The grid's size from the words and the share of its area they should fill.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/grid.h"

namespace qx::engine {

struct GridSize {
  int cols = 0;
  int rows = 0;
  bool operator==(const GridSize&) const = default;
};

// What the sizing reads of the words.
struct WordMeasures {
  int letters = 0;        // in all words together
  int longest = 0;        // the largest length
  int secondLongest = 0;  // the second of the lengths listed from the largest; 0 for one word
};

WordMeasures measureWords(const std::vector<Word>& words);

// Grows the grid from longest x secondLongest, the smaller side first (the
// columns when equal), until its area reaches letters / (fillPercent / 100),
// then cuts each side to mostSide. A fill of 0 or less gives the largest grid.
GridSize gridSizeFor(const WordMeasures& words, int fillPercent, int mostSide = kMostGridSide);

// A square with room around the words: the smallest whose cells the letters
// take at most half of, at least leastSide and the longest word a side,
// cut to mostSide.
GridSize roomySquareFor(const WordMeasures& words, int leastSide, int mostSide = kMostGridSide);

// One step further along the same growth: the smaller side grows (the
// columns when equal), or the other where that one is at mostSide; none
// when both are.
std::optional<GridSize> nextLargerGrid(GridSize size, int mostSide = kMostGridSide);

}  // namespace qx::engine
