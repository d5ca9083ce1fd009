// The common look of the screens: the header, the frame, the key wait.
#pragma once

#include "state/program_state.h"

namespace qx {

// Column of the key letters of the main menu and the file menu.
inline constexpr int kMenuColumn = 34;

// Three-line banner from the cursor's row (title, program name and date;
// author tag; rule). Leaves the cursor at column 1 below the rule.
void ScreenHeader(ProgramState& s);
// Clears the screen and draws the header from row 1, leaving row 4 empty;
// the cursor stands at column 1 of row 5.
void HeaderScreen(ProgramState& s);
// Double-line border on rows 1 and 25 and columns 1 and 80.
void BoxFrame(ProgramState& s);
// Waits for any key, ordinary or extended, and consumes it.
void WaitForKey(ProgramState& s);
// Waits for a key and gives its text.
std::string ReadKeyWaiting(ProgramState& s);
// The same, with a typed letter a to z given as its capital (extended keys
// are left as they are).
std::string ReadKeyUpperCased(ProgramState& s);

}  // namespace qx
