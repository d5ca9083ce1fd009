// The Define Printer screen: shows the printer definition, edits its six
// fields, saves it, and continues to printing.
#pragma once

#include "state/program_state.h"

namespace qx {

// Returns when the user presses C, with doubleWideOffCodes joined in front
// of tenCpiCodes for the print run.
void DefinePrinterScreen(ProgramState& s);
// Writes codeBuffer at the cursor (" Null" when empty, else each code as an
// integer) and ends the line.
void ShowCodes(ProgramState& s);
// Enters a new code string, key by key, on row fieldRow from column
// fieldCol (35) until two codes 2 (Ctrl+B twice); leaves it in codeBuffer.
void ControlCodeEntry(ProgramState& s);

}  // namespace qx
