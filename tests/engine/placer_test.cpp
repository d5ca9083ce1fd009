/*
 * Runs the placer on seeded draws and checks properties of what it makes instead of one fixed
 * layout: sound placements, an even spread, the ways a search ends, and layouts confined to a
 * shape. A typical test prepares its list, searches with a given seed and passes the result to the
 * shared soundness check. Placements name words by index, so the search and the checks must be
 * given the same list in the same order. The limits on spread and balance are counted over fixed
 * seeds, so a change in how draws are used can shift them.
 */
#include "engine/placer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/contained_words.h"
#include "engine/mask.h"
#include "engine_values.h"
#include "platform/random.h"
#include "support/puzzles.h"

namespace qx::engine {
namespace {

// This name hides the helper of the same name in the enclosing namespace, so the call for a list
// of strings has to be written with engine:: in front.
std::vector<Word> wordsOf(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> words;
  for (std::string w; in >> w;) words.push_back(w);
  // The make leaves out words inside others, as the placer expects.
  return withoutReversedContainedWords(withoutContainedWords(engine::wordsOf(words)));
}

// Each call seeds its own generator, so a result does not depend on searches run before it and a
// failing seed can be repeated alone.
PlacerResult placed(const std::vector<Word>& words, GridSize size, PlacerSettings settings, double seed) {
  SeededRandom random;
  random.seed(seed);
  return placeSpread(words, size, settings, random, silentObserver());
}

// What must hold of every arrangement made: each word once, reading where
// its placement says, along an allowed direction.
void expectSound(const std::vector<Word>& words, const PlacerResult& r, DirectionSet directions) {
  // The end and the count are asserted first, as the loop means little without them. With as many
  // placements as words and no index seen twice, no word can be missing.
  ASSERT_EQ(r.end, SearchEnd::made);
  ASSERT_EQ(r.placements.size(), words.size());
  std::set<int> seen;
  for (const Placement& p : r.placements) {
    EXPECT_TRUE(seen.insert(p.word).second) << printed(words[p.word]) << " placed twice";
    EXPECT_TRUE(directions.contains(p.start.direction)) << printed(words[p.word]);
    EXPECT_EQ(readAlong(r.grid, p.start, static_cast<int>(words[p.word].size())), words[p.word]);
  }
}

TEST(Placer, EveryWordOnceWhereItReadsAlongAnAllowedDirection) {
  using D = Direction;
  const struct {
    int words;
    GridSize size;
    DirectionSet directions;
  } cases[] = {
      {10, {15, 15}, DirectionSet::all()},
      {10, {12, 12}, DirectionSet::only({D::right, D::down})},
      {25, {20, 20}, DirectionSet::only({D::right, D::down, D::downRight, D::upRight})},
      {60, {25, 25}, DirectionSet::all()},
      {150, {40, 40}, DirectionSet::all()},  // tight: most cells hold a letter
      {3, {11, 3}, DirectionSet::only({D::right})},
  };
  for (const auto& c : cases)
    for (double seed : {1.0, 2.0, 3.0}) {
      SCOPED_TRACE(std::to_string(c.words) + " words, seed " + std::to_string(seed));
      const std::vector<Word> words = wordsOf(test::dictionaryLikeWords(c.words, seed));
      PlacerSettings settings;
      settings.directions = c.directions;
      settings.candidateBudget = 50'000'000;  // a fault ends the test rather than hangs it
      expectSound(words, placed(words, c.size, settings, seed), c.directions);
    }
}

// The word the program's printed hint names along the bottom, for its
// puzzle file; else the hint's word is any one, drawn.
TEST(Placer, TheFirstWordRunsAlongTheBottomWhereAskedAndIsDrawnElse) {
  const std::vector<Word> words = wordsOf("LION TIGER BEAR ZEBRA HORSE CAMEL HIPPO RHINO");
  PlacerSettings alongBottom;
  alongBottom.firstAlongBottom = true;
  std::set<int> hinted;
  for (double seed = 1; seed <= 40; ++seed) {
    const PlacerResult fixed = placed(words, {12, 12}, alongBottom, seed);
    expectSound(words, fixed, DirectionSet::all());
    // The hint's word is the first placement, so the order of the list matters. It must end in the
    // last column: TIGER, with five letters, starts at column 12 - 5 + 1 = 8.
    const Placement& first = fixed.placements.front();
    EXPECT_EQ(first.start,
              (Start{12 - static_cast<int>(words[first.word].size()) + 1, 12, Direction::right}));
    // The same seed without the setting; only which word comes first is kept, to show that it
    // varies.
    hinted.insert(placed(words, {12, 12}, {}, seed).placements.front().word);
  }
  EXPECT_GE(hinted.size(), 6u);  // of 8 words
}

TEST(Placer, WordsSpreadOverTheGridAndTheDirectionsBalance) {
  const std::vector<Word> words = wordsOf("LION TIGER BEAR ZEBRA GIRAFFE MONKEY ELEPHANT HIPPO RHINO CAMEL");
  std::map<Direction, int> uses;
  int regionsWithout = 0;  // of the 3 x 3 regions of each grid, those no word passes
  for (double seed = 1; seed <= 50; ++seed) {
    const PlacerResult r = placed(words, {15, 15}, {}, seed);
    ASSERT_EQ(r.end, SearchEnd::made);
    std::set<int> regions;
    for (const Placement& p : r.placements) {
      ++uses[p.start.direction];
      const DirectionInfo& d = info(p.start.direction);
      // Integer division turns a cell into its 5 x 5 region, numbered 0 to 8: row 7, column 12
      // gives 6 / 5 * 3 + 11 / 5 = 5.
      for (int i = 0; i < static_cast<int>(words[p.word].size()); ++i)
        regions.insert((p.start.row + i * d.dr - 1) / 5 * 3 + (p.start.col + i * d.dc - 1) / 5);
    }
    regionsWithout += 9 - static_cast<int>(regions.size());
  }
  EXPECT_LE(regionsWithout, 15);  // of 450
  // The map has entries only for directions that were used, so one never used would escape the
  // comparison below unless all eight are required here.
  ASSERT_EQ(uses.size(), 8u);
  const auto [least, most] = std::minmax_element(
      uses.begin(), uses.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
  // Ten words in 50 grids make 500 placements, or about 62 for each direction if they were
  // perfectly even.
  EXPECT_LE(most->second, 2 * least->second);
}

TEST(Placer, EndsAtItsBudgetOrAStopRequestWithoutLeavingAWordOut) {
  // Forty words of three letters cannot all go into sixteen cells.
  std::vector<Word> words;
  // The words use 5 vowels and 16 consonants. That is 21 different letters, and 16 cells can show
  // at most 16.
  for (const char* first : {"A", "E", "I", "O", "U"})
    for (const char* rest : {"BC", "DF", "GH", "JK", "LM", "NP", "QR", "ST"})
      words.push_back(wordOf(first + std::string(rest)));
  PlacerSettings settings;
  settings.candidateBudget = 50'000;
  const PlacerResult spent = placed(words, {4, 4}, settings, 1);
  EXPECT_EQ(spent.end, SearchEnd::budgetSpent);
  // The search may run a little past its budget before it ends, so the count is compared with at
  // least, not equal.
  EXPECT_GE(spent.counts.candidates, settings.candidateBudget);
  EXPECT_GT(spent.counts.backtracks, 0u);
  // A search that gives up hands back no partial arrangement.
  EXPECT_TRUE(spent.placements.empty());

  // The flag is already set when the search starts. The placer is called directly here because
  // placed() has no parameter for a stop request.
  const std::atomic<bool> stop{true};
  SeededRandom random;
  random.seed(1);
  EXPECT_EQ(placeSpread(wordsOf(test::dictionaryLikeWords(30, 4)), {20, 20}, {}, random, silentObserver(),
                        StopRequest(stop))
                .end,
            SearchEnd::stopped);
  // A word longer than every allowed way across: nothing to search.
  PlacerSettings across;
  // ELEPHANT would fit down the 20 rows, but only right is allowed and a row has 5 cells for its 8
  // letters.
  across.directions = DirectionSet::only({Direction::right});
  EXPECT_EQ(placed(wordsOf("ELEPHANT CAT"), {5, 20}, across, 1).end, SearchEnd::notPossible);
}

// A ring of cells: a 9 x 9 square with a 5 x 5 hole, so no straight run
// across the middle holds more than two cells.
Mask ring() {
  Mask m(9, 9);
  // Clearing rows and columns 3 to 7 leaves a border two cells thick, 81 - 25 = 56 cells.
  for (int r = 3; r <= 7; ++r)
    for (int c = 3; c <= 7; ++c) m.set(c, r, false);
  return m;
}

TEST(PlacerInAShape, WordsRunOnlyThroughTheShapesCellsAndTheRestHoldNoCell) {
  const std::vector<Word> words = wordsOf("APPLE PEAR PLUM FIG LIME KIWI DATE");
  const Mask shape = ring();
  for (const double seed : {1.0, 2.0, 3.0, 4.0, 5.0}) {
    SCOPED_TRACE(seed);
    PlacerSettings settings;
    // The settings take the mask's address, so the mask must outlive the search.
    settings.shape = &shape;
    const PlacerResult r = placed(words, {9, 9}, settings, seed);
    expectSound(words, r, DirectionSet::all());
    // Comparing the two conditions checks both ways: a cell outside the shape is marked as no
    // cell, and one inside never is.
    for (int row = 1; row <= 9; ++row)
      for (int col = 1; col <= 9; ++col)
        EXPECT_EQ(r.grid.at(col, row) == kNoCell, !shape.has(col, row)) << col << ", " << row;
  }
}

TEST(PlacerInAShape, LeavesExactlyTheFreeCellsAskedFor) {
  const std::vector<Word> words = wordsOf("APPLE PEAR PLUM FIG LIME KIWI DATE MANGO");
  const Mask shape = ring();  // 56 cells; the words hold 33 letters
  // Free cells are 56 - 33 plus one for each letter saved by crossing. So 23 allows no shared
  // cell, 26 needs three letters saved and 29 needs six.
  for (const int free : {23, 26, 29}) {
    for (const double seed : {1.0, 2.0, 3.0}) {
      SCOPED_TRACE(std::to_string(free) + " free, seed " + std::to_string(seed));
      PlacerSettings settings;
      settings.shape = &shape;
      settings.freeCells = free;
      const PlacerResult r = placed(words, {9, 9}, settings, seed);
      expectSound(words, r, DirectionSet::all());
      int empty = 0;
      // The hole holds kNoCell, not kEmptyCell, so its 25 cells stay out of the count.
      for (int row = 1; row <= 9; ++row)
        for (int col = 1; col <= 9; ++col) empty += r.grid.at(col, row) == kEmptyCell;
      EXPECT_EQ(empty, free);
    }
  }
}

TEST(PlacerInAShape, EndsAtOnceWhereNoArrangementCanBeMade) {
  const Mask shape = ring();
  struct Case {
    const char* name;
    std::vector<std::string> words;
    std::optional<int> freeCells;
  };
  // The ring's longest run is 9, too short for ten letters. APPLE and PEAR cover at most 9 cells,
  // leaving at least 47 of 56 free, and at least the 5 of APPLE, leaving at most 51; 40 and 52
  // fall outside.
  const Case cases[] = {
      {"a word longer than every run", {"ABCDEFGHIJ"}, std::nullopt},
      {"fewer free cells than the words leave uncrossed", {"APPLE", "PEAR"}, 40},
      {"more free cells than the longest word leaves", {"APPLE", "PEAR"}, 52},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PlacerSettings settings;
    settings.shape = &shape;
    settings.freeCells = c.freeCells;
    const PlacerResult r = placed(engine::wordsOf(c.words), {9, 9}, settings, 1);
    EXPECT_EQ(r.end, SearchEnd::notPossible);
    // No candidate was tried, so the answer came from the checks before the search.
    EXPECT_EQ(r.counts.candidates, 0u);
  }
}

TEST(Mask, LongestRunCountsOnlyTheAllowedDirections) {
  const Mask shape = ring();
  EXPECT_EQ(longestRun(shape, DirectionSet::only({Direction::right})), 9);
  EXPECT_EQ(longestRun(shape, DirectionSet::all()), 9);
  // Along the diagonals a ring's run is cut by its hole: two cells from each corner.
  Mask diagonal = shape;
  // Only (1,1), (2,2), (8,8) and (9,9) remain. None has a neighbour beside or below it, so a run
  // across or down is 1, while downRight joins them in pairs.
  for (int r = 1; r <= 9; ++r)
    for (int c = 1; c <= 9; ++c)
      if (r != c) diagonal.set(c, r, false);
  EXPECT_EQ(longestRun(diagonal, DirectionSet::only({Direction::down})), 1);
  EXPECT_EQ(longestRun(diagonal, DirectionSet::only({Direction::downRight})), 2);
  // A grid made from a shape must give the same shape back.
  EXPECT_EQ(maskOf(shapedGrid(shape)), shape);
}

}  // namespace
}  // namespace qx::engine
