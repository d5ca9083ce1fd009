#include "engine/grid_sizing.h"

#include <gtest/gtest.h>

namespace qx::engine {
namespace {

TEST(GridSizing, MeasuresTheLettersAndTheTwoGreatestLengths) {
  struct Case {
    std::vector<Word> words;
    WordMeasures expected;
  };
  const Case cases[] = {
      {{U"CAT", U"DOG"}, {6, 3, 3}},
      {{U"ABCD", U"AB", U"ABCD"}, {10, 4, 4}},
      {{U"AB", U"ABCD", U"ABC"}, {9, 4, 3}},
      {{U"ABC", U"ABCDE"}, {8, 5, 3}},  // the old largest becomes the second
      {{U"A"}, {1, 1, 0}},
      {{}, {0, 0, 0}},
  };
  for (const Case& c : cases) {
    const WordMeasures m = measureWords(c.words);
    EXPECT_EQ(m.letters, c.expected.letters) << c.words.size() << " words";
    EXPECT_EQ(m.longest, c.expected.longest) << c.words.size() << " words";
    EXPECT_EQ(m.secondLongest, c.expected.secondLongest) << c.words.size() << " words";
  }
}

TEST(GridSizing, GrowsTheSmallerSideThenCutsToTheLargestSideAsked) {
  struct Case {
    WordMeasures words;
    int fill, mostSide;
    GridSize expected;
  };
  const Case cases[] = {
      {{210, 11, 9}, 80, 19, {17, 16}},  // the demonstration: target 262.5
      {{5, 5, 0}, 100, 19, {5, 1}},      // one word: the rows grow from 0
      {{18, 12, 3}, 50, 19, {12, 3}},    // an area equal to the target ends the growth
      {{17, 4, 4}, 100, 19, {5, 4}},     // a square grows a column first
      {{210, 11, 9}, 50, 19, {19, 19}},  // target above 361
      {{210, 11, 9}, 50, 40, {21, 20}},  // the same under the engine's own limit
      {{1200, 19, 19}, 80, 40, {39, 39}}, {{210, 11, 9}, 1, 40, {40, 40}},  // a huge target, no overflow
      {{5, 5, 0}, 0, 40, {40, 40}},     // no share reachable: the largest grid
      {{27, 25, 2}, 100, 19, {19, 2}},  // the limit comes after the growth
  };
  for (const Case& c : cases)
    EXPECT_EQ(gridSizeFor(c.words, c.fill, c.mostSide), c.expected)
        << c.words.letters << " letters at " << c.fill << " percent up to " << c.mostSide;
}

TEST(GridSizing, TheNextLargerGridGrowsTheSmallerSideUpToTheLargest) {
  struct Case {
    GridSize from;
    int mostSide;
    std::optional<GridSize> next;
  };
  const Case cases[] = {
      {{31, 30}, 40, GridSize{31, 31}}, {{31, 31}, 40, GridSize{32, 31}}, {{12, 3}, 40, GridSize{12, 4}},
      {{40, 12}, 40, GridSize{40, 13}}, {{12, 40}, 40, GridSize{13, 40}}, {{19, 19}, 19, std::nullopt},
      {{40, 40}, 40, std::nullopt},     {{19, 5}, 19, GridSize{19, 6}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(nextLargerGrid(c.from, c.mostSide), c.next) << c.from.cols << " x " << c.from.rows;
}

}  // namespace
}  // namespace qx::engine
