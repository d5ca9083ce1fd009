// Removal of every word that equals or occurs inside another word.
#pragma once

#include <string>

#include "state/program_state.h"

namespace qx {

// Leaves in words (the word text) only the words that survive; sets wordCount.
void RemoveContainedWords(ProgramState& s, std::string& words);

}  // namespace qx
