// The main menu and its commands.
#pragma once

#include <string>

#include "state/program_state.h"

namespace qx {

// Shows the menu, runs the chosen command and repeats until Quit.
void MainMenu(ProgramState& s);
// Runs the command of the key chosen (already upper-cased).
void DispatchCommand(ProgramState& s, const std::string& choice);
// The demonstration: builds, shows and prints a puzzle of the built-in words.
void Demonstration(ProgramState& s);
// The demonstration's puzzle: the built-in title and words, ordered, sized at
// 80 percent and searched.
void MakeDemonstrationPuzzle(ProgramState& s);

}  // namespace qx
