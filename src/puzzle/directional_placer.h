// The eight directional placers: a first-fit scan of the start positions of
// one word along one direction, showing every candidate on the status rows.
#pragma once

#include <string_view>

#include "puzzle/placement_scan.h"
#include "state/program_state.h"

namespace qx {

// Direction numbers 1 to kDirectionCount: Right, Down, Down Right, Up Left,
// Left, Up, Down Left, Up Right.
inline constexpr int kDirectionCount = 8;
struct DirectionRule {
  int dc;                 // column step between letters
  int dr;                 // row step between letters
  bool rowsOuter;         // the row loop is the outer one of the scan
  bool colsAscending;     // start columns are scanned from the left
  bool rowsAscending;     // start rows are scanned from the top
  std::string_view name;  // shown on row 24 while scanning
};

// The rule of direction d; outside 1 to 8 a subscript error.
const DirectionRule& directionRule(int d);

// Tries word trialWord at level searchLevel along direction `direction`;
// on success the word is in the grid, flagged, on its stack row and shown.
void DirectionalPlacer(ProgramState& s);
// The same on the search's board, which it keeps up to date; the status
// rows of a scan that placed nothing wait in scan.status until shown.
void DirectionalPlacer(ProgramState& s, PlacementScan& scan);

// Writes the word of PlacementStack row `level` into the grid along its
// direction from its start cell.
void WriteStackedWord(ProgramState& s, int level);

}  // namespace qx
