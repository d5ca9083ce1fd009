/*
 * Tests reading a letter grid in eight numbered directions. Given a start, a direction and a
 * length, readAlong returns the text, while placesOf goes the other way and lists the starts and
 * directions where a word reads. Columns and rows count from 1.
 */
#include "puzzle/grid_reading.h"

#include <gtest/gtest.h>

#include "support/error_number.h"
#include "support/puzzles.h"

namespace qx {
namespace {}  // namespace

// Kept outside the unnamed namespace so that GoogleTest's argument-dependent lookup can find it
// and failed comparisons show column, row and direction.
void PrintTo(const GridPlace& p, std::ostream* os) {
  *os << "(" << p.col << "," << p.row << " direction " << p.direction << ")";
}

namespace {

const PuzzleGridArray kGrid = test::gridOfRows({"ABC", "DEF", "GHI"});

TEST(GridReading, ReadsAlongEveryDirectionAndNothingThatLeavesTheGrid) {
  struct Case {
    int col, row, direction, length;
    std::string text;
  };
  const std::vector<Case> cases = {
      {1, 1, 1, 3, "ABC"},
      {2, 1, 2, 3, "BEH"},
      {1, 1, 3, 3, "AEI"},
      {3, 3, 4, 3, "IEA"},
      {3, 2, 5, 3, "FED"},
      {1, 3, 6, 3, "GDA"},
      {3, 1, 7, 3, "CEG"},
      {1, 3, 8, 3, "GEC"},
      {2, 2, 6, 2, "EB"},
      {3, 3, 1, 1, "I"},
      // the last letter or the first would fall outside
      {2, 1, 1, 3, ""},
      {1, 1, 6, 2, ""},
      {3, 3, 3, 2, ""},
      {0, 1, 1, 1, ""},
      {1, 4, 6, 1, ""},
      {1, 1, 1, 0, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(readAlong(kGrid, 3, 3, c.col, c.row, c.direction, c.length), c.text)
        << c.col << "," << c.row << " direction " << c.direction << " length " << c.length;
  }
  // Direction 9 throws even from a valid start, whereas a path that leaves the grid gives an empty
  // string.
  EXPECT_EQ(test::errorNumberOf([] { readAlong(kGrid, 3, 3, 1, 1, 9, 1); }), err::SubscriptOutOfRange);
}

TEST(GridReading, FindsEveryPlaceAWordReads) {
  const PuzzleGridArray grid = test::gridOfRows({"ABA", "XBX", "ABA"});
  // The order is by row, then column, then direction. ABA reads the same both ways, so each of its
  // 4 lines is listed from both ends: 8 places.
  EXPECT_EQ(placesOf(grid, 3, 3, "ABA"),
            (std::vector<GridPlace>{
                {1, 1, 1}, {1, 1, 3}, {3, 1, 5}, {3, 1, 7}, {1, 3, 1}, {1, 3, 8}, {3, 3, 4}, {3, 3, 5}}));
  EXPECT_EQ(placesOf(grid, 3, 3, "XBX"), (std::vector<GridPlace>{{1, 2, 1}, {3, 2, 5}}));
  // A single letter reads from its one cell in all eight directions.
  EXPECT_EQ(placesOf(kGrid, 3, 3, "E").size(), 8u);
  EXPECT_TRUE(placesOf(kGrid, 3, 3, "ABCD").empty());
  EXPECT_TRUE(placesOf(kGrid, 3, 3, "").empty());
}

}  // namespace
}  // namespace qx
