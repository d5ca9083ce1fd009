#include "make/avoided_spelling.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qx {
namespace {

engine::Grid gridOfRows(const std::vector<std::string>& rows) {
  engine::Grid grid(static_cast<int>(rows[0].size()), static_cast<int>(rows.size()));
  for (int r = 1; r <= grid.rows(); ++r)
    for (int c = 1; c <= grid.cols(); ++c)
      grid.set(c, r, static_cast<uint8_t>(rows[static_cast<size_t>(r - 1)][static_cast<size_t>(c - 1)]));
  return grid;
}

// Three words down, side by side, whose first letters spell SEX across the
// top, which no fill letter can mend; ASSET along the bottom holds ASS and
// SET as the typed word's own.
TEST(AvoidedSpelling, AcrossPlacedWordsCountsAndInsideOneWordDoesNot) {
  const engine::Grid grid = gridOfRows({"SEXQZ", "OGIZQ", "ASSET"});
  const std::vector<std::string> words = {"SO", "EG", "XI", "ASSET"};
  using engine::Direction;
  const std::vector<engine::Placement> placements = {{0, {1, 1, Direction::down}},
                                                     {1, {2, 1, Direction::down}},
                                                     {2, {3, 1, Direction::down}},
                                                     {3, {1, 3, Direction::right}}};
  const struct {
    std::vector<std::string> avoid;
    bool spelt;
  } cases[] = {
      {{"SEX"}, true},          // across three words
      {{"XES"}, true},          // backwards too
      {{"ASS"}, false},         // inside ASSET
      {{"SET", "TES"}, false},  // inside ASSET, both ways
      {{"GIZ"}, true},          // two words and a fill letter
      {{"DOG", "CAT"}, false}, {{}, false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(spellsAvoidedAcrossWords(grid, c.avoid, words, placements), c.spelt)
        << c.avoid.size() << " words";
}

}  // namespace
}  // namespace qx
