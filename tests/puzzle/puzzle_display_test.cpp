/*
 * Checks how PuzzleDisplay frames the grid on the screen and how RandomFill replaces the empty
 * cells. Most tests build a grid from row texts with makeGrid, show it, and compare screen cells
 * with the grid. The fill tests that look for letters on the screen call PuzzleDisplay first,
 * because RandomFill writes into a frame that is already there and draws none itself.
 */
#include "puzzle/puzzle_display.h"

#include <gtest/gtest.h>

#include "puzzle/grid_sizing.h"
#include "support/puzzles.h"
#include "support/test_state.h"

namespace qx {
namespace {

// A grid of the given size with its cells set from the rows' texts.
void makeGrid(ProgramState& s, const std::vector<std::string>& rows) {
  s.gridRows = static_cast<int16_t>(rows.size());
  s.gridCols = static_cast<int16_t>(rows.empty() ? 0 : rows[0].size());
  s.PuzzleGrid.redim(s.gridCols, s.gridRows);
  for (int r = 1; r <= s.gridRows; ++r)
    for (int c = 1; c <= s.gridCols; ++c) s.PuzzleGrid.at(c, r) = std::string(1, rows[r - 1][c - 1]);
}

TEST(PuzzleDisplay, CentresTheFrameForEveryWidth) {
  // Indexed by width, with entry 0 unused. A width of 5 gives left edge 38 and right edge 38 + 5 +
  // 1 = 44.
  const int expected[20] = {0, 40, 39, 38, 38, 38, 37, 36, 36, 36, 35, 34, 34, 34, 33, 32, 32, 32, 31, 30};
  for (int cols = 1; cols <= 19; ++cols) {
    test::TestState t;
    makeGrid(t.s, {std::string(cols, 'A')});
    PuzzleDisplay(t.s);
    EXPECT_EQ(gridLeftColumn(cols), expected[cols]) << cols << " columns";
    EXPECT_EQ(t.console.charAt(1, expected[cols]), 201) << cols << " columns";
    EXPECT_EQ(t.console.charAt(1, expected[cols] + cols + 1), 187) << cols << " columns";
  }
}

TEST(PuzzleDisplay, DrawsTheFramedCellsInTheirColours) {
  test::TestState t;
  makeGrid(t.s, {"AB", "C" + test::kBlock});
  // Moves the cursor away first, to show that the frame starts on row 1 wherever the cursor stood.
  t.console.locate(10, 10);
  PuzzleDisplay(t.s);
  EXPECT_EQ(t.console.text(1), std::string(38, ' ') + "\xC9\xCD\xCD\xBB");
  EXPECT_EQ(t.console.text(2), test::FramedRow(39, "AB"));
  EXPECT_EQ(t.console.text(3), test::FramedRow(39, "C" + test::kBlock));
  EXPECT_EQ(t.console.text(4), std::string(38, ' ') + "\xC8\xCD\xCD\xBC");
  for (int col : {39, 42}) EXPECT_EQ(t.console.cellAt(2, col), (Cell{186, 15, 0}));
  EXPECT_EQ(t.console.cellAt(3, 40), (Cell{'C', 7, 0}));
  EXPECT_EQ(t.console.cellAt(4, 40).fg, 15);
  // Two grid rows and two frame rows end on row 4, leaving the cursor at the start of the next
  // one.
  EXPECT_EQ(t.console.row(), 5);
  EXPECT_EQ(t.console.col(), 1);
  EXPECT_EQ(t.console.fg(), 7);
}

TEST(PuzzleDisplay, NoPuzzleYetDrawsAnEmptyFrame) {
  test::TestState t;
  PuzzleDisplay(t.s);
  EXPECT_EQ(t.console.text(1), std::string(39, ' ') + "\xC9\xBB");
  // Without a grid the two edges stand side by side, yet one row is still drawn between top and
  // bottom.
  EXPECT_EQ(t.console.text(2), test::FramedRow(40, ""));
  EXPECT_EQ(t.console.text(3), std::string(39, ' ') + "\xC8\xBC");
  EXPECT_EQ(t.console.row(), 4);
}

TEST(PuzzleDisplay, NineteenRowsEndOnRowTwentyOne) {
  test::TestState t;
  makeGrid(t.s, std::vector<std::string>(19, std::string(19, 'Q')));
  PuzzleDisplay(t.s);
  EXPECT_EQ(t.console.charAt(21, 30), 200);
  EXPECT_EQ(t.console.charAt(21, 50), 188);
  EXPECT_EQ(t.console.text(20), test::FramedRow(30, std::string(19, 'Q')));
  // The largest frame tested takes 19 + 2 = 21 rows, so the status texts from row 22 down stay
  // clear of it.
  EXPECT_EQ(t.console.row(), 22);
}

TEST(PuzzleDisplay, CellsWithoutTextAreSkipped) {
  // A sized grid before any search holds empty texts; nothing may break.
  test::TestState t;
  test::UseOrderedWords(t.s, {"ABC"});
  t.s.fillPercent = 100;
  GridSizing(t.s);
  PuzzleDisplay(t.s);
  EXPECT_EQ(t.console.text(2), test::FramedRow(38, ""));
  RandomFill(t.s);
  // An empty text is not the empty cell mark, so the fill leaves it as it is.
  EXPECT_EQ(test::GridRow(t.s, 1), "");
}

TEST(RandomFill, FillsEmptyCellsColumnByColumnInPlace) {
  test::TestState t;
  const std::string b = test::kBlock;
  makeGrid(t.s, {b + "X" + b, b + b + "Y"});
  PuzzleDisplay(t.s);
  for (char letter : {'A', 'B', 'C', 'Z'}) t.random.draws({test::FillDraw(letter)});
  RandomFill(t.s);
  // Order: (1,1), (1,2), (2,2), (3,1).
  EXPECT_EQ(test::GridRow(t.s, 1), "AXZ");
  EXPECT_EQ(test::GridRow(t.s, 2), "BCY");
  EXPECT_EQ(t.console.text(2), test::FramedRow(38, "AXZ"));
  EXPECT_EQ(t.console.text(3), test::FramedRow(38, "BCY"));
  // With the left edge in column 38, this is grid cell (2,2), the C just filled in.
  EXPECT_EQ(t.console.cellAt(3, 40).fg, 7);
}

TEST(RandomFill, LeavesAFullGridAndTheScreenAlone) {
  test::TestState t;
  makeGrid(t.s, {"AB", "CD"});
  t.random.draws({test::FillDraw('Q')});
  RandomFill(t.s);
  EXPECT_EQ(test::GridRow(t.s, 1) + test::GridRow(t.s, 2), "ABCD");
  // The grid was never displayed, so a blank row shows that the fill wrote nothing.
  EXPECT_EQ(t.console.text(2), "");
  EXPECT_EQ(t.random.next(), test::FillDraw('Q'));  // not drawn
}

TEST(RandomFill, LettersFromTheLowestToTheHighestDraw) {
  test::TestState t;
  makeGrid(t.s, {test::kBlock + test::kBlock});
  PuzzleDisplay(t.s);
  // The ends of the draw range: 0 must give A, and a draw just below 1 must still give Z and not
  // the character after it.
  t.random.draws({0.0, 0.999999});
  RandomFill(t.s);
  EXPECT_EQ(test::GridRow(t.s, 1), "AZ");
}

}  // namespace
}  // namespace qx
