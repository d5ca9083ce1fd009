// The screen on which the current puzzle file name is confirmed or changed.
#pragma once

#include <string>

#include "state/program_state.h"

namespace qx {

// Shows fileName and lets the user keep or replace it. Leaves the answer in
// newFileName (empty: the user asks to abort) and fileNameOk; adopts the
// answer as fileName only when it is non-empty and every character is in
// allowedFileChars. Leaves fieldRow at the field's row for the caller.
void AskFileName(ProgramState& s);
// True when the last AskFileName refused the name typed (it has shown so):
// a save or retrieve then stops, so that it cannot go on with the previous
// name.
bool FileNameRefused(const ProgramState& s);
// True for a name of allowedFileChars only (and not empty): the rule for a
// typed name, and for the name stored in a retrieved file.
bool IsAcceptableFileName(const ProgramState& s, const std::string& name);
// Writes fileName in the highlight colour, or "Null" when there is none.
void WriteFileNameOrNull(ProgramState& s);

}  // namespace qx
