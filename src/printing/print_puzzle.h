// The printed copies of the puzzle.
#pragma once

#include "state/program_state.h"

namespace qx {

void PrintPuzzle(ProgramState& s);
void PrintOneCopy(ProgramState& s);

}  // namespace qx
