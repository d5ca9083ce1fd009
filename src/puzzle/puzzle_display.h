// The framed grid at the top of the screen, and the random fill.
#pragma once

#include <string>

#include "engine/grid.h"
#include "state/program_state.h"

namespace qx {

// The screen column of the frame's left edge for a grid `cols` wide.
int gridLeftColumn(int cols);

// The puzzle's grid, or the grid the search is working on.
void PuzzleDisplay(ProgramState& s);
void PuzzleDisplay(ProgramState& s, const engine::Grid& grid);
// What PuzzleDisplay would change on a screen that still shows the grid as
// it last drew it, when only `word` has been written into the grid from
// cell (col, row) on, its letters (dc, dr) apart: the word's cells, and the
// cursor and colour as PuzzleDisplay leaves them.
void RedisplayWord(ProgramState& s, const std::string& word, int col, int row, int dc, int dr);
// A random letter in every empty cell, each shown in its place in the frame
// as it is drawn.
void RandomFill(ProgramState& s);

}  // namespace qx
