// "How many copies": a whole number read in the plain console manner, a "? "
// line with the typed characters echoed, Backspace and Enter.
#pragma once

#include <cstdint>
#include <string>

#include "state/program_state.h"

namespace qx {

struct NumberEntry {
  enum Outcome { Accepted, NotANumber, Overflow };
  Outcome outcome = Accepted;
  int16_t value = 0;
};

// Blanks around the entry are ignored; empty gives 0. A number is an
// optional sign, digits and an optional fraction after a point (at least one
// digit in all); a fraction is taken to the nearest whole number, halves to
// the even neighbour, so 2.5 gives 2 and 3.5 gives 4. Outside -32768 to
// 32767 (after rounding) is an overflow.
NumberEntry parseWholeNumber(const std::string& typed);

// Reads lines from the cursor's row until one is a number in range, answering
// "Redo from start" (after "Overflow" for a number out of range), and gives
// that number.
int16_t InputCopyCount(ProgramState& s);

}  // namespace qx
