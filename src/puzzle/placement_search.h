// The backtracking search that hides every word in the grid, on screen.
#pragma once

#include "state/program_state.h"

namespace qx {

void PlacementSearch(ProgramState& s);

// No word fits at level searchLevel: goes back below the backtracking mark,
// lowers the mark to the level reached and, when that is above level 1,
// takes its word out too, rebuilds the grid from the levels below and sets
// trialWord so that the level goes on with the words after it. A level of 1
// left in searchLevel asks for a new first word; below 1 nothing is left.
void Backtrack(ProgramState& s);

}  // namespace qx
