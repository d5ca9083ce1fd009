// The grid and the words of the state and of the puzzle file (code page
// 437, one text a cell) as the engine holds them (the code points of their
// glyphs), and back.
#pragma once

#include <string>
#include <vector>

#include "engine/grid.h"
#include "state/state_types.h"

namespace qx {

// Columns 1 to cols and rows 1 to rows of the cells; a cell that is not one
// character reads as 0, which is neither a letter nor empty.
engine::Grid gridOf(const PuzzleGridArray& cells, int cols, int rows);

// Cells 1 to the grid's columns and rows, dimensioned already.
void storeGrid(PuzzleGridArray& cells, const engine::Grid& grid);

// A cell's letter as the code page writes it.
char cp437Cell(engine::Letter letter);

// Words of code page 437 as the engine holds them, and back.
std::vector<engine::Word> engineWords(const std::vector<std::string>& words);
std::string cp437Word(const engine::Word& word);

}  // namespace qx
