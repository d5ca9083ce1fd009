// The bytes of a puzzle file: what is written for a puzzle and what a file
// gives back, with no screen and no state involved.
#pragma once

#include <cstdint>
#include <string>

#include "state/decimal_number.h"
#include "state/state_types.h"

namespace qx {

// One puzzle as the file holds it: word text, title, name, the word slots
// 0 to wordCount with their flags and placement rows, the grid, the first
// word.
struct PuzzleFileRecord {
  std::string storedWords;
  std::string puzzleTitle;
  std::string fileName;
  int16_t wordCount = 0;
  TextArray WordList;                  // slots 0 to wordCount + 1
  IntArray PlacedFlags;                // elements 0 to wordCount
  PlacementStackArray PlacementStack;  // levels 0 to wordCount
  int16_t gridCols = 0;
  int16_t gridRows = 0;
  PuzzleGridArray PuzzleGrid;  // columns 0 to gridCols, rows 0 to gridRows
  std::string firstWordText;
};

// The largest puzzle file the program reads, set by its limits: 32767
// words (a count is a 16-bit integer) of at most 80 letters (the widest
// field the program has), a title and a name of at most 80 characters,
// integer lines of at most 7 characters, a grid of 19 x 19. A retrieve
// refuses a longer file (error 7) before reading it.
inline constexpr int16_t kMostWords = kIntegerMax;
inline constexpr uint64_t kMostPuzzleFileLine = 80 + 2;
inline constexpr uint64_t kMostIntegerLine = 7 + 2;
inline constexpr uint64_t kMostPuzzleFileBytes =
    uint64_t{kMostWords} * 81 + 2                                       // the word text
    + 2 * kMostPuzzleFileLine + kMostIntegerLine                        // title, name, count
    + (kMostWords + 1) * (kMostPuzzleFileLine + 5 * kMostIntegerLine)   // the word slots
    + 2 * kMostIntegerLine                                              // the sides
    + kLargestGridSide * (kLargestGridSide + 2) + kMostPuzzleFileLine;  // grid, first word

// The whole file: CR LF lines, integers in the console's integer format.
std::string writePuzzleFile(const PuzzleFileRecord& r);

// Reads a whole file. The first three records are whole lines; every other
// item skips leading blanks and ends at a comma or the line end. Throws
// PlatformError when the file cannot hold a puzzle:
//   62  the file ends before the last item (or cannot hold wordCount words)
//    5  an integer item that is not a number
//    6  an integer outside -32768 to 32767, or a word text of more words
//       than a count holds
//    9  a negative word count, or a grid side below 0 or above 19
PuzzleFileRecord readPuzzleFile(const std::string& bytes);

}  // namespace qx
