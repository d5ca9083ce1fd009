// The puzzle of the program state (and of its file) as the engine's values,
// and back.
#pragma once

#include <string>
#include <vector>

#include "engine/grid.h"
#include "engine/search.h"
#include "state/grid_cells.h"
#include "state/program_state.h"
#include "words/listed_words.h"

namespace qx {

// Columns 1 to gridCols and rows 1 to gridRows of PuzzleGrid.
engine::Grid gridOf(const ProgramState& s);
// The placement rows and flags of a search, by level and by word (both from
// 1), dimensioned already. A level row keeps what the search did not write
// into it.
void storePlacements(PlacementStackArray& levelRows, IntArray& flags, const engine::SearchResult& r);

// The grid, the placement rows and flags and the first word as the search
// over `words` left them, and the mark for the next search.
void storeSearchResult(ProgramState& s, const std::vector<std::string>& words, const engine::SearchResult& r);

}  // namespace qx
