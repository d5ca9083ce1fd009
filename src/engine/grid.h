// The grid as a value: columns and rows of cells, (column, row) from 1,
// any size up to kMostGridSide on each side. A cell holds a letter (one
// Unicode code point) or kEmptyCell. The cells sit in a board with a border
// of unused cells, so the search steps from cell to cell by adding an
// offset.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/directions.h"
#include "engine/letter_index.h"

namespace qx::engine {

inline constexpr int kMostGridSide = 40;
// A cell that holds no letter yet (the full block).
inline constexpr Letter kEmptyCell = U'\u2588';
// A cell outside a shaped grid, as the board's border is: it holds no
// letter, and no word runs through it.
inline constexpr Letter kNoCell = 0;

class Grid {
 public:
  static constexpr int kStride = kMostGridSide + 2;

  Grid() = default;
  // All cells empty; sides outside 0 to kMostGridSide are cut to them.
  Grid(int cols, int rows);

  int cols() const { return cols_; }
  int rows() const { return rows_; }
  bool inside(int col, int row) const { return col >= 1 && col <= cols_ && row >= 1 && row <= rows_; }
  Letter at(int col, int row) const { return cells_[index(col, row)]; }
  void set(int col, int row, Letter code) { cells_[index(col, row)] = code; }
  // Every cell empty again.
  void clear();
  // The cells of row r, columns 1 to cols().
  Word rowText(int row) const;

  // The board: a cell by its index, and the index step along a direction.
  static int index(int col, int row) { return row * kStride + col; }
  static int offset(int dc, int dr) { return dr * kStride + dc; }
  static int offset(Direction d) { return offset(info(d).dc, info(d).dr); }
  Letter operator[](int i) const { return cells_[static_cast<size_t>(i)]; }
  void setAt(int i, Letter code) { cells_[static_cast<size_t>(i)] = code; }

  bool operator==(const Grid& other) const;

 private:
  int cols_ = 0;
  int rows_ = 0;
  std::array<Letter, kStride * kStride> cells_{};
};

// A word's first letter and its direction.
struct Start {
  int col = 0;
  int row = 0;
  Direction direction = Direction::right;
  bool operator==(const Start&) const = default;
};

// The letters met from `start` along its direction, `length` cells; empty
// when the path leaves the grid.
Word readAlong(const Grid& grid, const Start& start, int length);

// Writes `word` from `start` along its direction (the path must be inside).
void writeAlong(Grid& grid, const Start& start, const Word& word);

// Every place where `word` reads in the grid, in the order of rows, then
// columns, then directions. A one-letter word reads in every direction from
// its cell; an empty word reads nowhere.
std::vector<Start> placesOf(const Grid& grid, const Word& word);

// The places of many words in one pass over a grid: from each cell along
// each direction, only the words that begin with the two letters met there
// are compared, in place, with the cells, once the last cell is known to be
// inside. Made once for the words, it finds them in any grid. It reads
// the words where they stand, so they outlive it.
class WordFinder {
 public:
  explicit WordFinder(std::vector<const Word*> words);
  explicit WordFinder(const std::vector<Word>& words);

  struct Found {
    int word = 0;  // its number in the list given
    Start place;
  };
  // Every place where each word reads: by word in the order given, each
  // word's places in the order of placesOf.
  std::vector<Found> placesIn(const Grid& grid) const;

 private:
  // A run of wordsBy_'s entries.
  struct Range {
    int begin = 0, end = 0;
  };
  std::vector<const Word*> words_;
  // A number from 1 for each letter that begins a word or comes second in
  // one; 0 for the others.
  LetterIndex code_;
  // The words of two letters or more by their first two letters' numbers
  // ([first * codes + second], codes being code_.count()), and those of one letter by its number
  // ([codes * codes + letter]); each run in the order of the list.
  std::vector<Range> runs_;
  std::vector<int> wordsBy_;
};

}  // namespace qx::engine
