// The File menu with its directory listing.
#pragma once

#include "state/program_state.h"

namespace qx {

void FileMenu(ProgramState& s);

}  // namespace qx
