// Start-up: first values, the start-up notice, and the main menu entry.
#pragma once

#include "state/program_state.h"

namespace qx {

// Runs the whole program: start-up, the notice, then the main menu until
// Quit. Returns when the program is to end.
void RunProgram(ProgramState& s);
// The notice the user accepts by typing RUN; false when refused.
bool StartupNotice(ProgramState& s);
// Closes all files and shows the main menu; Abort comes back here.
void MainMenuEntry(ProgramState& s);

}  // namespace qx
