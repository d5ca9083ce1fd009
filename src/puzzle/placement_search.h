// Make Puzzle's search: the engine over the sorted WordList in the sized
// grid, watched on the screen; Escape stops it. A finished arrangement is
// filled (RandomFill); "Not Possible" is shown and waits for a key.
#pragma once

#include "engine/search.h"
#include "state/program_state.h"

namespace qx {

// Leaves the grid, the placement rows and flags, the first word and the
// mark in the state; gives the engine's result (its grid before the fill).
engine::SearchResult PlacementSearch(ProgramState& s);

}  // namespace qx
