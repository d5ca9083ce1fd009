#include "engine/search.h"

#include <gtest/gtest.h>

#include <atomic>
#include <set>

#include "engine/word_order.h"
#include "engine_values.h"
#include "support/fakes.h"

namespace qx::engine {
namespace {

using enum Direction;
using Words = std::vector<Word>;
using Rows = std::vector<Word>;
const std::string E = kEmpty;

// A grid of cols x rows all holding `fill`.
Grid filled(int cols, int rows, Letter fill) {
  Grid grid(cols, rows);
  for (int r = 1; r <= rows; ++r)
    for (int c = 1; c <= cols; ++c) grid.set(c, r, fill);
  return grid;
}

struct Candidates : SearchObserver {
  std::vector<std::pair<int, int>> cells;
  int fitsHeard = 0;
  void candidate(int col, int row) override { cells.emplace_back(col, row); }
  void fits(const Grid&) override { ++fitsHeard; }
};

struct ScanCase {
  Direction direction;
  std::vector<std::pair<int, int>> order;  // every start cell of a 2-letter word in 4 x 3, in scan order
};

const std::vector<ScanCase> kScans = {
    {right, {{1, 1}, {1, 2}, {1, 3}, {2, 1}, {2, 2}, {2, 3}, {3, 1}, {3, 2}, {3, 3}}},
    {down, {{1, 1}, {2, 1}, {3, 1}, {4, 1}, {1, 2}, {2, 2}, {3, 2}, {4, 2}}},
    {downRight, {{1, 1}, {1, 2}, {2, 1}, {2, 2}, {3, 1}, {3, 2}}},
    {upLeft, {{4, 3}, {3, 3}, {2, 3}, {4, 2}, {3, 2}, {2, 2}}},
    {left, {{4, 3}, {4, 2}, {4, 1}, {3, 3}, {3, 2}, {3, 1}, {2, 3}, {2, 2}, {2, 1}}},
    {up, {{4, 3}, {3, 3}, {2, 3}, {1, 3}, {4, 2}, {3, 2}, {2, 2}, {1, 2}}},
    {downLeft, {{4, 1}, {3, 1}, {2, 1}, {4, 2}, {3, 2}, {2, 2}}},
    {upRight, {{1, 3}, {2, 3}, {3, 3}, {1, 2}, {2, 2}, {3, 2}}},
};

// With every cell taken, every start cell is scanned once, in its order; with
// one start cell left open, the scan stops there.
TEST(FirstFit, ScansEveryStartCellInItsDirectionsOrder) {
  for (const ScanCase& sc : kScans) {
    SCOPED_TRACE(info(sc.direction).jsonName);
    Candidates all;
    uint64_t count = 0;
    EXPECT_FALSE(firstFit(filled(4, 3, 'Z'), U"AB", sc.direction, true, all, count));
    EXPECT_EQ(all.cells, sc.order);
    EXPECT_EQ(count, sc.order.size());
    for (size_t k = 0; k < sc.order.size(); ++k) {
      const auto [col, row] = sc.order[k];
      Grid grid = filled(4, 3, 'Z');
      grid.set(col, row, kEmptyCell);
      grid.set(col + info(sc.direction).dc, row + info(sc.direction).dr, kEmptyCell);
      Candidates heard;
      uint64_t candidates = 0;
      EXPECT_EQ(firstFit(grid, U"AB", sc.direction, true, heard, candidates),
                (Start{col, row, sc.direction}));
      EXPECT_EQ(candidates, k + 1);
      EXPECT_EQ(heard.fitsHeard, 1);
    }
  }
}

TEST(FirstFit, BelowTheLastThreeLevelsAWordMustCross) {
  // CAT over HOUSE in a 5 x 2 grid: every start cell is empty or conflicts.
  const Grid grid = gridOfRows({E + E + E + E + E, "HOUSE"});
  Candidates heard;
  uint64_t candidates = 0;
  EXPECT_FALSE(firstFit(grid, U"CAT", right, false, heard, candidates));
  EXPECT_EQ(heard.cells, (std::vector<std::pair<int, int>>{{1, 1}, {1, 2}, {2, 1}, {2, 2}, {3, 1}, {3, 2}}));
  candidates = 0;
  EXPECT_EQ(firstFit(grid, U"CAT", right, true, heard, candidates), (Start{1, 1, right}));
  EXPECT_EQ(candidates, 1u);
}

TEST(FirstFit, AcceptsAWordStandingInLettersAlreadyThere) {
  uint64_t candidates = 0;
  EXPECT_EQ(firstFit(gridOfRows({E + E + E + E + E + E + E, "SCATTER"}), U"CAT", right, false,
                     silentObserver(), candidates),
            (Start{2, 2, right}));
}

TEST(FirstFit, AWordLongerThanItsDirectionAllowsScansNothing) {
  const Grid wide = filled(5, 2, kEmptyCell);
  for (Direction d : {down, downRight, upLeft, up, downLeft, upRight}) {
    uint64_t candidates = 0;
    EXPECT_FALSE(spansGrid(wide, 3, d)) << info(d).jsonName;
    EXPECT_FALSE(firstFit(wide, U"ABC", d, true, silentObserver(), candidates));
    EXPECT_EQ(candidates, 0u) << info(d).jsonName;
  }
  const Grid tall = filled(5, 9, kEmptyCell);
  for (Direction d : {right, left}) {
    uint64_t candidates = 0;
    EXPECT_FALSE(firstFit(tall, U"ABCDEF", d, true, silentObserver(), candidates));
    EXPECT_EQ(candidates, 0u) << info(d).jsonName;
  }
  EXPECT_TRUE(spansGrid(wide, 5, right));  // exactly as wide: one column of start cells
}

TEST(Backtracking, LowersTheMarkAsInTheSixWordExample) {
  // Levels 1 to 4 placed, level 5 fails: back to level 4, its word out too.
  EXPECT_EQ(backtrackStep(5, 6), (BacktrackStep{4, 4, 4}));
  // Levels 1 to 5 placed, level 6 fails: levels 5 and 4 go, back to level 3.
  EXPECT_EQ(backtrackStep(6, 4), (BacktrackStep{3, 3, 3}));
  // The next failure resumes at level 2, the one after asks for a new first word.
  EXPECT_EQ(backtrackStep(5, 3), (BacktrackStep{2, 2, 2}));
  EXPECT_EQ(backtrackStep(3, 2), (BacktrackStep{1, 1, 2}));
  // A mark under 2 goes below level 1, taking the first word out as well.
  EXPECT_EQ(backtrackStep(3, 1), (BacktrackStep{0, 0, 1}));
}

// Start direction right at every level: the draw 0.1 rounds to 1.
struct RightEveryLevel : test::ScriptedRandom {
  explicit RightEveryLevel(int levels) { draws(std::vector<double>(static_cast<size_t>(levels), 0.1)); }
};

struct Events : SearchObserver {
  std::vector<Rows> rebuilt;
  int checkpoints = 0;
  std::vector<int> firstWords;
  void firstWordPlaced(const Placement& first, const Grid&) override { firstWords.push_back(first.word); }
  void backtracked(const Grid& grid) override { rebuilt.push_back(rowsOf(grid)); }
  bool checkpoint(const Grid&, const SearchCounts&) override {
    ++checkpoints;
    return false;
  }
};

const Words kAnimals = {U"MOUSE", U"HORSE", U"BIRD", U"DOG", U"CAT"};
const Words kAnimalsWithGoat = {U"MOUSE", U"HORSE", U"GOAT", U"BIRD", U"DOG", U"CAT"};

TEST(Search, TheAnimalsWithTheStartDirectionRight) {
  RightEveryLevel random(4);
  const SearchResult r = search(kAnimals, {5, 5}, {}, random, silentObserver());
  EXPECT_EQ(r.end, SearchEnd::made);
  EXPECT_EQ(rowsOf(r.grid),
            wordsOf({"BIRDH", "DOG" + E + "O", "CAT" + E + "R", E + E + E + E + "S", "MOUSE"}));
  EXPECT_EQ(r.placements(), (std::vector<Placement>{{0, {1, 5, right}},
                                                    {1, {5, 1, down}},
                                                    {2, {1, 1, right}},
                                                    {3, {1, 2, right}},
                                                    {4, {1, 3, right}}}));
  EXPECT_EQ(r.firstWord, 0);
  EXPECT_EQ(r.counts.backtracks, 0u);
}

TEST(Search, WithGoatBacktrackingChangesTheFirstWordTwice) {
  RightEveryLevel random(9);
  Events events;
  const SearchResult r = search(kAnimalsWithGoat, {5, 5}, {}, random, events);
  EXPECT_EQ(r.end, SearchEnd::made);
  EXPECT_EQ(events.firstWords, (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(r.counts.backtracks, 4u);
  // With MOUSE first, level 3 fails: HORSE goes out and the grid is rebuilt
  // from level 1; the next failure changes the first word without a rebuild.
  const std::string empty = E + E + E + E + E;
  ASSERT_EQ(events.rebuilt.size(), 2u);
  EXPECT_EQ(events.rebuilt[0], wordsOf({empty, empty, empty, empty, "MOUSE"}));
  EXPECT_EQ(events.rebuilt[1], wordsOf({empty, empty, empty, empty, "HORSE"}));
  EXPECT_EQ(rowsOf(r.grid), wordsOf({"HORSE", "BIRD" + E, E + "DCAT", "MOUSE", E + "GOAT"}));
  EXPECT_EQ(r.backtrackMark, 6);  // set anew with the last first word
}

TEST(Search, NotPossibleLeavesTheLastArrangementTriedAndNoWordPlaced) {
  test::ScriptedRandom random;
  const SearchResult r = search({U"ABC", U"X"}, {3, 1}, {}, random, silentObserver());
  EXPECT_EQ(r.end, SearchEnd::notPossible);
  EXPECT_EQ(rowsOf(r.grid), wordsOf({E + E + "X"}));
  EXPECT_EQ(r.placedLevels, 0);
  EXPECT_TRUE(r.placements().empty());
  EXPECT_EQ(r.firstWord, 1);
  // Level 2 holds the word tried last there: past the last word.
  EXPECT_EQ(r.levels[1].word, 2);
}

TEST(Search, AFirstWordWiderThanTheGridIsRefused) {
  struct Refused : SearchObserver {
    std::vector<int> words;
    void firstWordRefused(int word) override { words.push_back(word); }
  } refused;
  test::ScriptedRandom random;
  const SearchResult r = search({Word(6, U'L'), U"AB"}, {5, 2}, {}, random, refused);
  EXPECT_EQ(refused.words, std::vector<int>{0});
  // AB goes first; the long word fits nowhere else either.
  EXPECT_EQ(r.end, SearchEnd::notPossible);
  EXPECT_EQ(r.firstWord, 1);
}

TEST(Search, OnlyTheAllowedDirectionsAreTried) {
  // The demonstration's words in a roomy grid, across and down only.
  const Words words = wordsOf(searchOrder({"COMPUTER", "DISKETTE", "HARDDISK", "KEYBOARD", "MEMORY", "CLOCK",
                                           "BYTE", "DOS", "BASIC", "TURNKEY", "MONITOR", "PASCAL"}));
  SearchSettings settings;
  settings.directions = DirectionSet::only({down});
  int made = 0;
  for (double seed = 0; seed < 20; ++seed) {
    SeededRandom random;
    random.seed(seed);
    const SearchResult r = search(words, {14, 14}, settings, random, silentObserver());
    made += r.end == SearchEnd::made;
    for (const Placement& p : r.placements())
      EXPECT_TRUE(p.start.direction == right || p.start.direction == down)
          << info(p.start.direction).jsonName;
  }
  EXPECT_GT(made, 0);
}

TEST(Search, TheDefaultSetIsAllEightAndChangesNothing) {
  SeededRandom first, second;
  first.seed(7);
  second.seed(7);
  SearchSettings all;
  all.directions = DirectionSet::all();
  const SearchResult a = search(kAnimalsWithGoat, {5, 5}, {}, first, silentObserver());
  const SearchResult b = search(kAnimalsWithGoat, {5, 5}, all, second, silentObserver());
  EXPECT_EQ(a.grid, b.grid);
  EXPECT_EQ(a.levels, b.levels);
  EXPECT_EQ(a.counts.candidates, b.counts.candidates);
}

TEST(Search, ASpentBudgetEndsTheSearchAfterTheScanThatSpentIt) {
  const Words crowded =
      wordsOf(searchOrder({"APPLICATION", "INTERFACE", "VARIABLE", "SOFTWARE", "LANGUAGE", "KEYBOARD",
                           "HARDWARE", "HARDDISK", "DISKETTE", "COMPUTER", "COMPILER", "TURNKEY"}));
  SearchSettings settings;
  settings.candidateBudget = 1000;
  SeededRandom random;
  random.seed(3);
  const SearchResult r = search(crowded, {11, 10}, settings, random, silentObserver());
  EXPECT_EQ(r.end, SearchEnd::budgetSpent);
  EXPECT_GE(r.counts.candidates, 1000u);
  EXPECT_LT(r.counts.candidates, 1000u + 11 * 10);  // at most one scan more
  // The arrangement so far stands in the grid.
  for (const Placement& p : r.placements())
    EXPECT_EQ(readAlong(r.grid, p.start, static_cast<int>(crowded[static_cast<size_t>(p.word)].size())),
              crowded[static_cast<size_t>(p.word)]);
}

TEST(Search, AStopRequestEndsTheSearchAtTheNextCheckpoint) {
  std::atomic<bool> stop{true};
  Events events;
  RightEveryLevel random(1);
  const SearchResult r = search(kAnimals, {5, 5}, {}, random, events, StopRequest(stop));
  EXPECT_EQ(r.end, SearchEnd::stopped);
  EXPECT_EQ(events.checkpoints, 0);  // the request is seen before the observer is asked
  EXPECT_EQ(r.placedLevels, 1);      // MOUSE, then HORSE failed to the right
  std::atomic<bool> no{false};
  RightEveryLevel again(4);
  EXPECT_EQ(search(kAnimals, {5, 5}, {}, again, silentObserver(), StopRequest(no)).end, SearchEnd::made);
}

TEST(Search, TheObserverCanStopTheSearchAtACheckpoint) {
  struct StopAtThird : SearchObserver {
    int checkpoints = 0;
    bool checkpoint(const Grid&, const SearchCounts&) override { return ++checkpoints == 3; }
  } observer;
  test::ScriptedRandom random;
  random.seed(5);
  EXPECT_EQ(search(kAnimalsWithGoat, {5, 5}, {}, random, observer).end, SearchEnd::stopped);
  EXPECT_EQ(observer.checkpoints, 3);
}

TEST(Search, ASecondSearchStartsFromTheMarkTheFirstLeft) {
  // With the mark at 2, MOUSE's failure at level 3 changes the first word at
  // once instead of retrying level 2 with the words after HORSE.
  auto candidates = [](int mark) {
    RightEveryLevel random(9);
    SearchSettings settings;
    settings.backtrackMark = mark;
    const SearchResult r = search(kAnimalsWithGoat, {5, 5}, settings, random, silentObserver());
    EXPECT_EQ(r.end, SearchEnd::made);
    return r.counts.candidates;
  };
  EXPECT_LT(candidates(2), candidates(6));
}

TEST(Search, FillsGridsUpToFortyCellsASide) {
  std::vector<std::string> typed;
  for (char a = 'A'; a <= 'Z'; ++a)
    typed.push_back(std::string(1, a) + "QUIRKYWORDSHERE" + std::string(1, a));
  const Words words = wordsOf(searchOrder(typed));
  SeededRandom random;
  random.seed(1);
  const SearchResult r = search(words, {40, 40}, {}, random, silentObserver());
  ASSERT_EQ(r.end, SearchEnd::made);
  std::set<std::pair<int, int>> corners;
  for (const Placement& p : r.placements()) {
    const Word& word = words[static_cast<size_t>(p.word)];
    EXPECT_EQ(readAlong(r.grid, p.start, static_cast<int>(word.size())), word);
  }
  EXPECT_EQ(r.placements().front().start, (Start{40 - 16, 40, right}));  // 17 letters along the bottom
}

}  // namespace
}  // namespace qx::engine
