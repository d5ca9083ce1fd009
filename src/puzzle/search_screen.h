// What Make Puzzle shows while the engine searches: the framed grid after
// every change, and the status rows 22 to 25 of the word and the candidate
// being tried; the keyboard is read where the engine checks for a stop.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/search.h"
#include "state/program_state.h"

namespace qx {

// The name row 24 shows for a direction while its start cells are scanned.
std::string_view statusName(engine::Direction d);

// The status rows 23 to 25 of the candidates of one scan (one word along one
// direction). Only the latest candidate's rows are kept; they are written
// with the characters a candidate writes, at the same places and in the same
// colour, so the screen model ends as if every candidate had written its
// rows, whenever anyone can look at it (a key check, a paint, the end of a
// scan). Row 25 is the one row whose length changes within a scan (one or
// two digits of a position): when it shrinks, the older, longer row is
// written first, since its tail still shows.
class CandidateStatus {
 public:
  // A new scan of `word` at `level` (word number `wordNumber` from 1) along
  // direction d.
  void begin(ProgramState& s, const engine::Grid& grid, int level, int wordNumber, const std::string& word,
             engine::Direction d);
  // The candidate whose first letter is at (col, row).
  void note(ProgramState& s, int col, int row) {
    const int length = fixedLength_ + digitCount(col) + digitCount(row);
    if (pending_ && length < length_) writeNumbers(s);
    pending_ = true;
    col_ = col;
    row_ = row;
    length_ = length;
  }
  // Writes the latest candidate's rows, the cells read as `grid` holds
  // them. Nothing when none waits.
  void show(ProgramState& s, const engine::Grid& grid);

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
  int col_ = 0;
  int row_ = 0;
  int length_ = 0;      // of the waiting candidate's row 25
  std::string read_;    // the cells under the candidate
  std::string merged_;  // the same with the word's letters in the empty cells
  std::string line_;    // a row being put together
};

// The engine's observer for Make Puzzle, on the words in search order.
class SearchScreen final : public engine::SearchObserver {
 public:
  SearchScreen(ProgramState& s, const std::vector<std::string>& words) : s_(s), words_(words) {}

  void firstWordRefused(int word) override;
  void firstWordPlaced(const engine::Placement& first, const engine::Grid& grid) override;
  void tryingWord(int level, int word) override;
  void scanning(int level, int word, engine::Direction d, const engine::Grid& grid) override;
  void candidate(int col, int row) override { status_.note(s_, col, row); }
  void fits(const engine::Grid& grid) override { status_.show(s_, grid); }
  void placed(int level, const engine::Placement& placement, const engine::Grid& grid) override;
  void backtracked(const engine::Grid& grid) override { drawGrid(grid); }
  // Escape stops; any other key is dropped.
  bool checkpoint(const engine::Grid& grid, const engine::SearchCounts& counts) override;

 private:
  void drawGrid(const engine::Grid& grid);
  // Nothing but the status rows has been written since the grid was drawn
  // whole, and they stay below the frame unless they scroll the screen.
  bool gridStands() const { return gridShown_ && drawnAt_ == s_.console.clearsAndScrolls(); }

  ProgramState& s_;
  const std::vector<std::string>& words_;
  CandidateStatus status_;
  bool gridShown_ = false;
  uint64_t drawnAt_ = 0;
};

}  // namespace qx
