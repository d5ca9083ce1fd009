// Choosing the grid's size and creating the puzzle arrays anew.
#pragma once

#include "state/program_state.h"

namespace qx {

// From the words as SortWords left them and the fill percentage; the
// screens' grids have at most kLargestGridSide cells a side.
void GridSizing(ProgramState& s);

}  // namespace qx
