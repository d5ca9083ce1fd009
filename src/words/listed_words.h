// The WordList array's words as the engine takes them: slots 1 to wordCount,
// word i of the vector in slot i + 1.
#pragma once

#include <string>
#include <vector>

#include "state/program_state.h"

namespace qx {

std::vector<std::string> listedWords(const ProgramState& s);
// Slots 1 to words.size(); the others stay as they are.
void setListedWords(ProgramState& s, const std::vector<std::string>& words);

}  // namespace qx
