// The one-line text entry that every typed answer passes through.
#pragma once

#include "state/program_state.h"

namespace qx {

// Edits fieldText at (fieldRow, fieldCol) under the field contract in the
// state; returns on Enter, a confirmed Esc, or (in navigation mode) a
// navigation key named in fieldNavKey.
void FieldEditor(ProgramState& s);

}  // namespace qx
