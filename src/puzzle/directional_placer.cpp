#include "puzzle/directional_placer.h"

#include <algorithm>
#include <array>

#include "puzzle/puzzle_display.h"

namespace qx {

namespace {

constexpr std::array<DirectionRule, kDirectionCount> kRules = {{
    {+1, 0, false, true, true, "Right"},
    {0, +1, true, true, true, "Down  "},
    {+1, +1, false, true, true, "Down Right"},
    {-1, -1, true, false, false, "Up Left"},
    {-1, 0, false, false, false, "Left"},
    {0, -1, true, false, false, "Up"},
    {-1, +1, true, false, true, "Down Left"},
    {+1, -1, true, true, false, "Up Right"},
}};

// The start values of one coordinate in scan order.
struct Span {
  int first;
  int step;
  int count;
  int at(int k) const { return first + k * step; }
};

// Start values that keep all n letters between 1 and size when every letter
// moves by `delta` from the one before.
Span startSpan(int delta, int n, int size, bool ascending) {
  const int low = delta < 0 ? n : 1;
  const int high = delta > 0 ? size - n + 1 : size;
  const int count = std::max(0, high - low + 1);
  return ascending ? Span{low, 1, count} : Span{high, -1, count};
}

// Whether the word may go along the cells from board cell `cell` on: every
// cell empty or holding the word's own letter, and below the last three
// levels at least one letter shared with a word already placed.
bool fits(const SearchBoard& board, int cell, int step, const std::string& word, bool mayStandFree) {
  bool crosses = false;
  for (const char letter : word) {
    const uint8_t code = board[cell];
    if (code != emptyCellMark) {
      if (code != static_cast<uint8_t>(letter)) return false;
      crosses = true;
    }
    cell += step;
  }
  return crosses || mayStandFree;
}

}  // namespace

const DirectionRule& directionRule(int d) {
  if (d < 1 || d > kDirectionCount) throw PlatformError{err::SubscriptOutOfRange};
  return kRules[d - 1];
}

void WriteStackedWord(ProgramState& s, int level) {
  const std::string& word = s.WordList[s.PlacementStack.at(level, stack::wordIndex)];
  const DirectionRule& rule = directionRule(s.PlacementStack.at(level, stack::direction));
  const int col = s.PlacementStack.at(level, stack::startCol);
  const int row = s.PlacementStack.at(level, stack::startRow);
  for (int i = 0; i < static_cast<int>(word.size()); ++i)
    s.PuzzleGrid.at(col + i * rule.dc, row + i * rule.dr).assign(1, word[i]);
}

void DirectionalPlacer(ProgramState& s) {
  PlacementScan scan;
  scan.board.load(s);
  DirectionalPlacer(s, scan);
  scan.status.show(s, scan.board);
}

void DirectionalPlacer(ProgramState& s, PlacementScan& scan) {
  const DirectionRule& rule = directionRule(s.direction);
  const std::string& word = s.WordList[s.trialWord];
  const int n = static_cast<int>(word.size());
  if ((rule.dc != 0 && s.gridCols < n) || (rule.dr != 0 && s.gridRows < n)) return;

  const Span cols = startSpan(rule.dc, n, s.gridCols, rule.colsAscending);
  const Span rows = startSpan(rule.dr, n, s.gridRows, rule.rowsAscending);
  const Span& outer = rule.rowsOuter ? rows : cols;
  const Span& inner = rule.rowsOuter ? cols : rows;
  const int step = SearchBoard::offset(rule.dc, rule.dr);
  const bool mayStandFree = s.searchLevel >= s.wordCount - 2;
  SearchBoard& board = scan.board;
  CandidateStatus& status = scan.status;
  status.begin(s, board, word, rule.name, step);
  for (int o = 0; o < outer.count; ++o) {
    for (int i = 0; i < inner.count; ++i) {
      const int hPos = rule.rowsOuter ? inner.at(i) : outer.at(o);
      const int vPos = rule.rowsOuter ? outer.at(o) : inner.at(i);
      const int first = SearchBoard::index(hPos, vPos);
      ++s.candidatesScanned;
      status.note(s, hPos, vPos, first);
      if (!fits(board, first, step, word, mayStandFree)) continue;
      // The rows show the cells as they were before the word went in.
      status.show(s, board);
      s.PlacementStack.at(s.searchLevel, stack::wordIndex) = s.trialWord;
      s.PlacementStack.at(s.searchLevel, stack::direction) = s.direction;
      s.PlacementStack.at(s.searchLevel, stack::startCol) = s.hPos;
      s.PlacementStack.at(s.searchLevel, stack::startRow) = s.vPos;
      WriteStackedWord(s, s.searchLevel);
      for (int k = 0; k < n; ++k) board.set(first + k * step, static_cast<uint8_t>(word[k]));
      s.PlacedFlags[s.trialWord] = -1;
      // Only the word's cells differ from the grid on the screen, unless the
      // screen has moved since it was drawn.
      if (scan.gridStands(s)) {
        RedisplayWord(s, word, hPos, vPos, rule.dc, rule.dr);
      } else {
        PuzzleDisplay(s);
        scan.gridDrawn(s);
      }
      return;
    }
  }
}

}  // namespace qx
