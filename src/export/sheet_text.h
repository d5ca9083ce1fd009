// The texts every rendering of a puzzle sheet shares.
#pragma once

#include <array>
#include <string>

#include "export/finished_puzzle.h"

namespace qx {

// A CP437 text as UTF-8 for a sheet: every code as its glyph, and the code 0
// (no glyph) as a blank, so no control character reaches the output.
std::string sheetText(const std::string& cp437);

// "To start you off, WORD is across the bottom," and "from left to right,
// ending at the right edge.": the hint of the printed sheet, in its two lines.
std::array<std::string, 2> hintLines(const FinishedPuzzle& p);

// The word list laid out in `columns` columns, read down each column: the
// number of lines it takes, and the line and column of word i (from 0).
struct WordColumns {
  int columns;
  int lines;
  WordColumns(int words, int columnsWanted);
  int lineOf(int i) const { return i % lines; }
  int columnOf(int i) const { return i / lines; }
};

}  // namespace qx
