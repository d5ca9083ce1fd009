// The framed grid at the top of the screen, and the random fill.
#pragma once

#include "state/program_state.h"

namespace qx {

void PuzzleDisplay(ProgramState& s);
// What PuzzleDisplay would change on a screen that still shows the grid as
// it last drew it, when only `word` has been written into the grid from
// cell (col, row) on, its letters (dc, dr) apart: the word's cells, and the
// cursor and colour as PuzzleDisplay leaves them.
void RedisplayWord(ProgramState& s, const std::string& word, int col, int row, int dc, int dr);
void RandomFill(ProgramState& s);
// Puts a random letter A to Z into cell (col, row) and shows it in its place
// in the frame (gridLeft as the last display left it).
void DrawFillLetter(ProgramState& s, int col, int row);

}  // namespace qx
