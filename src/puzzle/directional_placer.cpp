#include "puzzle/directional_placer.h"

#include <algorithm>
#include <array>

#include "puzzle/puzzle_display.h"

namespace qx {

namespace {

constexpr std::array<DirectionRule, 8> kRules = {{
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

void writeStatusNumbers(ProgramState& s) {
  Console& c = s.console;
  c.locate(25, 1);
  c.write("Lvl=");
  c.writeInteger(s.searchLevel);
  c.write("Tw=");
  c.writeInteger(s.trialWord);
  c.write("Hp=");
  c.writeInteger(s.hPos);
  c.write("Vp=");
  c.writeInteger(s.vPos);
}

// Shows the candidate at (hPos, vPos) and tells whether the word may go there.
bool acceptable(ProgramState& s, const DirectionRule& rule, const std::string& word) {
  Console& c = s.console;
  const int n = static_cast<int>(word.size());
  ++s.candidatesScanned;
  writeStatusNumbers(s);

  s.pathText.clear();
  for (int i = 0; i < n; ++i) s.pathText += s.PuzzleGrid.at(s.hPos + i * rule.dc, s.vPos + i * rule.dr);
  c.locate(24, 1);
  c.write(s.pathText);
  c.write(s.tenSpaces);
  c.locate(24, 34);
  c.write(rule.name);
  c.write(s.tenSpaces);

  s.emptyCount = 0;
  const int compared = std::min<int>(n, static_cast<int>(s.pathText.size()));
  for (int i = 0; i < compared; ++i) {
    if (static_cast<uint8_t>(s.pathText[i]) == emptyCellMark) {
      ++s.emptyCount;
      s.pathText[i] = word[i];
    }
  }
  c.locate(23, 1);
  c.write(s.pathText);
  c.write(s.tenSpaces);

  // Below the last three levels a word must cross one already placed.
  if (s.emptyCount == n && s.searchLevel < s.wordCount - 2) return false;
  return s.pathText == word;
}

}  // namespace

const DirectionRule& directionRule(int d) {
  if (d < 1 || d > 8) throw PlatformError{err::SubscriptOutOfRange};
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
  const DirectionRule& rule = directionRule(s.direction);
  const std::string& word = s.WordList[s.trialWord];
  const int n = static_cast<int>(word.size());
  if ((rule.dc != 0 && s.gridCols < n) || (rule.dr != 0 && s.gridRows < n)) return;

  const Span cols = startSpan(rule.dc, n, s.gridCols, rule.colsAscending);
  const Span rows = startSpan(rule.dr, n, s.gridRows, rule.rowsAscending);
  const Span& outer = rule.rowsOuter ? rows : cols;
  const Span& inner = rule.rowsOuter ? cols : rows;
  for (int o = 0; o < outer.count; ++o) {
    for (int i = 0; i < inner.count; ++i) {
      s.hPos = static_cast<int16_t>(rule.rowsOuter ? inner.at(i) : outer.at(o));
      s.vPos = static_cast<int16_t>(rule.rowsOuter ? outer.at(o) : inner.at(i));
      if (!acceptable(s, rule, word)) continue;
      s.PlacementStack.at(s.searchLevel, stack::wordIndex) = s.trialWord;
      s.PlacementStack.at(s.searchLevel, stack::direction) = s.direction;
      s.PlacementStack.at(s.searchLevel, stack::startCol) = s.hPos;
      s.PlacementStack.at(s.searchLevel, stack::startRow) = s.vPos;
      WriteStackedWord(s, s.searchLevel);
      s.PlacedFlags[s.trialWord] = -1;
      PuzzleDisplay(s);
      return;
    }
  }
}

}  // namespace qx
