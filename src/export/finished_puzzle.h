// A finished puzzle as the renderers draw it: the grid, the words to find,
// and where each word is hidden.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/directions.h"
#include "files/puzzle_file_format.h"

namespace qx {

struct PlacedWord {
  std::string word;                       // CP437 letters as stored
  std::string shown;                      // UTF-8, as the list and the key show it ("NEW YORK")
  int col = 0, row = 0, direction = 0;    // start cell from 1; direction 1-8 as the placers number them
  std::vector<std::array<int, 2>> cells;  // (col, row) from 1, first letter to last
};

// The directions as the placers number them, 1 to 8: every way a word may run.
inline const std::vector<int> kAllDirections = {1, 2, 3, 4, 5, 6, 7, 8};

// The numbers of the directions in a set, in the order of their numbers.
std::vector<int> directionNumbers(engine::DirectionSet directions);

struct FinishedPuzzle {
  std::string title;               // CP437 bytes
  int cols = 0, rows = 0;          // grid size, 1 to 40 each (a puzzle file holds up to 19)
  std::vector<std::string> grid;   // top row first, `cols` letters each
  std::vector<std::string> words;  // the word list as shown (UTF-8), in the alphabetical order of the letters
  std::vector<PlacedWord> placed;  // every hidden word, in the order of `words`
  std::string hintWord;  // as shown (UTF-8): the word across the bottom, ending at the right edge
  std::vector<int> directions = kAllDirections;  // the ways words were allowed to run
  std::optional<uint32_t> seed;                   // the seed that made it, where known
};

// From the program's own puzzle record. Each placement row is matched to the
// word that reads there in the grid, preferring the word it indexes: a
// puzzle saved after printing has its word list sorted while the placement
// rows keep their indexes. Throws PlatformError when the record is not a
// finished puzzle that can be rendered.
FinishedPuzzle finishedPuzzleOf(const PuzzleFileRecord& r);

// Shows each word whose letters `shownAs` holds as it gives it (a phrase
// as written, "NEW YORK" for NEWYORK): in the list, the key and the hint.
void showAsListed(FinishedPuzzle& p, const std::map<std::string, std::string>& shownAs);

// The cells of the grid that no hidden word covers (fill letters),
// indexed [row - 1][col - 1].
std::vector<std::vector<bool>> fillCells(const FinishedPuzzle& p);

}  // namespace qx
