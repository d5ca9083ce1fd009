/*
 * Checks single calls of DirectionalPlacer: with trialWord, direction and searchLevel set in the
 * state, it walks the start positions of that direction until the word fits. Success sets the
 * word's entry in PlacedFlags to -1, fills the PlacementStack row of the level and puts the
 * letters in the grid; failure leaves the flag 0. Screen rows 23 to 25 keep the last candidate
 * tried, which is read along with candidatesScanned and emptyCount.
 */
#include "puzzle/directional_placer.h"

#include <gtest/gtest.h>

#include <cstring>
#include <utility>

#include "support/puzzles.h"
#include "support/test_state.h"

namespace qx {
namespace {

using Position = std::pair<int, int>;  // (hPos, vPos)

// A grid of `cols` x `rows` cells all holding `fill`, ready for a word at
// `level` of a list of `count` words.
void prepare(ProgramState& s, const std::vector<std::string>& words, int cols, int rows,
             const std::string& fill, int level) {
  test::UseOrderedWords(s, words);
  s.gridCols = static_cast<int16_t>(cols);
  s.gridRows = static_cast<int16_t>(rows);
  s.PuzzleGrid.redim(cols, rows);
  for (int c = 1; c <= cols; ++c)
    for (int r = 1; r <= rows; ++r) s.PuzzleGrid.at(c, r) = fill;
  s.PlacedFlags.redim(s.wordCount);
  s.PlacementStack.redim(s.wordCount);
  s.searchLevel = static_cast<int16_t>(level);
}

void putRow(ProgramState& s, int r, const std::string& letters) {
  for (int c = 1; c <= static_cast<int>(letters.size()); ++c)
    s.PuzzleGrid.at(c, r) = std::string(1, letters[c - 1]);
}

struct ScanCase {
  int direction;
  int dc, dr;
  std::vector<Position> order;  // every start position of a 2-letter word in 4 x 3, in scan order
};

// Directions 1, 3 and 5 finish a column before moving on, the others a row. An axis with a
// negative step is walked from its far end, so direction 4 begins at (4,3). The room left gives
// the counts: direction 1 has 3 columns times 3 rows = 9 starts, direction 3 has 3 times 2 = 6.
const std::vector<ScanCase> kScans = {
    {1, +1, 0, {{1, 1}, {1, 2}, {1, 3}, {2, 1}, {2, 2}, {2, 3}, {3, 1}, {3, 2}, {3, 3}}},
    {2, 0, +1, {{1, 1}, {2, 1}, {3, 1}, {4, 1}, {1, 2}, {2, 2}, {3, 2}, {4, 2}}},
    {3, +1, +1, {{1, 1}, {1, 2}, {2, 1}, {2, 2}, {3, 1}, {3, 2}}},
    {4, -1, -1, {{4, 3}, {3, 3}, {2, 3}, {4, 2}, {3, 2}, {2, 2}}},
    {5, -1, 0, {{4, 3}, {4, 2}, {4, 1}, {3, 3}, {3, 2}, {3, 1}, {2, 3}, {2, 2}, {2, 1}}},
    {6, 0, -1, {{4, 3}, {3, 3}, {2, 3}, {1, 3}, {4, 2}, {3, 2}, {2, 2}, {1, 2}}},
    {7, -1, +1, {{4, 1}, {3, 1}, {2, 1}, {4, 2}, {3, 2}, {2, 2}}},
    {8, +1, -1, {{1, 3}, {2, 3}, {3, 3}, {1, 2}, {2, 2}, {3, 2}}},
};

// With only one start position left open, the number of candidates scanned
// up to it gives its place in the scan; with none open, every position is
// scanned once.
TEST(DirectionalPlacer, ScansEveryStartPositionInItsOrder) {
  for (const ScanCase& sc : kScans) {
    for (size_t k = 0; k < sc.order.size(); ++k) {
      test::TestState t;
      prepare(t.s, {"AB"}, 4, 3, "Z", 1);
      const auto [h, v] = sc.order[k];
      // Z clashes with both letters, so opening just these two cells leaves one start where AB
      // fits. For direction 1 and k = 3 that is (2,1), reached as the fourth candidate.
      t.s.PuzzleGrid.at(h, v) = test::kBlock;
      t.s.PuzzleGrid.at(h + sc.dc, v + sc.dr) = test::kBlock;
      t.s.trialWord = 1;
      t.s.direction = static_cast<int16_t>(sc.direction);
      DirectionalPlacer(t.s);
      SCOPED_TRACE("direction " + std::to_string(sc.direction) + " position " + std::to_string(k));
      ASSERT_EQ(t.s.PlacedFlags[1], -1);
      EXPECT_EQ(t.s.candidatesScanned, k + 1);
      EXPECT_EQ(t.s.PlacementStack.at(1, stack::wordIndex), 1);
      EXPECT_EQ(t.s.PlacementStack.at(1, stack::direction), sc.direction);
      EXPECT_EQ(t.s.PlacementStack.at(1, stack::startCol), h);
      EXPECT_EQ(t.s.PlacementStack.at(1, stack::startRow), v);
      EXPECT_EQ(t.s.PuzzleGrid.at(h, v), "A");
      EXPECT_EQ(t.s.PuzzleGrid.at(h + sc.dc, v + sc.dr), "B");
    }
    test::TestState t;
    prepare(t.s, {"AB"}, 4, 3, "Z", 1);
    t.s.trialWord = 1;
    t.s.direction = static_cast<int16_t>(sc.direction);
    DirectionalPlacer(t.s);
    EXPECT_EQ(t.s.PlacedFlags[1], 0) << sc.direction;
    EXPECT_EQ(t.s.candidatesScanned, sc.order.size()) << sc.direction;
  }
}

TEST(DirectionalPlacer, ShowsTheDirectionNameWithTenBlanks) {
  const char* names[] = {"Right", "Down  ", "Down Right", "Up Left", "Left", "Up", "Down Left", "Up Right"};
  for (int d = 1; d <= 8; ++d) {
    test::TestState t;
    prepare(t.s, {"AB"}, 4, 3, "Z", 1);
    t.console.locate(24, 1);
    t.console.write(std::string(70, 'x'));
    t.s.trialWord = 1;
    t.s.direction = static_cast<int16_t>(d);
    DirectionalPlacer(t.s);
    const std::string row = t.console.rowText(24);
    // Index 33 is column 34, where the name begins. Name, ten blanks and the remaining x's fill
    // the 37 columns up to 70: Right gives 5 + 10 + 22.
    EXPECT_EQ(row.substr(33, 37),
              names[d - 1] + std::string(10, ' ') + std::string(27 - strlen(names[d - 1]), 'x'))
        << d;
  }
}

TEST(DirectionalPlacer, CatMustCrossBelowTheLastThreeLevels) {
  test::TestState t;
  // With six words, level 2 comes before the last three, 4 to 6, so CAT must share a letter
  // already in the grid. Its 3 start columns times 2 rows give 6 candidates: row 1 is free but
  // crosses nothing, and row 2 clashes with HOUSE.
  prepare(t.s, {"HOUSE", "CAT", "W1", "W2", "W3", "W4"}, 5, 2, test::kBlock, 2);
  putRow(t.s, 2, "HOUSE");
  t.s.trialWord = 2;
  t.s.direction = 1;
  DirectionalPlacer(t.s);
  EXPECT_EQ(t.s.PlacedFlags[2], 0);
  EXPECT_EQ(t.s.candidatesScanned, 6u);
  EXPECT_EQ(test::GridRow(t.s, 1), test::kBlock + test::kBlock + test::kBlock + test::kBlock + test::kBlock);
  // The last candidate, (3,2), is left on the status rows.
  EXPECT_EQ(t.console.text(25), "Lvl= 2 Tw= 2 Hp= 3 Vp= 2");
  EXPECT_EQ(t.console.text(24), "USE" + std::string(30, ' ') + "Right");
  EXPECT_EQ(t.console.text(23), "USE");
  EXPECT_EQ(t.s.emptyCount, 0);

  test::TestState four;
  // With four words level 2 is among the last three, so the first free place, (1,1), is taken
  // without a crossing.
  prepare(four.s, {"HOUSE", "CAT", "W1", "W2"}, 5, 2, test::kBlock, 2);
  putRow(four.s, 2, "HOUSE");
  four.s.trialWord = 2;
  four.s.direction = 1;
  DirectionalPlacer(four.s);
  EXPECT_EQ(four.s.PlacedFlags[2], -1);
  EXPECT_EQ(four.s.candidatesScanned, 1u);
  EXPECT_EQ(test::GridRow(four.s, 1), "CAT" + test::kBlock + test::kBlock);
  EXPECT_EQ(four.s.emptyCount, 3);
  // Row 23 shows the word and row 24 the path as it was before: three free cells, the 3 in
  // emptyCount.
  EXPECT_EQ(four.console.text(23), "CAT");
  EXPECT_EQ(four.console.text(24),
            test::kBlock + test::kBlock + test::kBlock + std::string(30, ' ') + "Right");
  // The grid is redrawn: row 1 of the grid is screen row 2.
  EXPECT_EQ(four.console.text(2), test::FramedRow(38, "CAT" + test::kBlock + test::kBlock));
}

TEST(DirectionalPlacer, StatusNumbersKeepTheirBlanks) {
  test::TestState t;
  // Level 3 of five words needs no crossing. Word 1 is tried at level 3 and its flag is found at
  // index 1: flags go by word, not by level.
  prepare(t.s, {"A", "B", "C", "D", "E"}, 1, 12, "Z", 3);
  t.s.PuzzleGrid.at(1, 12) = test::kBlock;
  t.s.trialWord = 1;  // "A" fits only at (1,12), scanned last
  t.s.searchLevel = 3;
  t.s.direction = 1;
  DirectionalPlacer(t.s);
  EXPECT_EQ(t.s.PlacedFlags[1], -1);
  EXPECT_EQ(t.console.text(25), "Lvl= 3 Tw= 1 Hp= 1 Vp= 12");
}

TEST(DirectionalPlacer, AcceptsAWordStandingInLettersAlreadyThere) {
  test::TestState t;
  // Level 2 of seven words needs a crossing, and lying wholly on existing letters counts as one
  // although emptyCount is 0. Candidates (1,1), (1,2) and (2,1) fail first; (2,2) matches.
  prepare(t.s, {"SCATTER", "CAT", "W1", "W2", "W3", "W4", "W5"}, 7, 2, test::kBlock, 2);
  putRow(t.s, 2, "SCATTER");
  t.s.trialWord = 2;
  t.s.direction = 1;
  DirectionalPlacer(t.s);
  ASSERT_EQ(t.s.PlacedFlags[2], -1);
  EXPECT_EQ(t.s.emptyCount, 0);
  EXPECT_EQ(t.s.PlacementStack.at(2, stack::startCol), 2);
  EXPECT_EQ(t.s.PlacementStack.at(2, stack::startRow), 2);
  EXPECT_EQ(test::GridRow(t.s, 2), "SCATTER");
}

TEST(DirectionalPlacer, AWordTooLongReturnsWithoutShowingAnything) {
  // Three letters cannot fit in 2 rows in the directions that change row. Directions 1 and 5 stay
  // in one row, so the second loop gives them six letters for 5 columns.
  for (int d : {2, 3, 4, 6, 7, 8}) {
    test::TestState t;
    prepare(t.s, {"ABC"}, 5, 2, test::kBlock, 1);
    t.s.trialWord = 1;
    t.s.direction = static_cast<int16_t>(d);
    DirectionalPlacer(t.s);
    EXPECT_EQ(t.s.candidatesScanned, 0u) << d;
    for (int row = 23; row <= 25; ++row) EXPECT_EQ(t.console.text(row), "") << d;
  }
  for (int d : {1, 5}) {
    test::TestState t;
    prepare(t.s, {"ABCDEF"}, 5, 9, test::kBlock, 1);
    t.s.trialWord = 1;
    t.s.direction = static_cast<int16_t>(d);
    DirectionalPlacer(t.s);
    EXPECT_EQ(t.s.candidatesScanned, 0u) << d;
    EXPECT_EQ(t.console.text(25), "") << d;
  }
}

TEST(DirectionalPlacer, ShorterPathsEraseOnlyTenCharacters) {
  test::TestState t;
  prepare(t.s, {"AB"}, 4, 3, "Z", 1);
  t.console.locate(23, 1);
  t.console.write(std::string(20, 'x'));
  t.s.trialWord = 1;
  t.s.direction = 1;
  DirectionalPlacer(t.s);
  // The path of 2 and the ten blanks cover columns 1 to 12; the last 8 of the 20 x's remain.
  EXPECT_EQ(t.console.text(23), "ZZ" + std::string(10, ' ') + std::string(8, 'x'));
}

}  // namespace
}  // namespace qx
