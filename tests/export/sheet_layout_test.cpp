// Where the sheet's parts stand: sizes a solver reads with ease, on one
// page, for every grid and list the search can make.
#include "export/sheet_layout.h"

#include <gtest/gtest.h>

#include "export_samples.h"

namespace qx {
namespace {

struct Shape {
  int cols, rows, words;
};

const char* paperName(Paper paper) { return paper == Paper::A4 ? "A4" : "letter"; }

// The lowest point the layout draws at: its last line, or its list.
double bottomOf(const SheetLayout& l, int rows) {
  // Heights grow down the page, so the lowest point is the largest value. Grid and list are
  // compared because either may end further down than the other.
  double bottom = std::max(l.gridTop + rows * l.cell, l.list.top + l.list.lines * l.list.lineHeight);
  for (const SheetLine& line : l.below) bottom = std::max(bottom, line.baseline);
  return bottom;
}

// Sheet and key are both held to the word size and the bottom margin, but the grid's width is
// measured on the sheet alone.
TEST(SheetLayout, ShortListsAreSetAtFourteenPointOrMoreAndSmallGridsGrowToThePagesWidth) {
  const Shape shapes[] = {{2, 2, 1}, {5, 5, 3}, {8, 8, 10}, {12, 12, 20}, {15, 15, 20}, {19, 19, 20}};
  for (const Paper paper : {Paper::A4, Paper::Letter}) {
    // The width left for drawing is the page less one margin on each side.
    const double inner = paperSize(paper).x - 2 * kSheetMargin;
    for (const Shape& s : shapes) {
      SCOPED_TRACE(std::to_string(s.cols) + " columns, " + std::to_string(s.words) + " words on " +
                   paperName(paper));
      const Puzzle p = test::packedPuzzle("Young Readers", s.cols, s.rows, s.words);
      for (const bool keyPage : {false, true}) {
        const SheetLayout l = sheetLayout(p, paper, keyPage);
        EXPECT_TRUE(l.legible);
        EXPECT_GE(l.list.size, kShortListWordSize) << (keyPage ? "key" : "sheet");
        EXPECT_LE(bottomOf(l, s.rows), l.height - kSheetMargin);
      }
      // A grid of up to 5 columns takes the page's width; a larger one
      // still takes most of it.
      const SheetLayout sheet = sheetLayout(p, paper, false);
      // Shapes of 2 and 5 columns meet the stricter bound, with 0.99 rather than 1 leaving room
      // for rounding; those of 8 to 19 columns need just over three quarters of the width.
      if (s.cols <= 5)
        EXPECT_GT(s.cols * sheet.cell, 0.99 * inner);
      else
        EXPECT_GT(s.cols * sheet.cell, 0.75 * inner);
    }
  }
}

TEST(SheetLayout, LargeGridsAndLongListsAreLegibleOnOnePageOfEitherPaper) {
  // Besides the full 40 x 40 grid, a wide flat one and a tall narrow one are tried, since either
  // the width or the height may be what limits the cells.
  const Shape shapes[] = {{31, 30, 95}, {40, 40, 150}, {40, 40, 60}, {40, 12, 60}, {12, 40, 40}};
  for (const Paper paper : {Paper::A4, Paper::Letter}) {
    for (const Shape& s : shapes) {
      SCOPED_TRACE(std::to_string(s.cols) + " x " + std::to_string(s.rows) + ", " + std::to_string(s.words) +
                   " words on " + paperName(paper));
      const Puzzle p = test::packedPuzzle("Puzzle Book", s.cols, s.rows, s.words);
      for (const bool keyPage : {false, true}) {
        const SheetLayout l = sheetLayout(p, paper, keyPage);
        // The layout's own verdict is checked together with the sizes it rests on, so a flag that
        // is set while cells or words are too small still fails. Key cells have a minimum of their
        // own.
        EXPECT_TRUE(l.legible) << (keyPage ? "key" : "sheet");
        EXPECT_GE(l.cell, keyPage ? kLegibleKeyCell : kLegibleCell);
        EXPECT_GE(l.list.size, kLegibleWordSize);
        EXPECT_LE(bottomOf(l, s.rows), l.height - kSheetMargin);
      }
    }
  }
}

// The rightmost point the layout draws at, and its leftmost: its list's
// columns and its grid.
std::array<double, 2> sidesOf(const SheetLayout& l, int cols) {
  // The left side comes first in the pair and the right second, as the half-page test unpacks
  // them. The list must have at least one column, since front() of an empty one is undefined.
  return {std::min(l.gridLeft, l.list.columnLeft.front()), l.gridLeft + cols * l.cell};
}

TEST(SheetLayout, HalfAPageHoldsASmallPuzzleButNotALargeOne) {
  const Puzzle small = test::packedPuzzle("Pets", 10, 10, 10);
  const Puzzle large = test::packedPuzzle("Puzzle Book", 19, 19, 60);
  for (const Paper paper : {Paper::A4, Paper::Letter}) {
    SCOPED_TRACE(paperName(paper));
    const double half = paperSize(paper).x / 2;
    for (int slot = 0; slot < 2; ++slot) {
      // Slot 0 passes {1, 0, 2} and must stay between the left margin and the middle of the page;
      // slot 1 passes {2, 1, 2} and must stay between the middle and the right margin.
      const SheetLayout l = sheetLayout(small, paper, false, {slot + 1, slot, 2});
      EXPECT_TRUE(l.legible);
      const auto [left, right] = sidesOf(l, small.grid.cols());
      constexpr double kRounding = 1e-9;
      // The bounds are sums of doubles, so a side that lies exactly on one may miss it by a
      // rounding error.
      EXPECT_GE(left, (slot == 0 ? kSheetMargin : half) - kRounding);
      EXPECT_LE(right, (slot == 0 ? half : l.width - kSheetMargin) + kRounding);
      for (const SheetLine& line : l.above)
        EXPECT_GE(line.left, (slot == 0 ? kSheetMargin : half) - kRounding) << line.text;
      EXPECT_LE(bottomOf(l, small.grid.rows()), l.height - kSheetMargin);
    }
    // The same large puzzle is laid out on half a page and then on a whole one, which shows that
    // the lost space makes it illegible and not the puzzle itself. The layout reports this by its
    // flag.
    EXPECT_FALSE(sheetLayout(large, paper, false, {1, 0, 2}).legible);
    EXPECT_TRUE(sheetLayout(large, paper, false).legible);
  }
}

}  // namespace
}  // namespace qx
