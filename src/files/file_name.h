// The screen on which the current puzzle file name is confirmed or changed.
#pragma once

#include <string>

#include "state/program_state.h"

namespace qx {

// What the user answered on the file name screen.
struct FileNameAnswer {
  std::string typed;     // upper-cased; empty asks the caller to abort
  bool refused = false;  // typed but not acceptable; the screen has said so
  int fieldRow = 0;      // row of the name field; the caller's messages go below it
};

// Shows fileName and lets the user keep or replace it; adopts the answer as
// fileName only when it is acceptable. A save or retrieve stops on a refused
// answer, so that it cannot go on with the previous name.
FileNameAnswer AskFileName(ProgramState& s);
// True for a name of the allowed characters only (and not empty): the rule
// for a typed name, and for the name stored in a retrieved file.
bool IsAcceptableFileName(const std::string& name);
// Writes fileName in the highlight colour, or "Null" when there is none.
void WriteFileNameOrNull(ProgramState& s);

}  // namespace qx
