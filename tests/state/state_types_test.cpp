#include "state/state_types.h"

#include <gtest/gtest.h>

#include <string>

#include "support/error_number.h"

namespace qx {
namespace {

using test::errorNumberOf;

// Every index from 0 to the last is there and empty; one step outside
// either end is error 9, as is every index after a redim to nothing.
template <class T>
void expectBounds(const char* what) {
  CheckedArray<T> a;
  a.redim(3);
  EXPECT_EQ(a.lastIndex(), 3) << what;
  for (int i = 0; i <= 3; ++i) EXPECT_EQ(a[i], T()) << what << " " << i;
  for (int outside : {-1, 4})
    EXPECT_EQ(errorNumberOf([&] { (void)a[outside]; }), err::SubscriptOutOfRange) << what;
  a.redim(-1);
  EXPECT_EQ(a.lastIndex(), -1) << what;
  EXPECT_EQ(errorNumberOf([&] { (void)a[0]; }), err::SubscriptOutOfRange) << what;
}

TEST(CheckedArray, IndexesOutsideAreErrorNine) {
  expectBounds<std::string>("texts");
  expectBounds<int16_t>("integers");
}

TEST(CheckedArray, RedimEmptiesWhatWasThere) {
  TextArray words(2);
  words[2] = "CAT";
  words.redim(2);
  EXPECT_EQ(words[2], "");
}

TEST(PuzzleGridArray, CellsOutsideAreErrorNine) {
  PuzzleGridArray grid;
  grid.redim(3, 2);
  grid.at(3, 2) = "A";
  EXPECT_EQ(grid.at(3, 2), "A");
  EXPECT_EQ(grid.at(2, 2), "");  // each cell is a place of its own
  EXPECT_EQ(grid.at(3, 1), "");
  for (const std::pair<int, int>& cell : {std::pair{4, 0}, {0, 3}, {-1, 0}, {0, -1}})
    EXPECT_EQ(errorNumberOf([&] { (void)grid.at(cell.first, cell.second); }), err::SubscriptOutOfRange)
        << cell.first << "," << cell.second;
}

TEST(PlacementStackArray, LevelsAndFieldsOutsideAreErrorNine) {
  PlacementStackArray levels;
  levels.redim(2);
  levels.at(2, stack::startRow) = 7;
  EXPECT_EQ(levels.at(2, stack::startRow), 7);
  for (const std::pair<int, int>& row : {std::pair{3, 0}, {-1, 0}, {0, 4}, {0, -1}})
    EXPECT_EQ(errorNumberOf([&] { (void)levels.at(row.first, row.second); }), err::SubscriptOutOfRange)
        << row.first << "," << row.second;
}

}  // namespace
}  // namespace qx
