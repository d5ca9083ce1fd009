/*
 * Checks how words are read, found and written on small grids, with columns and rows counted from
 * 1 and the column given first. The reading and finding tests share one constant grid; the others
 * build their own.
 */
#include "engine/grid.h"

#include <gtest/gtest.h>

#include "engine_values.h"

namespace qx::engine {
namespace {

const Grid kGrid = gridOfRows({"ABC", "DEF", "GHI"});

TEST(Grid, ReadsAlongEveryDirectionAndNothingThatLeavesTheGrid) {
  struct Case {
    int col, row;
    Direction direction;
    int length;
    std::string text;
  };
  using enum Direction;
  // A read gives the full length or an empty word, not a part: three letters rightwards from
  // column 2 would need column 4 of 3. Length 0 is empty too.
  const std::vector<Case> cases = {
      {1, 1, right, 3, "ABC"},
      {2, 1, down, 3, "BEH"},
      {1, 1, downRight, 3, "AEI"},
      {3, 3, upLeft, 3, "IEA"},
      {3, 2, left, 3, "FED"},
      {1, 3, up, 3, "GDA"},
      {3, 1, downLeft, 3, "CEG"},
      {1, 3, upRight, 3, "GEC"},
      {2, 2, up, 2, "EB"},
      {3, 3, right, 1, "I"},
      // the last letter or the first would fall outside
      {2, 1, right, 3, ""},
      {1, 1, up, 2, ""},
      {3, 3, downRight, 2, ""},
      {0, 1, right, 1, ""},
      {1, 4, up, 1, ""},
      {1, 1, right, 0, ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(readAlong(kGrid, {c.col, c.row, c.direction}, c.length), wordOf(c.text))
        << c.col << "," << c.row << " " << info(c.direction).jsonName << " length " << c.length;
}

TEST(Grid, FindsEveryPlaceAWordReads) {
  using enum Direction;
  const Grid grid = gridOfRows({"ABA", "XBX", "ABA"});
  // The order is part of the result: by row, then column, then direction number, so right (1)
  // precedes downRight (3) at the first cell. ABA reads the same backwards, so two rows and two
  // diagonals give eight places.
  EXPECT_EQ(placesOf(grid, U"ABA"), (std::vector<Start>{{1, 1, right},
                                                        {1, 1, downRight},
                                                        {3, 1, left},
                                                        {3, 1, downLeft},
                                                        {1, 3, right},
                                                        {1, 3, upRight},
                                                        {3, 3, upLeft},
                                                        {3, 3, left}}));
  EXPECT_EQ(placesOf(grid, U"XBX"), (std::vector<Start>{{1, 2, right}, {3, 2, left}}));
  // A single letter reads in every direction from its one cell, and each counts as a place.
  EXPECT_EQ(placesOf(kGrid, U"E").size(), 8u);
  EXPECT_TRUE(placesOf(kGrid, U"ABCD").empty());
  EXPECT_TRUE(placesOf(kGrid, U"").empty());
}

TEST(Grid, WritesAWordAlongItsDirection) {
  Grid grid(3, 3);
  // The start takes the first letter: C at (3,3), then A at (2,2) and T at (1,1).
  writeAlong(grid, {3, 3, Direction::upLeft}, U"CAT");
  EXPECT_EQ(rowsOf(grid), wordsOf({"T" + kEmpty + kEmpty, kEmpty + "A" + kEmpty, kEmpty + kEmpty + "C"}));
}

TEST(Grid, HoldsUpToFortyCellsASideAllEmpty) {
  const Grid big(40, 40);
  EXPECT_EQ(big.cols(), 40);
  EXPECT_EQ(big.at(40, 40), kEmptyCell);
  EXPECT_EQ(Grid(41, 50).cols(), kMostGridSide);  // cut to the largest side
  EXPECT_EQ(Grid(41, 50).rows(), kMostGridSide);
  EXPECT_EQ(Grid(3, 2), gridOfRows({kEmpty + kEmpty + kEmpty, kEmpty + kEmpty + kEmpty}));
  // Both hold six empty cells, so equality must look at the sides too.
  EXPECT_FALSE(Grid(3, 2) == Grid(2, 3));
}

}  // namespace
}  // namespace qx::engine
