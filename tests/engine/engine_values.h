// Grids and word lists for the engine's tests, written as rows of text.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "engine/grid.h"

namespace qx::engine {

// A grid from its rows: columns 1 to the first row's length.
inline Grid gridOfRows(const std::vector<std::string>& rows) {
  Grid grid(rows.empty() ? 0 : static_cast<int>(rows[0].size()), static_cast<int>(rows.size()));
  for (int r = 1; r <= grid.rows(); ++r)
    for (int c = 1; c <= grid.cols(); ++c) grid.set(c, r, static_cast<uint8_t>(rows[r - 1][c - 1]));
  return grid;
}

inline std::vector<std::string> rowsOf(const Grid& grid) {
  std::vector<std::string> rows;
  for (int r = 1; r <= grid.rows(); ++r) rows.push_back(grid.rowText(r));
  return rows;
}

inline const std::string kEmpty(1, static_cast<char>(kEmptyCell));

inline void PrintTo(const Start& s, std::ostream* os) {
  *os << "(" << s.col << "," << s.row << " " << info(s.direction).jsonName << ")";
}

}  // namespace qx::engine
