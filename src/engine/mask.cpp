/*
 * Counts a shape's cells, finds its longest straight run, and converts between a Mask and a Grid
 * that marks cells outside the shape with kNoCell.
 */
#include "engine/mask.h"

#include <algorithm>

namespace qx::engine {

int Mask::cellCount() const { return static_cast<int>(std::count(cells_.begin(), cells_.end(), true)); }

int longestRun(const Mask& mask, DirectionSet directions) {
  // Stays 0 when the mask has no cells or `directions` is empty.
  int longest = 0;
  for (const DirectionInfo& d : kDirections) {
    if (!directions.contains(d.direction)) continue;
    // A run is counted from its first cell, whose neighbour back along d is no cell.
    for (int row = 1; row <= mask.rows(); ++row)
      for (int col = 1; col <= mask.cols(); ++col) {
        // Of five cells in a row, only the first passes, so each run is walked once per direction.
        if (!mask.has(col, row) || mask.has(col - d.dc, row - d.dr)) continue;
        int run = 0;
        // has() is false past the sides, which ends the walk at the edge.
        for (int c = col, r = row; mask.has(c, r); c += d.dc, r += d.dr) ++run;
        longest = std::max(longest, run);
      }
  }
  return longest;
}

Grid shapedGrid(const Mask& mask) {
  Grid grid(mask.cols(), mask.rows());
  for (int row = 1; row <= grid.rows(); ++row)
    for (int col = 1; col <= grid.cols(); ++col)
      if (!mask.has(col, row)) grid.set(col, row, kNoCell);
  return grid;
}

Mask maskOf(const Grid& grid) {
  Mask mask(grid.cols(), grid.rows());
  // Empty cells count as the shape's, as letters do.
  for (int row = 1; row <= grid.rows(); ++row)
    for (int col = 1; col <= grid.cols(); ++col) mask.set(col, row, grid.at(col, row) != kNoCell);
  return mask;
}

}  // namespace qx::engine
