// Saving and retrieving puzzle files.
#pragma once

#include "state/program_state.h"

namespace qx {

void SavePuzzle(ProgramState& s);
void RetrievePuzzle(ProgramState& s);

}  // namespace qx
