// The three-column word list screen.
#pragma once

#include "state/program_state.h"

namespace qx {

void WordListEditor(ProgramState& s);

}  // namespace qx
