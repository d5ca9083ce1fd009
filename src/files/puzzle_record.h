// The program's puzzle file as an adapter of the Puzzle value: the record a
// puzzle is saved as, and the puzzle a stored record holds.
#pragma once

#include "files/puzzle_file_format.h"
#include "make/puzzle.h"

namespace qx {

// The name a puzzle file stores when it is written to no file of its own
// (the page's download, or standard output).
inline constexpr char kUnnamedPuzzleFile[] = "PUZZLE.PUZ";

// The record of a made puzzle: the entries in their order as the word
// text, the words and the placement rows in search order. The file name is
// left for the caller.
PuzzleFileRecord recordOf(const Puzzle& p);

// The puzzle of a stored record. Each placement row is matched to the word
// that reads there in the grid, preferring the word it indexes: a puzzle
// saved after printing has its word list sorted while the placement rows
// keep their indexes. Throws PlatformError when the record is not a
// finished puzzle that can be rendered, or its first word is none of its
// words.
Puzzle puzzleOf(const PuzzleFileRecord& r);

}  // namespace qx
