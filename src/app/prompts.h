// The main menu's one-question screens.
#pragma once

#include "state/program_state.h"

namespace qx {

void TitlePrompt(ProgramState& s);        // sets puzzleTitle
void FillPercentPrompt(ProgramState& s);  // sets fillPercent

}  // namespace qx
