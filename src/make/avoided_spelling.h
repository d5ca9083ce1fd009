// Where a finished grid spells an avoided word that no fill letter can
// mend: along the placed letters of several entries, which a reader finds
// as surely as one through a fill letter. A word that lies inside one
// entry is the entry's own, as typed, and never counted.
#pragma once

#include <string>
#include <vector>

#include "engine/grid.h"
#include "engine/search.h"

namespace qx {

// Whether the grid spells any of `avoid` (upper-cased), in any of the eight
// directions, other than inside one placed word.
bool spellsAvoidedAcrossWords(const engine::Grid& grid, const std::vector<std::string>& avoid,
                              const std::vector<std::string>& words,
                              const std::vector<engine::Placement>& placements);

}  // namespace qx
