// The backtracking search that hides every word in the grid, on screen.
#pragma once

#include "app/program_state.h"

namespace qx {

void PlacementSearch(ProgramState& s);

}  // namespace qx
