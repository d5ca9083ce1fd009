/*
 * Checks the grid that GridSizing picks from the word list and fillPercent, and the arrays it
 * rebuilds to match. The sides start from the lengths of the first two words, and the smaller
 * grows until the area reaches letters * 100 / fillPercent. Each side is then limited to 19, which
 * is also the result for a fill of 0 or less.
 */
#include "puzzle/grid_sizing.h"

#include <gtest/gtest.h>

#include "support/puzzles.h"
#include "support/test_state.h"

namespace qx {
namespace {

struct SizingCase {
  const char* what;
  std::vector<std::string> words;
  int fillPercent;
  int cols;
  int rows;
};

class GridSizingTest : public ::testing::TestWithParam<SizingCase> {};

TEST_P(GridSizingTest, GrowsTheSmallerSideThenLimits) {
  const SizingCase& c = GetParam();
  test::TestState t;
  test::UseOrderedWords(t.s, c.words);
  t.s.fillPercent = static_cast<int16_t>(c.fillPercent);
  GridSizing(t.s);
  EXPECT_EQ(t.s.gridCols, c.cols) << c.what;
  EXPECT_EQ(t.s.gridRows, c.rows) << c.what;
}

const std::vector<std::string> kTwelveThreeThree = {"ABCDEFGHIJKL", "ABC", "DEF"};

// The words of kTwelveThreeThree have 18 letters, so 50 percent asks for 36 cells, which 12 x 3
// meets without growth. ABCD to Q have 17 letters: 4 x 4 = 16 is too small, and the tie adds a
// column. Names use the index because GoogleTest does not allow the blanks and commas of the
// descriptions in a test name.
INSTANTIATE_TEST_SUITE_P(
    Cases, GridSizingTest,
    ::testing::Values(
        SizingCase{"demonstration, target 262.5", test::kDemonstrationWords, 80, 17, 16},
        SizingCase{"one word: rows grow from 0", {"MOUSE"}, 100, 5, 1},
        SizingCase{"area equal to the target ends the growth", kTwelveThreeThree, 50, 12, 3},
        SizingCase{
            "square below the target grows a column first", {"ABCD", "EFGH", "IJKL", "MNOP", "Q"}, 100, 5, 4},
        SizingCase{"above 100 percent the lengths stay", kTwelveThreeThree, 200, 12, 3},
        SizingCase{"target above 361 gives the limit", test::kDemonstrationWords, 50, 19, 19},
        SizingCase{"tiny percentage, huge target, no overflow", test::kDemonstrationWords, 1, 19, 19},
        SizingCase{"fill 0 takes the largest grid", {"MOUSE"}, 0, 19, 19},
        SizingCase{"negative fill takes the largest grid", {"MOUSE"}, -5, 19, 19},
        SizingCase{"limit after the growth: a long word", {std::string(25, 'A'), "BC"}, 100, 19, 2}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

TEST(GridSizing, RecreatesTheArraysEmpty) {
  test::TestState t;
  test::UseOrderedWords(t.s, {"MOUSE", "HORSE", "BIRD", "DOG", "CAT"});
  t.s.fillPercent = 100;
  // Other sizes and contents go in first, so the checks below show that none of them survive the
  // call.
  t.s.PuzzleGrid.redim(3, 3);
  t.s.PuzzleGrid.at(1, 1) = "X";
  t.s.PlacedFlags.redim(9);
  t.s.PlacedFlags[2] = -1;
  GridSizing(t.s);
  ASSERT_EQ(t.s.PuzzleGrid.lastCol(), 5);
  ASSERT_EQ(t.s.PuzzleGrid.lastRow(), 5);
  // Index 0 exists too and must be empty like the rest. The 5 x 5 comes from MOUSE and HORSE: 25
  // cells are already enough for the 20 letters.
  for (int c = 0; c <= 5; ++c)
    for (int r = 0; r <= 5; ++r) EXPECT_EQ(t.s.PuzzleGrid.at(c, r), "");
  ASSERT_EQ(t.s.PlacedFlags.lastIndex(), 5);
  for (int i = 0; i <= 5; ++i) EXPECT_EQ(t.s.PlacedFlags[i], 0);
  ASSERT_EQ(t.s.PlacementStack.lastLevel(), 5);
  EXPECT_EQ(t.s.PlacementStack.at(5, stack::startRow), 0);
}

}  // namespace
}  // namespace qx
