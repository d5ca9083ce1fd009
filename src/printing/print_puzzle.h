// The printed copies of the puzzle.
#pragma once

#include "state/program_state.h"

namespace qx {

// Asks how many copies and prints them: on a device whose name ends in
// .PDF (any letter case) as one PDF of the sheets and then the key, drawn by
// the state's PdfSheets; on any other device copy by copy.
void PrintPuzzle(ProgramState& s);
void PrintOneCopy(ProgramState& s);

}  // namespace qx
