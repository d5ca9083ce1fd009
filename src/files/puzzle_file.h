// Saving and retrieving puzzle files.
#pragma once

#include "app/program_state.h"

namespace qx {

void SavePuzzle(ProgramState& s);
void RetrievePuzzle(ProgramState& s);

}  // namespace qx
