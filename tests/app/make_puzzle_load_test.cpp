// The demonstration's Make Puzzle, run again and again with other seeds:
// every run must end in a finished puzzle that keeps every invariant.
#include <gtest/gtest.h>

#include <chrono>
#include <iostream>
#include <set>
#include <string>

#include "app/main_menu.h"
#include "support/test_state.h"

namespace qx {
namespace {

// About 2 s in the normal build and 7 s under the sanitizers.
constexpr int kRuns = 1000;

// Column and row steps of the directions 1 to 8, as the puzzle file and the
// placement stack number them.
constexpr int kColStep[9] = {0, 1, 0, 1, -1, -1, 0, -1, 1};
constexpr int kRowStep[9] = {0, 0, 1, 1, -1, 0, -1, 1, -1};

// What the grid holds along a stack row's path, or "" when the path leaves
// the grid.
std::string pathOf(const ProgramState& s, int level, int length) {
  const int d = s.PlacementStack.at(level, stack::direction);
  if (d < 1 || d > 8) return "";
  std::string text;
  for (int i = 0; i < length; ++i) {
    const int col = s.PlacementStack.at(level, stack::startCol) + i * kColStep[d];
    const int row = s.PlacementStack.at(level, stack::startRow) + i * kRowStep[d];
    if (col < 1 || col > s.gridCols || row < 1 || row > s.gridRows) return "";
    text += s.PuzzleGrid.at(col, row);
  }
  return text;
}

// Empty when the finished puzzle keeps every invariant; else what broke.
std::string brokenInvariant(const ProgramState& s) {
  for (int i = 1; i <= s.wordCount; ++i)
    if (s.PlacedFlags[i] != -1) return "word " + std::to_string(i) + " is not flagged as placed";
  for (int i = 1; i <= s.wordCount; ++i)
    if (s.gridCols < static_cast<int>(s.WordList[i].size())) return "grid narrower than the longest word";
  if (s.gridCols < 1 || s.gridCols > 19 || s.gridRows < 1 || s.gridRows > 19)
    return "grid side outside 1 to 19";
  if (s.firstWordText != s.WordList[s.PlacementStack.at(1, stack::wordIndex)]) return "first word text";
  std::set<int> placed;
  for (int level = 1; level <= s.wordCount; ++level) {
    const int w = s.PlacementStack.at(level, stack::wordIndex);
    if (w < 1 || w > s.wordCount) return "level " + std::to_string(level) + " names no word";
    placed.insert(w);
    const std::string& word = s.WordList[w];
    if (pathOf(s, level, static_cast<int>(word.size())) != word)
      return word + " is not on its path at level " + std::to_string(level);
  }
  if (placed.size() != static_cast<size_t>(s.wordCount)) return "a word has two levels";
  const std::string& first = s.firstWordText;
  if (s.PlacementStack.at(1, stack::direction) != 1 ||
      s.PlacementStack.at(1, stack::startRow) != s.gridRows ||
      s.PlacementStack.at(1, stack::startCol) != s.gridCols - static_cast<int>(first.size()) + 1)
    return "the first word is not across the bottom, ending at the right edge";
  for (int i = 1; i <= s.wordCount; ++i)
    if (s.PlacedFlags[i] != -1) return "flag " + std::to_string(i) + " not -1";
  for (int row = 1; row <= s.gridRows; ++row)
    for (int col = 1; col <= s.gridCols; ++col) {
      const std::string& cell = s.PuzzleGrid.at(col, row);
      if (cell.size() != 1 || cell[0] < 'A' || cell[0] > 'Z')
        return "cell " + std::to_string(col) + "," + std::to_string(row) + " is not a letter A to Z";
    }
  return "";
}

TEST(MakePuzzleLoad, DemonstrationWithManySeedsAlwaysFinishesWhole) {
  int notPossible = 0;
  int broken = 0;
  const auto start = std::chrono::steady_clock::now();
  for (int seed = 0; seed < kRuns; ++seed) {
    test::TestState t;
    t.random.seed(seed);
    try {
      MakeDemonstrationPuzzle(t.s);
    } catch (const test::ScriptExhausted& e) {
      // Only "Not Possible" waits for a key during the search.
      EXPECT_NE(e.screen.find("Not Possible"), std::string::npos) << "seed " << seed << "\n" << e.screen;
      ++notPossible;
      continue;
    }
    const std::string why = brokenInvariant(t.s);
    if (!why.empty()) {
      ADD_FAILURE() << "seed " << seed << ": " << why << "\n" << t.console.dump();
      if (++broken == 5) break;  // enough to go on
    }
  }
  const auto ms =
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
  std::cout << "[ figures  ] " << kRuns << " demonstration puzzles in " << ms
            << " ms; Not Possible: " << notPossible << "\n";
  EXPECT_EQ(notPossible, 0);
}

}  // namespace
}  // namespace qx
