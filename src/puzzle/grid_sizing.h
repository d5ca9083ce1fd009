// Choosing the grid's size and creating the puzzle arrays anew.
#pragma once

#include "state/program_state.h"

namespace qx {

void GridSizing(ProgramState& s);

}  // namespace qx
