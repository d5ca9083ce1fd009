// The framed grid at the top of the screen, and the random fill.
#pragma once

#include "state/program_state.h"

namespace qx {

void PuzzleDisplay(ProgramState& s);
void RandomFill(ProgramState& s);

}  // namespace qx
