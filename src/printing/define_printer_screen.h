// The Define Printer screen: shows the printer definition, edits its six
// fields, saves it, and continues to printing.
#pragma once

#include <string>

#include "state/program_state.h"

namespace qx {

// Returns when the user presses C, with doubleWideOffCodes joined in front
// of tenCpiCodes for the print run.
void DefinePrinterScreen(ProgramState& s);
// Writes the codes at the cursor (" Null" when there are none, else each
// code as an integer) and ends the line.
void ShowCodes(ProgramState& s, const std::string& codes);
// Enters a new code string, key by key, on the row from column 35 until two
// codes 2 (Ctrl+B twice), and gives it back without them.
std::string ControlCodeEntry(ProgramState& s, int row);

}  // namespace qx
