// The framed grid at the top of the screen, and the random fill.
#pragma once

#include "state/program_state.h"

namespace qx {

void PuzzleDisplay(ProgramState& s);
void RandomFill(ProgramState& s);
// Puts a random letter A to Z into cell (col, row) and shows it in its place
// in the frame (gridLeft as the last display left it).
void DrawFillLetter(ProgramState& s, int col, int row);

}  // namespace qx
