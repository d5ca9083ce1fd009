// Saving and retrieving puzzle files.
#pragma once

#include "state/program_state.h"
#include "files/puzzle_file_format.h"

namespace qx {

void SavePuzzle(ProgramState& s);
void RetrievePuzzle(ProgramState& s);
// The current puzzle as a save writes it.
PuzzleFileRecord recordFromState(const ProgramState& s);

}  // namespace qx
