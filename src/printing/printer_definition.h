// The printer definition, its defaults and its file "Qx_Grid.Prt".
#pragma once

#include "state/program_state.h"

namespace qx {

// Shows the warning, loads the definition and runs the Define Printer screen.
void LoadPrinterDefinition(ProgramState& s);
void SavePrinterDefinition(ProgramState& s);

}  // namespace qx
