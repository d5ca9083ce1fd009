// What the search keeps beside the program state while it scans: the grid
// as one byte per cell, for the candidate check, and the status rows of the
// latest candidate, which go into the screen model only before anyone can
// look at it (a key check, a paint, the end of a scan).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "state/program_state.h"

namespace qx {

// The grid's cells (column, row) from 1, one byte each, with the steps
// between letters as offsets.
class SearchBoard {
 public:
  // Room for columns and rows 0 to 20: the largest grid and its edges.
  static constexpr int kStride = 21;

  // Takes over the cells of PuzzleGrid, columns 1 to gridCols and rows 1 to
  // gridRows (an empty cell text reads as 0).
  void load(const ProgramState& s);
  static int index(int col, int row) { return row * kStride + col; }
  static int offset(int dc, int dr) { return dr * kStride + dc; }
  uint8_t operator[](int i) const { return cells_[static_cast<size_t>(i)]; }
  void set(int i, uint8_t code) { cells_[static_cast<size_t>(i)] = code; }

 private:
  std::array<uint8_t, kStride * kStride> cells_{};
};

// The status rows 23 to 25 of the candidates of one scan (one word along one
// direction). Only the latest candidate's rows are kept; they are written
// with the characters a candidate writes, at the same places and in the same
// colour, so the screen model ends as if every candidate had written its
// rows. Row 25 is the one row whose length changes within a scan (one or two
// digits of a position): when it shrinks, the older, longer row is written
// first, since its tail still shows.
class CandidateStatus {
 public:
  // A new scan of `word` along the direction named `name`, its letters
  // `step` cells apart on the board.
  void begin(ProgramState& s, const SearchBoard& board, const std::string& word, std::string_view name,
             int step);
  // The candidate whose first letter is at (hPos, vPos), board cell `first`.
  void note(ProgramState& s, int hPos, int vPos, int first) {
    const int length = fixedLength_ + digitCount(hPos) + digitCount(vPos);
    if (pending_ && length < length_) writeNumbers(s);
    pending_ = true;
    hPos_ = static_cast<int16_t>(hPos);
    vPos_ = static_cast<int16_t>(vPos);
    first_ = first;
    length_ = length;
  }
  // Writes the latest candidate's rows, and sets hPos, vPos, pathText and
  // emptyCount as its check left them. Nothing when none waits.
  void show(ProgramState& s, const SearchBoard& board);

 private:
  static int digitCount(int v) {
    int digits = 1;
    for (v = v < 0 ? -v : v; v >= 10; v /= 10) ++digits;
    return digits;
  }
  void append(std::string_view text);
  void appendInteger(long value);
  void writeNumbers(ProgramState& s);
  // Row 24 or 23 from column 1: a path text and the ten blanks after it.
  void writePath(ProgramState& s, int row, std::string_view path);

  const std::string* word_ = nullptr;
  std::string_view name_;
  int step_ = 0;
  int fixedLength_ = 0;  // row 25 without the digits of the position
  // Row 25 as one text: "Lvl=", the level, "Tw=", the word, "Hp=" kept from
  // the start of the scan, the position's numbers put after it.
  std::array<char, 96> numbers_{};
  int numbersPrefix_ = 0;
  bool pending_ = false;
  int16_t hPos_ = 0;
  int16_t vPos_ = 0;
  int first_ = 0;
  int length_ = 0;    // of the waiting candidate's row 25
  std::string read_;  // the cells under the candidate
  std::string line_;  // a row being put together
};

// The board and the status rows of one search, and whether the framed grid
// PuzzleDisplay drew last still stands on the screen.
struct PlacementScan {
  SearchBoard board;
  CandidateStatus status;

  // After a PuzzleDisplay of the whole grid.
  void gridDrawn(const ProgramState& s) {
    gridShown = true;
    drawnAt = s.console.clearsAndScrolls();
  }
  // Nothing but the search's status rows has been written since, and they
  // stay below the frame unless they scroll the screen.
  bool gridStands(const ProgramState& s) const {
    return gridShown && drawnAt == s.console.clearsAndScrolls();
  }

  bool gridShown = false;
  uint64_t drawnAt = 0;
};

}  // namespace qx
