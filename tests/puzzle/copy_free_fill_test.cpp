#include "puzzle/copy_free_fill.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/puzzles.h"
#include "support/test_state.h"

namespace qx {
namespace {

using test::FillDraw;
using test::GridRow;

struct Placement {
  std::string word;
  int direction, col, row;
};

// A finished puzzle: the words placed level by level, the grid as rows.
void finishedPuzzle(ProgramState& s, const std::vector<Placement>& placed,
                    const std::vector<std::string>& rows) {
  std::vector<std::string> words;
  for (const Placement& p : placed) words.push_back(p.word);
  test::UseOrderedWords(s, words);
  s.gridCols = static_cast<int16_t>(rows[0].size());
  s.gridRows = static_cast<int16_t>(rows.size());
  s.PuzzleGrid = test::gridOfRows(rows);
  s.PlacedFlags.redim(s.wordCount);
  s.PlacementStack.redim(s.wordCount);
  for (int level = 1; level <= s.wordCount; ++level) {
    const Placement& p = placed[level - 1];
    s.PlacedFlags[level] = -1;
    s.PlacementStack.at(level, stack::wordIndex) = static_cast<int16_t>(level);
    s.PlacementStack.at(level, stack::direction) = static_cast<int16_t>(p.direction);
    s.PlacementStack.at(level, stack::startCol) = static_cast<int16_t>(p.col);
    s.PlacementStack.at(level, stack::startRow) = static_cast<int16_t>(p.row);
  }
  s.gridLeft = 38;
}

TEST(CopyFreeFill, FillLettersThatSpellAWordAgainAreDrawnAgain) {
  test::TestState t;
  // CAT is hidden in the bottom row; the fill above spells it leftwards.
  finishedPuzzle(t.s, {{"CAT", 1, 1, 3}}, {"TAC", "ZZZ", "CAT"});
  ASSERT_EQ(WordCopies(t.s), (std::vector<WordCopy>{{1, {3, 1, 5}}}));
  t.random.draws({FillDraw('N'), FillDraw('O'), FillDraw('W')});
  EXPECT_EQ(CopyFreeFill(t.s), std::vector<WordCopy>{});
  EXPECT_EQ(GridRow(t.s, 1), "NOW");  // only the copy's fill cells, column by column
  EXPECT_EQ(GridRow(t.s, 2), "ZZZ");
  EXPECT_EQ(GridRow(t.s, 3), "CAT");
  EXPECT_EQ(t.console.rowText(2).substr(38, 3), "NOW");  // shown where the frame shows them
}

TEST(CopyFreeFill, ANewCopyMadeByARedrawIsMendedInTheNextRound) {
  test::TestState t;
  finishedPuzzle(t.s, {{"CAT", 1, 1, 3}}, {"TAC", "ZZZ", "CAT"});
  t.random.draws({FillDraw('C'), FillDraw('A'), FillDraw('T'), FillDraw('D'), FillDraw('O'), FillDraw('G')});
  EXPECT_EQ(CopyFreeFill(t.s), std::vector<WordCopy>{});
  EXPECT_EQ(GridRow(t.s, 1), "DOG");
}

TEST(CopyFreeFill, ACopyOfPlacedLettersAloneIsLeftAndNamed) {
  test::TestState t;
  // AB and CD side by side spell BC, which is hidden in the bottom row.
  finishedPuzzle(t.s, {{"AB", 1, 1, 1}, {"CD", 1, 3, 1}, {"BC", 1, 4, 3}}, {"ABCDZ", "ZZZZZ", "ZZZBC"});
  EXPECT_EQ(CopyFreeFill(t.s), (std::vector<WordCopy>{{3, {2, 1, 1}}}));
  EXPECT_EQ(GridRow(t.s, 1), "ABCDZ");  // nothing drawn: no fill letter is part of it
  EXPECT_EQ(GridRow(t.s, 2), "ZZZZZ");
}

TEST(CopyFreeFill, AWordKeptInsideALongerOneIsNoCopy) {
  test::TestState t;
  // CAT placed inside CATS reads within CATS's own cells.
  finishedPuzzle(t.s, {{"CATS", 1, 1, 2}, {"CAT", 1, 1, 2}}, {"ZZZZ", "CATS"});
  EXPECT_EQ(WordCopies(t.s), std::vector<WordCopy>{});
}

TEST(CopyFreeFill, AWordThatReadsTheSameBackwardsIsNoCopyOfItself) {
  test::TestState t;
  finishedPuzzle(t.s, {{"ABA", 1, 1, 2}}, {"ZZZ", "ABA"});
  EXPECT_EQ(WordCopies(t.s), std::vector<WordCopy>{});
}

}  // namespace
}  // namespace qx
