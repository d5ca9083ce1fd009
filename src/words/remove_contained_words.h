// Removal of every word that equals or occurs inside another word.
#pragma once

#include "state/program_state.h"

namespace qx {

void RemoveContainedWords(ProgramState& s);

}  // namespace qx
