// The screen on which the current puzzle file name is confirmed or changed.
#pragma once

#include "state/program_state.h"

namespace qx {

// Shows fileName and lets the user keep or replace it. Leaves the answer in
// newFileName (empty: the user asks to abort) and fileNameOk; adopts the
// answer as fileName only when it is non-empty and every character is in
// allowedFileChars. Leaves fieldRow at the field's row for the caller.
void AskFileName(ProgramState& s);
// Writes fileName in the highlight colour, or "Null" when there is none.
void WriteFileNameOrNull(ProgramState& s);

}  // namespace qx
