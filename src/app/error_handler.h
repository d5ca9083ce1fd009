// The program-wide error screen: the error number on row 24, Retry or Abort.
#pragma once

#include "state/program_state.h"

namespace qx {

// Returns for Retry; throws AbortToMenu for Abort.
void ErrorHandler(ProgramState& s, int code);

}  // namespace qx
