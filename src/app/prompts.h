// The main menu's one-question screens.
#pragma once

#include "state/program_state.h"

namespace qx {

// The longest title the header and the printed page are laid out for.
inline constexpr int kMostTitleLength = 39;

void TitlePrompt(ProgramState& s);        // sets puzzleTitle
void FillPercentPrompt(ProgramState& s);  // sets fillPercent

}  // namespace qx
