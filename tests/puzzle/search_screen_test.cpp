// The status rows of one scan, as Make Puzzle shows them while the engine
// scans the start cells of a word along a direction.
#include "puzzle/search_screen.h"

#include <gtest/gtest.h>

#include <cstring>
#include <optional>

#include "engine/search_loop.h"
#include "platform/cp437.h"
#include "support/puzzles.h"
#include "support/test_state.h"

namespace qx {
namespace {

using enum engine::Direction;
const std::string B = test::kBlock;

// A grid of cols x rows all holding `fill`, then `rows` written from row 1.
engine::Grid gridOf(int cols, int rowCount, engine::Letter fill,
                    const std::vector<std::pair<int, std::string>>& rows = {}) {
  engine::Grid grid(cols, rowCount);
  for (int r = 1; r <= rowCount; ++r)
    for (int c = 1; c <= cols; ++c) grid.set(c, r, fill);
  for (const auto& [r, text] : rows) engine::writeAlong(grid, {1, r, right}, cp437ToCodePoints(text));
  return grid;
}

// Word `word` (from 1) of `words` scanned at `level` along d on the screen
// of a grid `grid`, the status rows complete as at the key check after it;
// where it fits it goes in and the grid is shown.
std::optional<engine::Start> scanOnScreen(test::TestState& t, const std::vector<std::string>& words,
                                          engine::Grid& grid, int level, int word, engine::Direction d) {
  test::UseOrderedWords(t.s, words);
  t.s.gridCols = static_cast<int16_t>(grid.cols());
  t.s.gridRows = static_cast<int16_t>(grid.rows());
  SearchScreen screen(t.s, words);
  const engine::Word text = cp437ToCodePoints(words[static_cast<size_t>(word - 1)]);
  const int count = static_cast<int>(words.size());
  if (!engine::spansGrid(grid, static_cast<int>(text.size()), d)) return std::nullopt;
  screen.scanning(level, word - 1, d, grid);
  uint64_t candidates = 0;
  const std::optional<engine::Start> start =
      engine::firstFitWith(grid, text, d, level >= count - 2, screen, candidates);
  if (start) {
    engine::writeAlong(grid, *start, text);
    screen.placed(level, {word - 1, *start}, grid);
  } else {
    screen.checkpoint(grid, {});
  }
  return start;
}

TEST(SearchScreen, ShowsTheDirectionNameWithTenBlanks) {
  const char* names[] = {"Right", "Down  ", "Down Right", "Up Left", "Left", "Up", "Down Left", "Up Right"};
  for (const engine::DirectionInfo& d : engine::kDirections) {
    test::TestState t;
    t.console.locate(24, 1);
    t.console.write(std::string(70, 'x'));
    engine::Grid grid = gridOf(4, 3, 'Z');
    scanOnScreen(t, {"AB"}, grid, 1, 1, d.direction);
    const char* name = names[d.number - 1];
    EXPECT_EQ(t.console.rowText(24).substr(33, 37),
              name + std::string(10, ' ') + std::string(27 - strlen(name), 'x'))
        << d.jsonName;
    EXPECT_EQ(statusName(d.direction), name);
  }
}

TEST(SearchScreen, TheLastCandidateOfAFailedScanStaysOnTheStatusRows) {
  test::TestState t;
  engine::Grid grid = gridOf(5, 2, engine::kEmptyCell, {{2, "HOUSE"}});
  EXPECT_FALSE(scanOnScreen(t, {"HOUSE", "CAT", "W1", "W2", "W3", "W4"}, grid, 2, 2, right));
  // The last candidate, (3,2).
  EXPECT_EQ(t.console.text(25), "Lvl= 2 Tw= 2 Hp= 3 Vp= 2");
  EXPECT_EQ(t.console.text(24), "USE" + std::string(30, ' ') + "Right");
  EXPECT_EQ(t.console.text(23), "USE");
}

TEST(SearchScreen, AFitShowsTheCellsBeforeTheWordWentInAndRedrawsTheGrid) {
  test::TestState t;
  engine::Grid grid = gridOf(5, 2, engine::kEmptyCell, {{2, "HOUSE"}});
  ASSERT_TRUE(scanOnScreen(t, {"HOUSE", "CAT", "W1", "W2"}, grid, 2, 2, right));
  EXPECT_EQ(t.console.text(25), "Lvl= 2 Tw= 2 Hp= 1 Vp= 1");
  EXPECT_EQ(t.console.text(23), "CAT");  // the path with the word's letters merged in
  EXPECT_EQ(t.console.text(24), B + B + B + std::string(30, ' ') + "Right");
  // Row 1 of the grid is screen row 2.
  EXPECT_EQ(t.console.text(2), test::FramedRow(38, "CAT" + B + B));
}

TEST(SearchScreen, StatusNumbersKeepTheirBlanks) {
  test::TestState t;
  engine::Grid grid = gridOf(1, 12, 'Z');
  grid.set(1, 12, engine::kEmptyCell);  // "A" fits only at (1,12), scanned last
  ASSERT_TRUE(scanOnScreen(t, {"A", "B", "C", "D", "E"}, grid, 3, 1, right));
  EXPECT_EQ(t.console.text(25), "Lvl= 3 Tw= 1 Hp= 1 Vp= 12");
}

TEST(SearchScreen, ARowTwentyFiveThatShrinksLeavesNoTailOfTheLongerOne) {
  // Down the 12 rows of one column, then up to row 1 of the next: "Vp= 12"
  // is followed by "Vp= 1", whose row is shorter by one.
  test::TestState t;
  t.console.locate(25, 1);
  t.console.write(std::string(30, 'x'));
  engine::Grid grid = gridOf(2, 12, 'Z');
  grid.set(2, 1, engine::kEmptyCell);
  ASSERT_TRUE(scanOnScreen(t, {"A", "B", "C", "D", "E"}, grid, 3, 1, right));
  // The trailing blank of the longer row stands behind the shorter one.
  EXPECT_EQ(t.console.rowText(25).substr(0, 27), "Lvl= 3 Tw= 1 Hp= 2 Vp= 1  x");
}

TEST(SearchScreen, AWordTooLongShowsNothing) {
  for (engine::Direction d : {down, downRight, upLeft, up, downLeft, upRight}) {
    test::TestState t;
    engine::Grid grid = gridOf(5, 2, engine::kEmptyCell);
    scanOnScreen(t, {"ABC"}, grid, 1, 1, d);
    for (int row = 23; row <= 25; ++row) EXPECT_EQ(t.console.text(row), "") << engine::info(d).jsonName;
  }
}

TEST(SearchScreen, ShorterPathsEraseOnlyTenCharacters) {
  test::TestState t;
  t.console.locate(23, 1);
  t.console.write(std::string(20, 'x'));
  engine::Grid grid = gridOf(4, 3, 'Z');
  scanOnScreen(t, {"AB"}, grid, 1, 1, right);
  EXPECT_EQ(t.console.text(23), "ZZ" + std::string(10, ' ') + std::string(8, 'x'));
}

}  // namespace
}  // namespace qx
