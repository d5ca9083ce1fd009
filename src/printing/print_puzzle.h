// The printed copies of the puzzle.
#pragma once

#include "app/program_state.h"

namespace qx {

void PrintPuzzle(ProgramState& s);
void PrintOneCopy(ProgramState& s);

}  // namespace qx
