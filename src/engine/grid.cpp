#include "engine/grid.h"

#include <algorithm>

namespace qx::engine {

Grid::Grid(int cols, int rows)
    : cols_(std::clamp(cols, 0, kMostGridSide)), rows_(std::clamp(rows, 0, kMostGridSide)) {
  clear();
}

void Grid::clear() {
  for (int row = 1; row <= rows_; ++row)
    for (int col = 1; col <= cols_; ++col) set(col, row, kEmptyCell);
}

std::string Grid::rowText(int row) const {
  std::string text;
  for (int col = 1; col <= cols_; ++col) text += static_cast<char>(at(col, row));
  return text;
}

bool Grid::operator==(const Grid& other) const {
  if (cols_ != other.cols_ || rows_ != other.rows_) return false;
  for (int row = 1; row <= rows_; ++row)
    for (int col = 1; col <= cols_; ++col)
      if (at(col, row) != other.at(col, row)) return false;
  return true;
}

std::string readAlong(const Grid& grid, const Start& start, int length) {
  const DirectionInfo& d = info(start.direction);
  if (length < 1 || !grid.inside(start.col, start.row) ||
      !grid.inside(start.col + (length - 1) * d.dc, start.row + (length - 1) * d.dr))
    return {};
  std::string text;
  for (int i = 0; i < length; ++i)
    text += static_cast<char>(grid.at(start.col + i * d.dc, start.row + i * d.dr));
  return text;
}

void writeAlong(Grid& grid, const Start& start, const std::string& word) {
  const DirectionInfo& d = info(start.direction);
  for (int i = 0; i < static_cast<int>(word.size()); ++i)
    grid.set(start.col + i * d.dc, start.row + i * d.dr, static_cast<uint8_t>(word[i]));
}

std::vector<Start> placesOf(const Grid& grid, const std::string& word) {
  std::vector<Start> places;
  if (word.empty()) return places;
  const int n = static_cast<int>(word.size());
  for (int row = 1; row <= grid.rows(); ++row)
    for (int col = 1; col <= grid.cols(); ++col) {
      if (grid.at(col, row) != static_cast<uint8_t>(word[0])) continue;
      for (const DirectionInfo& d : kDirections)
        if (readAlong(grid, {col, row, d.direction}, n) == word) places.push_back({col, row, d.direction});
    }
  return places;
}

}  // namespace qx::engine
