// Word lists and puzzles as the tests and benchmarks set them up: the list
// in both its forms, grid rows as text, and draws that give chosen letters.
#pragma once

#include <string>
#include <vector>

#include "state/program_state.h"

namespace qx::test {

// The words in both forms of the list, in the order given: storedWords,
// wordCount and WordList slots 1 to wordCount (slot wordCount + 1 empty).
void UseWords(ProgramState& s, const std::vector<std::string>& words);

// Words already in search order (longest first), with the mark that a word
// list change sets.
void UseOrderedWords(ProgramState& s, const std::vector<std::string>& words);

// A grid from its rows of letters: columns 1 to the first row's length and
// rows 1 to rows.size(), cell (c, r) holding letter c of row r.
PuzzleGridArray gridOfRows(const std::vector<std::string>& rows);

// A finished puzzle: the grid from its rows of letters, the words, the word
// placed first.
void UseFinishedPuzzle(ProgramState& s, const std::vector<std::string>& rows,
                       const std::vector<std::string>& words, const std::string& firstWord);

// Cells of grid row r, columns 1 to gridCols, joined.
std::string GridRow(const ProgramState& s, int r);

// A draw that makes the fill choose `letter`.
double FillDraw(char letter);

// A screen row of the framed grid whose left edge is in column `left`.
std::string FramedRow(int left, const std::string& cells);

// Joins lines, each ended by CR LF.
std::string crlfLines(const std::vector<std::string>& lines);

// A puzzle file of `count` equal words of `length` A's, every placement row
// indexing word 1 at column 1, row 1, going right, in a 19 x 19 grid of A:
// far within the bound of a puzzle file, and the most rows and words that
// all read at one place.
std::string equalWordsPuzzleFile(int count, int length);

// "█" as the grid and the screen hold it.
inline const std::string kBlock(1, static_cast<char>(emptyCellMark));

// The demonstration's words in the order the ordering gives them.
extern const std::vector<std::string> kDemonstrationWords;

// The sixteen longest demonstration words, as typed: they cannot all go
// into 11 x 10, so the search ends in "Not Possible".
inline constexpr char kCrowdedWords[] =
    "APPLICATION INTERFACE VARIABLE SOFTWARE LANGUAGE KEYBOARD HARDWARE HARDDISK "
    "DISKETTE COMPUTER COMPILER TURNKEY PROGRAM PRINTER MONITOR FORTRAN";

// `count` made-up words of 3 to 11 letters, their letters drawn with the
// frequencies of English text, joined by blanks. The same seed gives the
// same list on every machine.
std::string dictionaryLikeWords(int count, double seed);

// A search of many seconds that ends in "Not Possible": the 60 made-up words
// of this seed at 80 percent, with the draws of the same seed (about 590
// million candidates), for typing keys into a search however fast it runs.
inline constexpr double kLongSearchSeed = 5;
inline constexpr int kLongSearchWords = 60;
inline constexpr int kLongSearchFill = 80;

// Words no search places, however long it runs: the long search's words
// spelt with the letters A to M alone, then four words of the other letters,
// which can cross none of them; one line, split at blanks.
std::string wordsNoSearchPlaces();

}  // namespace qx::test
