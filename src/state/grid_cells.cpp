/*
 * Translates grids and words between the state's code page 437 bytes and the engine's code points,
 * one cell or word at a time.
 */
#include "state/grid_cells.h"

#include "platform/cp437.h"

namespace qx {

engine::Grid gridOf(const PuzzleGridArray& cells, int cols, int rows) {
  engine::Grid grid(cols, rows);
  for (int row = 1; row <= grid.rows(); ++row)
    for (int col = 1; col <= grid.cols(); ++col) {
      const std::string& cell = cells.at(col, row);
      // The cast keeps bytes above 127, such as the empty mark 219, from going negative where char
      // is signed.
      grid.set(col, row, cell.size() == 1 ? cp437ToUnicode(static_cast<uint8_t>(cell[0])) : engine::kNoCell);
    }
  return grid;
}

void storeGrid(PuzzleGridArray& cells, const engine::Grid& grid) {
  // Counting from 1 leaves column 0 and row 0 untouched.
  for (int row = 1; row <= grid.rows(); ++row)
    for (int col = 1; col <= grid.cols(); ++col) cells.at(col, row).assign(1, cp437Cell(grid.at(col, row)));
}

char cp437Cell(engine::Letter letter) { return static_cast<char>(unicodeToCp437(letter)); }

std::vector<engine::Word> engineWords(const std::vector<std::string>& words) {
  std::vector<engine::Word> held;
  for (const std::string& w : words) held.push_back(cp437ToCodePoints(w));
  return held;
}

std::string cp437Word(const engine::Word& word) { return codePointsToCp437(word); }

}  // namespace qx
