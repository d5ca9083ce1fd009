// A grid's shape as a value: which of its cells hold letters. A grid cut to
// a mask holds kNoCell outside it, as its border does, so no word runs
// through those cells and no fill fills them.
#pragma once

#include <vector>

#include "engine/directions.h"
#include "engine/grid.h"

namespace qx::engine {

class Mask {
 public:
  Mask() = default;
  // Every cell of cols x rows in the shape.
  Mask(int cols, int rows) : cols_(cols), rows_(rows), cells_(static_cast<size_t>(cols * rows), true) {}

  int cols() const { return cols_; }
  int rows() const { return rows_; }
  // Whether the cell (column, row from 1) is one of the shape's.
  bool has(int col, int row) const {
    return col >= 1 && col <= cols_ && row >= 1 && row <= rows_ && cells_[index(col, row)];
  }
  void set(int col, int row, bool in) { cells_[index(col, row)] = in; }
  // The cells of the shape.
  int cellCount() const;

  bool operator==(const Mask&) const = default;

 private:
  size_t index(int col, int row) const { return static_cast<size_t>((row - 1) * cols_ + col - 1); }
  int cols_ = 0, rows_ = 0;
  std::vector<bool> cells_;
};

// The most cells of the shape in a row along any of the directions: the
// longest word that can run through it.
int longestRun(const Mask& mask, DirectionSet directions);

// The grid of the mask's size, empty in its cells and kNoCell outside them.
Grid shapedGrid(const Mask& mask);

// The mask of the cells of a grid that are not kNoCell.
Mask maskOf(const Grid& grid);

}  // namespace qx::engine
