// A puzzle grid written as its rows of letters.
#pragma once

#include <string>
#include <vector>

#include "state/state_types.h"

namespace qx::test {

// Columns 1 to the first row's length and rows 1 to rows.size(), cell (c, r)
// holding letter c of row r.
inline PuzzleGridArray gridOfRows(const std::vector<std::string>& rows) {
  PuzzleGridArray grid;
  const int cols = rows.empty() ? 0 : static_cast<int>(rows[0].size());
  grid.redim(cols, static_cast<int>(rows.size()));
  for (int r = 1; r <= static_cast<int>(rows.size()); ++r)
    for (int c = 1; c <= cols; ++c) grid.at(c, r) = rows[r - 1].substr(c - 1, 1);
  return grid;
}

}  // namespace qx::test
