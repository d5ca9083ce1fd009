// The grid of the state and of the puzzle file (one text a cell) as the
// engine's grid (one byte a cell), and back.
#pragma once

#include "engine/grid.h"
#include "state/state_types.h"

namespace qx {

// Columns 1 to cols and rows 1 to rows of the cells; a cell that is not one
// character reads as 0, which is neither a letter nor empty.
engine::Grid gridOf(const PuzzleGridArray& cells, int cols, int rows);

// Cells 1 to the grid's columns and rows, dimensioned already.
void storeGrid(PuzzleGridArray& cells, const engine::Grid& grid);

}  // namespace qx
