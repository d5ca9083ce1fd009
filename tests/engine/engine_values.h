// Grids and word lists for the engine's tests, written as rows of text.
#pragma once

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/grid.h"
#include "platform/cp437.h"

namespace qx::engine {

// A word from narrow text: each byte its own code point, and byte 219 (the
// full block of the code page) the empty cell.
inline Word wordOf(std::string_view text) {
  Word w;
  for (const char ch : text) {
    const auto byte = static_cast<unsigned char>(ch);
    w.push_back(byte == 219 ? kEmptyCell : Letter{byte});
  }
  return w;
}

inline std::vector<Word> wordsOf(const std::vector<std::string>& texts) {
  std::vector<Word> ws;
  for (const std::string& t : texts) ws.push_back(wordOf(t));
  return ws;
}

// A word as UTF-8, for messages and for the routines that take narrow text.
inline std::string printed(const Word& w) { return utf8Of(w); }

inline std::vector<std::string> printedAll(const std::vector<Word>& ws) {
  std::vector<std::string> texts;
  for (const Word& w : ws) texts.push_back(printed(w));
  return texts;
}

// A grid from its rows: columns 1 to the first row's length.
inline Grid gridOfRows(const std::vector<std::string>& rows) {
  Grid grid(rows.empty() ? 0 : static_cast<int>(rows[0].size()), static_cast<int>(rows.size()));
  for (int r = 1; r <= grid.rows(); ++r) {
    const Word row = wordOf(rows[r - 1]);
    for (int c = 1; c <= grid.cols(); ++c) grid.set(c, r, row[c - 1]);
  }
  return grid;
}

inline std::vector<Word> rowsOf(const Grid& grid) {
  std::vector<Word> rows;
  for (int r = 1; r <= grid.rows(); ++r) rows.push_back(grid.rowText(r));
  return rows;
}

// The empty cell in narrow rows, which wordOf() and gridOfRows() read as kEmptyCell.
inline const std::string kEmpty(1, static_cast<char>(219));

inline void PrintTo(const Start& s, std::ostream* os) {
  *os << "(" << s.col << "," << s.row << " " << info(s.direction).jsonName << ")";
}

}  // namespace qx::engine
