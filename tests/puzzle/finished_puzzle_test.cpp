// The invariants of a finished puzzle, on the demonstration's words with
// the draws of several seeds.
#include <gtest/gtest.h>

#include <set>

#include "engine/grid.h"
#include "puzzle/grid_sizing.h"
#include "puzzle/placement_search.h"
#include "puzzle/puzzle_values.h"
#include "state/grid_cells.h"
#include "support/puzzles.h"
#include "support/test_state.h"

namespace qx {
namespace {

// The text along a stack row's path, read back from the grid.
std::string readBack(const ProgramState& s, int level, int length) {
  // A stack row keeps its direction as a plain number; one that names no direction gives an empty
  // text here, which then fails the comparison with the word.
  const auto direction = engine::directionNumbered(s.PlacementStack.at(level, stack::direction));
  if (!direction) return "";
  return cp437Word(engine::readAlong(
      gridOf(s),
      {s.PlacementStack.at(level, stack::startCol), s.PlacementStack.at(level, stack::startRow), *direction},
      length));
}

TEST(FinishedPuzzle, DemonstrationHoldsEveryWordWithSeveralSeeds) {
  for (double seed : {1.0, 4242.0, 31337.5, 86399.0, 12345.0}) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    test::TestState t;
    // With no scripted draws queued, every draw comes from the seeded generator, so a failing seed
    // can be run again.
    t.random.seed(seed);
    test::UseOrderedWords(t.s, test::kDemonstrationWords);
    t.s.fillPercent = 80;
    GridSizing(t.s);
    // The row length 17 and the frame column 32 expected further down hold only for this grid
    // size, so a different one ends the test here.
    ASSERT_EQ(t.s.gridCols, 17);
    ASSERT_EQ(t.s.gridRows, 16);
    // A "Not Possible" would wait for a key and fail loudly.
    EXPECT_EQ(PlacementSearch(t.s).end, engine::SearchEnd::made);

    EXPECT_GE(t.s.gridCols, static_cast<int>(t.s.WordList[1].size()));  // the longest word
    const int first = t.s.PlacementStack.at(1, stack::wordIndex);
    EXPECT_EQ(t.s.firstWordText, t.s.WordList[first]);
    std::set<int> words;
    for (int level = 1; level <= t.s.wordCount; ++level) {
      const int w = t.s.PlacementStack.at(level, stack::wordIndex);
      // Checked before w is used as an index into WordList.
      ASSERT_GE(w, 1);
      ASSERT_LE(w, t.s.wordCount);
      words.insert(w);
      const std::string& word = t.s.WordList[w];
      // Read after all words are in, so a later word that changed a shared cell would show up
      // here.
      EXPECT_EQ(readBack(t.s, level, static_cast<int>(word.size())), word) << "level " << level;
    }
    // Every w lies in 1 to wordCount, so a word placed at two levels would leave the set smaller
    // than wordCount.
    EXPECT_EQ(words.size(), static_cast<size_t>(t.s.wordCount));
    EXPECT_EQ(t.s.PlacementStack.at(1, stack::direction), 1);
    EXPECT_EQ(t.s.PlacementStack.at(1, stack::startRow), t.s.gridRows);
    for (int i = 1; i <= t.s.wordCount; ++i) EXPECT_EQ(t.s.PlacedFlags[i], -1) << i;
    for (int r = 1; r <= t.s.gridRows; ++r) {
      const std::string row = test::GridRow(t.s, r);
      ASSERT_EQ(row.size(), 17u);
      // A cell left unfilled would still hold the block mark and fail this range.
      for (char c : row) EXPECT_TRUE(c >= 'A' && c <= 'Z') << "row " << r;
      EXPECT_EQ(t.console.text(r + 1), test::FramedRow(32, row));
    }
  }
}

}  // namespace
}  // namespace qx
