// Finished puzzles that the export tests render.
#pragma once

#include <string>
#include <vector>

#include "files/puzzle_file_format.h"
#include "make/puzzle.h"
#include "support/test_state.h"

namespace qx::test {

// The demonstration's 32 words made into a puzzle by the program's own
// search with the draws of `seed`, titled "Computer Terms".
void makeDemonstration(TestState& t, double seed);

// The state's puzzle as a record read back from its saved file.
PuzzleFileRecord savedRecordOf(const ProgramState& s);

// A record of the grid `rows` with one word at each place (col, row,
// direction), in that order: the letters from there to the grid's edge. The
// first word is the bottom row.
struct Place {
  int col, row, direction;
};
PuzzleFileRecord recordOfPlaces(const std::string& title, const std::vector<std::string>& rows,
                                const std::vector<Place>& places);

// A 19 x 19 grid holding 95 words of 19 letters: every row and column both
// ways, both diagonals both ways, and 15 rows again.
PuzzleFileRecord largestRecord();

// A puzzle built directly, as the search makes those larger than a puzzle
// file holds: `count` different words of 4 to 12 letters (at most `cols`)
// laid left to right along the rows from the bottom, the first ending at
// the bottom right corner; fill letters elsewhere.
Puzzle packedPuzzle(const std::string& title, int cols, int rows, int count);

}  // namespace qx::test
