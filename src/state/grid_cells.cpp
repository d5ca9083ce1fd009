#include "state/grid_cells.h"

namespace qx {

engine::Grid gridOf(const PuzzleGridArray& cells, int cols, int rows) {
  engine::Grid grid(cols, rows);
  for (int row = 1; row <= grid.rows(); ++row)
    for (int col = 1; col <= grid.cols(); ++col) {
      const std::string& cell = cells.at(col, row);
      grid.set(col, row, cell.size() == 1 ? static_cast<uint8_t>(cell[0]) : 0);
    }
  return grid;
}

void storeGrid(PuzzleGridArray& cells, const engine::Grid& grid) {
  for (int row = 1; row <= grid.rows(); ++row)
    for (int col = 1; col <= grid.cols(); ++col)
      cells.at(col, row).assign(1, static_cast<char>(grid.at(col, row)));
}

}  // namespace qx
