/*
 * Reads straight runs of cells out of a puzzle grid, and finds a word by trying such a run in each
 * direction from every cell that holds its first letter.
 */
#include "puzzle/grid_reading.h"

#include "puzzle/directional_placer.h"

namespace qx {

std::string readAlong(const PuzzleGridArray& grid, int cols, int rows, int col, int row, int d, int length) {
  const DirectionRule& rule = directionRule(d);
  const int lastCol = col + (length - 1) * rule.dc;
  const int lastRow = row + (length - 1) * rule.dr;
  const auto inside = [&](int c, int r) { return c >= 1 && c <= cols && r >= 1 && r <= rows; };
  // Checking both ends is enough, since a straight path between two inside cells stays inside.
  // From column 3 with a column step of -1, 4 letters would end at 3 - 3 = 0, so the result is
  // empty.
  if (length < 1 || !inside(col, row) || !inside(lastCol, lastRow)) return {};
  std::string text;
  for (int i = 0; i < length; ++i) text += grid.at(col + i * rule.dc, row + i * rule.dr);
  return text;
}

std::vector<GridPlace> placesOf(const PuzzleGridArray& grid, int cols, int rows, const std::string& word) {
  std::vector<GridPlace> places;
  if (word.empty()) return places;
  const int n = static_cast<int>(word.size());
  for (int row = 1; row <= rows; ++row) {
    for (int col = 1; col <= cols; ++col) {
      const std::string& first = grid.at(col, row);
      if (first.size() != 1 || first[0] != word[0]) continue;
      for (int d = 1; d <= 8; ++d)
        if (readAlong(grid, cols, rows, col, row, d, n) == word) places.push_back({col, row, d});
    }
  }
  return places;
}

}  // namespace qx
