// The fill without copies: after RandomFill, no hidden word and no reverse
// of one may read anywhere but at its own place. The interactive Make
// Puzzle does not use this; its fill stays as RandomFill leaves it.
#pragma once

#include <vector>

#include "puzzle/grid_reading.h"
#include "state/program_state.h"

namespace qx {

// Rounds of redrawing the fill letters of copies before giving up on them.
// One or two rounds mend nearly every grid.
inline constexpr int kMostFillRedrawRounds = 50;

// A hidden word (WordList slot) reading again at `place`.
struct WordCopy {
  int word = 0;
  GridPlace place{};
  bool operator==(const WordCopy&) const = default;
};

// Every copy in the finished grid of the last search. A copy that lies
// wholly inside another hidden word (a word kept inside a longer one) is
// that word's own doing and not counted.
std::vector<WordCopy> WordCopies(const ProgramState& s);

// Draws the fill letters of every copy again, round after round, until no
// copy runs through a fill cell or the rounds are used up; each new letter
// is shown in its place as RandomFill shows it. Gives the copies left: those
// made of placed letters alone, which no fill can mend, and any that the
// rounds did not mend.
std::vector<WordCopy> CopyFreeFill(ProgramState& s);

}  // namespace qx
