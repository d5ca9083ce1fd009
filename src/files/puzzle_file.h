// Saving and retrieving puzzle files.
#pragma once

#include "files/puzzle_file_format.h"
#include "state/program_state.h"

namespace qx {

void SavePuzzle(ProgramState& s);
void RetrievePuzzle(ProgramState& s);
// The current puzzle as a save writes it.
PuzzleFileRecord recordFromState(const ProgramState& s);

}  // namespace qx
