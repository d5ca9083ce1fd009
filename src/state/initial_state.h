// The first values of the program state, given at start-up.
#pragma once

#include <string>

#include "state/program_state.h"

namespace qx {

// Start-up steps before the notice: first values and the random seed.
void InitialiseState(ProgramState& s);
// XOR with the 9-character key read backwards, in place.
void UnscrambleTag(std::string& text);

}  // namespace qx
