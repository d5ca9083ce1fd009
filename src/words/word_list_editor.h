// The three-column word list screen.
#pragma once

#include <string>

#include "state/program_state.h"

namespace qx {

// Edits words (the word text, a copy of storedWords) slot by slot until End
// on the slot after the last word, then commits the list.
void WordListEditor(ProgramState& s, std::string& words);

}  // namespace qx
