// Puzzles and files that the puzzle file tests share (the general set-up
// helpers are in support/puzzles.h).
#pragma once

#include <string>
#include <vector>

#include "files/puzzle_file_format.h"
#include "state/program_state.h"
#include "support/puzzles.h"

namespace qx::test {

// The file lines of a small finished puzzle: two words, CAT and DOG, in a
// 3 x 2 grid, name "CATS.PUZ", title "Pets, big and small".
std::vector<std::string> twoWordFileLines();

// Puts a finished puzzle of the demonstration's size into the state: 32
// words, a 17 x 16 grid of letters, every word placed, "DEMO.PUZ".
void buildDemonstrationSizedPuzzle(ProgramState& s);

// Puts a different, small puzzle into the state, so that a failed retrieve
// can be seen to leave it alone.
void buildOtherPuzzle(ProgramState& s);

// The state's puzzle fields as a file record.
PuzzleFileRecord recordOf(const ProgramState& s);

// The puzzle fields of the state, as one file image, for before/after checks.
std::string puzzleSnapshot(const ProgramState& s);

}  // namespace qx::test
