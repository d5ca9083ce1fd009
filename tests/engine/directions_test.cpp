/*
 * Checks the eight directions from each side they are used from: number, column and row step, JSON
 * name, cycle and set. One table drives the lookups, so each number is tied to its step and name,
 * and back again.
 */
#include "engine/directions.h"

#include <gtest/gtest.h>

namespace qx::engine {
namespace {

TEST(Directions, NumberedAndNamedAsThePuzzleFileAndTheJsonKeepThem) {
  struct Case {
    int number;
    int dc, dr;
    const char* json;
  };
  const Case cases[] = {{1, +1, 0, "right"},      {2, 0, +1, "down"},     {3, +1, +1, "down-right"},
                        {4, -1, -1, "up-left"},   {5, -1, 0, "left"},     {6, 0, -1, "up"},
                        {7, -1, +1, "down-left"}, {8, +1, -1, "up-right"}};
  for (const Case& c : cases) {
    const std::optional<Direction> d = directionNumbered(c.number);
    ASSERT_TRUE(d) << c.number;
    EXPECT_EQ(numberOf(*d), c.number);
    EXPECT_EQ(info(*d).dc, c.dc) << c.json;
    EXPECT_EQ(info(*d).dr, c.dr) << c.json;
    EXPECT_EQ(info(*d).jsonName, c.json);
    EXPECT_EQ(directionNamed(c.json), d);
  }
  // 0 and 9 lie just outside the range 1 to 8 and give an empty optional, as an unknown name does.
  EXPECT_FALSE(directionNumbered(0));
  EXPECT_FALSE(directionNumbered(9));
  EXPECT_FALSE(directionNamed("sideways"));
}

TEST(Directions, TheCycleRunsThroughAllInTheOrderOfTheirNumbers) {
  Direction d = Direction::upLeft;
  std::vector<int> numbers;
  // The number is kept before d moves on, so 4 comes first, 8 is followed by 1, and the eighth
  // step brings d back to upLeft.
  for (int i = 0; i < kDirectionCount; ++i, d = nextDirection(d)) numbers.push_back(numberOf(d));
  EXPECT_EQ(numbers, (std::vector<int>{4, 5, 6, 7, 8, 1, 2, 3}));
  EXPECT_EQ(d, Direction::upLeft);
}

TEST(Directions, ASetAlwaysHoldsRight) {
  const DirectionSet down = DirectionSet::only({Direction::down});
  EXPECT_TRUE(down.contains(Direction::right));  // the first word's direction
  EXPECT_TRUE(down.contains(Direction::down));
  EXPECT_FALSE(down.contains(Direction::up));
  // Naming right as well makes no difference, since the set holds it anyway.
  EXPECT_EQ(DirectionSet::only({Direction::right, Direction::down}), down);
  for (const DirectionInfo& d : kDirections) EXPECT_TRUE(DirectionSet::all().contains(d.direction));
}

}  // namespace
}  // namespace qx::engine
