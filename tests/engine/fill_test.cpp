#include "engine/fill.h"

#include <gtest/gtest.h>

#include "engine_values.h"
#include "support/fakes.h"
#include "support/puzzles.h"

namespace qx::engine {
namespace {

using enum Direction;
using test::FillDraw;
using Rows = std::vector<std::string>;

struct Finished {
  std::vector<Word> words;
  std::vector<Placement> placements;
  Grid grid;
};

// A finished puzzle: the words with their starts, the grid as rows.
Finished finished(const std::vector<std::pair<std::string, Start>>& placed, const Rows& rows) {
  Finished f;
  for (const auto& [word, start] : placed) {
    f.placements.push_back({static_cast<int>(f.words.size()), start});
    f.words.push_back(wordOf(word));
  }
  f.grid = gridOfRows(rows);
  return f;
}

TEST(RandomFill, FillsTheEmptyCellsColumnByColumnFromTheDraws) {
  Grid grid = gridOfRows({kEmpty + "B", kEmpty + kEmpty});
  test::ScriptedRandom random;
  random.draws({0.0, 0.999999, FillDraw('Q')});
  std::vector<std::pair<int, int>> heard;
  randomFill(grid, random, [&](int col, int row) { heard.emplace_back(col, row); });
  EXPECT_EQ(rowsOf(grid), wordsOf({"AB", "ZQ"}));
  EXPECT_EQ(heard, (std::vector<std::pair<int, int>>{{1, 1}, {1, 2}, {2, 2}}));
}

TEST(CopyFreeFill, FillLettersThatSpellAWordAgainAreDrawnAgain) {
  // CAT is hidden in the bottom row; the fill above spells it leftwards.
  Finished f = finished({{"CAT", {1, 3, right}}}, {"TAC", "ZZZ", "CAT"});
  ASSERT_EQ(wordCopies(f.grid, f.words, f.placements), (std::vector<WordCopy>{{0, {3, 1, left}}}));
  test::ScriptedRandom random;
  random.draws({FillDraw('N'), FillDraw('O'), FillDraw('W')});
  EXPECT_EQ(copyFreeFill(f.grid, f.words, f.placements, random), std::vector<WordCopy>{});
  EXPECT_EQ(rowsOf(f.grid), wordsOf({"NOW", "ZZZ", "CAT"}));  // only the copy's fill cells, column by column
}

TEST(CopyFreeFill, ANewCopyMadeByARedrawIsMendedInTheNextRound) {
  Finished f = finished({{"CAT", {1, 3, right}}}, {"TAC", "ZZZ", "CAT"});
  test::ScriptedRandom random;
  random.draws({FillDraw('C'), FillDraw('A'), FillDraw('T'), FillDraw('D'), FillDraw('O'), FillDraw('G')});
  EXPECT_EQ(copyFreeFill(f.grid, f.words, f.placements, random), std::vector<WordCopy>{});
  EXPECT_EQ(f.grid.rowText(1), U"DOG");
}

TEST(CopyFreeFill, ACopyOfPlacedLettersAloneIsLeftAndNamed) {
  // AB and CD side by side spell BC, which is hidden in the bottom row.
  Finished f = finished({{"AB", {1, 1, right}}, {"CD", {3, 1, right}}, {"BC", {4, 3, right}}},
                        {"ABCDZ", "ZZZZZ", "ZZZBC"});
  test::ScriptedRandom random;
  EXPECT_EQ(copyFreeFill(f.grid, f.words, f.placements, random), (std::vector<WordCopy>{{2, {2, 1, right}}}));
  EXPECT_EQ(rowsOf(f.grid), wordsOf({"ABCDZ", "ZZZZZ", "ZZZBC"}));  // no fill letter is part of it
}

TEST(CopyFreeFill, NoCopyInsideALongerWordOrOfAWordReadBackwards) {
  // CAT placed inside CATS reads within CATS's own cells.
  const Finished inside = finished({{"CATS", {1, 2, right}}, {"CAT", {1, 2, right}}}, {"ZZZZ", "CATS"});
  EXPECT_EQ(wordCopies(inside.grid, inside.words, inside.placements), std::vector<WordCopy>{});
  const Finished palindrome = finished({{"ABA", {1, 2, right}}}, {"ZZZ", "ABA"});
  EXPECT_EQ(wordCopies(palindrome.grid, palindrome.words, palindrome.placements), std::vector<WordCopy>{});
}

// Three words down, side by side, whose first letters spell SEX across the
// top, which no fill letter can mend; ASSET along the bottom holds ASS and
// SET as the typed word's own. No avoided word here reads through a fill
// letter, so nothing is drawn again.
TEST(CopyFreeFill, AnAvoidedWordAcrossPlacedWordsIsCountedAndOneInsideAWordIsNot) {
  const Finished f =
      finished({{"SO", {1, 1, down}}, {"EG", {2, 1, down}}, {"XI", {3, 1, down}}, {"ASSET", {1, 3, right}}},
               {"SEXQZ", "OGIQZ", "ASSET"});
  const struct {
    std::vector<Word> avoid;
    int across;
  } cases[] = {
      {{U"SEX"}, 1},          // across three words
      {{U"XES"}, 1},          // backwards too
      {{U"ASS"}, 0},          // inside ASSET
      {{U"SET", U"TES"}, 0},  // inside ASSET, both ways
      {{U"DOG", U"CAT"}, 0}, {{}, 0},
  };
  for (const auto& c : cases) {
    Finished g = f;
    test::ScriptedRandom random;  // no draw is due: the grid stays as it was
    AvoidedWords avoided{c.avoid};
    copyFreeFill(g.grid, g.words, g.placements, random, &avoided);
    EXPECT_EQ(avoided.acrossWords, c.across) << c.avoid.size() << " words";
    EXPECT_EQ(avoided.left, 0);
    EXPECT_EQ(rowsOf(g.grid), rowsOf(f.grid));
  }
  // Two words and a fill letter spell GIQ: the fill letter is drawn again,
  // and what reads there then counts as mended, not as across the words.
  Finished g = f;
  test::ScriptedRandom random;
  random.draws({FillDraw('W')});
  const std::vector<Word> giq = {U"GIQ"};
  AvoidedWords avoided{giq};
  copyFreeFill(g.grid, g.words, g.placements, random, &avoided);
  EXPECT_EQ(g.grid.rowText(2), U"OGIWZ");
  EXPECT_EQ(avoided.acrossWords, 0);
  EXPECT_EQ(avoided.left, 0);
}

}  // namespace
}  // namespace qx::engine
