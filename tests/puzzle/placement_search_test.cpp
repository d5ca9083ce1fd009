/*
 * Runs PlacementSearch on small word lists with scripted random draws and keys, then compares the
 * grid, placement stack, flags, mark and screen rows with fixed results. A test sizes the grid
 * first, then queues its draws and keys, and only then searches. Directions and fill letters come
 * from one queue of draws, so a search that drew one direction too many or too few would show up
 * as wrong letters in the finished grid. A search that ends in "Not Possible" waits for a key, so
 * those tests queue one beforehand.
 */
#include "puzzle/placement_search.h"

#include <gtest/gtest.h>

#include "puzzle/grid_sizing.h"
#include "support/puzzles.h"
#include "support/test_state.h"

namespace qx {
namespace {

const std::string B = test::kBlock;
// Both lists stand longest first, because UseOrderedWords takes words that are already in search
// order. Word numbers in the expected stacks follow these positions from 1, so DOG is word 4 here
// but word 5 once GOAT is in the list.
const std::vector<std::string> kAnimals = {"MOUSE", "HORSE", "BIRD", "DOG", "CAT"};
const std::vector<std::string> kAnimalsWithGoat = {"MOUSE", "HORSE", "GOAT", "BIRD", "DOG", "CAT"};

// Words and fill percentage must be set before GridSizing, which works out the grid from them.
// Tests that change the title or the mark do so after this call, since it sets both.
void sized(test::TestState& t, const std::vector<std::string>& words, int fillPercent) {
  test::UseOrderedWords(t.s, words);
  t.s.fillPercent = static_cast<int16_t>(fillPercent);
  t.s.puzzleTitle = "Farm";
  GridSizing(t.s);
}

std::vector<std::string> gridRows(const ProgramState& s) {
  std::vector<std::string> rows;
  for (int r = 1; r <= s.gridRows; ++r) rows.push_back(test::GridRow(s, r));
  return rows;
}

// The defaulted comparison lets a whole stack be checked against a list in one EXPECT_EQ.
struct Placement {
  int word, direction, col, row;
  bool operator==(const Placement&) const = default;
};

// Reads one row per word, so it describes a complete arrangement only after a search that ended in
// `made`.
std::vector<Placement> stackRows(const ProgramState& s) {
  std::vector<Placement> rows;
  for (int level = 1; level <= s.wordCount; ++level)
    rows.push_back({s.PlacementStack.at(level, stack::wordIndex),
                    s.PlacementStack.at(level, stack::direction), s.PlacementStack.at(level, stack::startCol),
                    s.PlacementStack.at(level, stack::startRow)});
  return rows;
}

// Start direction 1 at each of `levels` levels, then the given fill letters.
void drawRightThenFill(test::TestState& t, int levels, const std::string& fill) {
  t.random.draws(std::vector<double>(levels, 0.1));
  for (char c : fill) t.random.draws({test::FillDraw(c)});
}

// Five words take only four direction draws. MOUSE ends in the bottom right corner, and HORSE goes
// down column 5 to share its E at (5,5); the other three words then fit to the right in rows 1 to
// 3.
TEST(PlacementSearch, AnimalsWithTheStartDirectionRight) {
  test::TestState t;
  sized(t, kAnimals, 100);
  ASSERT_EQ(t.s.gridCols, 5);
  ASSERT_EQ(t.s.gridRows, 5);
  // Empty cells before the fill, column by column: (1,4) (2,4) (3,4) (4,2) (4,3) (4,4).
  drawRightThenFill(t, 4, "PQRSTU");
  EXPECT_EQ(PlacementSearch(t.s).end, engine::SearchEnd::made);
  EXPECT_EQ(gridRows(t.s), (std::vector<std::string>{"BIRDH", "DOGSO", "CATTR", "PQRUS", "MOUSE"}));
  EXPECT_EQ(stackRows(t.s),
            (std::vector<Placement>{{1, 1, 1, 5}, {2, 2, 5, 1}, {3, 1, 1, 1}, {4, 1, 1, 2}, {5, 1, 1, 3}}));
  // A flag of -1 marks a word that is in the grid, 0 one that is not.
  for (int i = 1; i <= 5; ++i) EXPECT_EQ(t.s.PlacedFlags[i], -1);
  EXPECT_EQ(t.s.firstWordText, "MOUSE");
  // The finished grid is on the screen, filled in place.
  EXPECT_EQ(t.console.text(5), test::FramedRow(38, "PQRUS"));
}

TEST(PlacementSearch, AnimalsWithGoatNeedTheThirdFirstWord) {
  test::TestState t;
  sized(t, kAnimalsWithGoat, 100);
  ASSERT_EQ(t.s.gridCols, 5);
  // Two levels with MOUSE first, two with HORSE first, five with GOAT first;
  // backtracking draws no new direction. Empty cells: (1,3) (1,5) (5,2).
  drawRightThenFill(t, 9, "XYZ");
  const engine::SearchResult result = PlacementSearch(t.s);
  EXPECT_EQ(result.end, engine::SearchEnd::made);
  // The result counts first words from 0, while the stack counts words from 1: 2 here and word 3
  // in the first stack row are both GOAT.
  EXPECT_EQ(result.firstWord, 2);
  EXPECT_EQ(result.counts.backtracks, 4u);  // two with MOUSE first, two with HORSE first
  // DOG runs down from (2,3), sharing its O with MOUSE at (2,4) and its G with GOAT at (2,5). The
  // fill letters follow column order: X at (1,3), Y at (1,5), Z at (5,2).
  EXPECT_EQ(gridRows(t.s), (std::vector<std::string>{"HORSE", "BIRDZ", "XDCAT", "MOUSE", "YGOAT"}));
  EXPECT_EQ(t.s.firstWordText, "GOAT");
  EXPECT_EQ(stackRows(t.s),
            (std::vector<Placement>{
                {3, 1, 2, 5}, {5, 2, 2, 3}, {1, 1, 1, 4}, {2, 1, 1, 1}, {4, 1, 1, 2}, {6, 1, 3, 3}}));
  // The mark still equals the number of words, even after four backtracks.
  EXPECT_EQ(t.s.backtrackMark, 6);
}

TEST(PlacementSearch, OneWordGoesBottomRightWithoutStatusRows) {
  test::TestState t;
  sized(t, {"MOUSE"}, 100);
  drawRightThenFill(t, 0, "");
  EXPECT_EQ(PlacementSearch(t.s).end, engine::SearchEnd::made);
  EXPECT_EQ(gridRows(t.s), (std::vector<std::string>{"MOUSE"}));
  EXPECT_EQ(t.s.PlacedFlags[1], -1);
  // Rows 22 to 25 are the ones a longer list uses for its status texts; a lone word is placed
  // without any candidate being shown there.
  for (int row = 22; row <= 25; ++row) EXPECT_EQ(t.console.text(row), "") << row;
  EXPECT_EQ(t.console.text(2), test::FramedRow(38, "MOUSE"));
}

TEST(PlacementSearch, ShowsTheWordTriedAndWhatIsMade) {
  test::TestState t;
  sized(t, kAnimals, 100);
  drawRightThenFill(t, 4, "PQRSTU");
  PlacementSearch(t.s);
  // CAT was the last word tried, at (1,3).
  EXPECT_EQ(t.console.text(22), "CAT" + std::string(30, ' ') + "Qx_Grid.Exe " + t.s.authorTag);
  EXPECT_EQ(t.console.text(23), "CAT" + std::string(30, ' ') + "Making: Farm");
  // Three letters and 30 blanks put "Making: " in columns 34 to 41, so column 42 is the first
  // letter of the title, which is brighter than its label.
  EXPECT_EQ(t.console.cellAt(23, 42).fg, 15);
  EXPECT_EQ(t.console.cellAt(23, 41).fg, 7);
  // Row 24 holds the path's cells as they were before CAT went in, row 23 the same path with its
  // letters merged in.
  EXPECT_EQ(t.console.text(24), B + B + B + std::string(30, ' ') + "Right");
  EXPECT_EQ(t.console.text(25), "Lvl= 5 Tw= 5 Hp= 1 Vp= 3");
}

// lastFirstWord is the last word of the list, because each word gets its turn as first word before
// the search gives up.
struct ImpossibleCase {
  const char* what;
  std::vector<std::string> words;
  int fillPercent;
  std::string lastFirstWord;
};

class NotPossibleTest : public ::testing::TestWithParam<ImpossibleCase> {};

TEST_P(NotPossibleTest, EndsAfterEveryFirstWord) {
  const ImpossibleCase& c = GetParam();
  test::TestState t;
  sized(t, c.words, c.fillPercent);
  // Answers the key wait behind the message; the check of scriptUsedUp() below proves that the key
  // was really taken.
  t.console.keys({"x"});
  EXPECT_EQ(PlacementSearch(t.s).end, engine::SearchEnd::notPossible);
  EXPECT_EQ(t.console.text(24).substr(33), "Not Possible");
  EXPECT_EQ(t.console.text(25).substr(33), "Press any key to continue");
  EXPECT_EQ(t.console.cellAt(24, 34).fg, 31);
  EXPECT_EQ(t.console.cellAt(25, 34).fg, 15);
  EXPECT_EQ(t.console.fg(), 7);
  EXPECT_TRUE(t.console.scriptUsedUp());
  EXPECT_EQ(t.s.firstWordText, c.lastFirstWord);
  EXPECT_EQ(t.s.backtrackMark, t.s.wordCount);
  // Giving up takes back the first word's flag too, so no word counts as placed.
  for (int i = 1; i <= t.s.wordCount; ++i) EXPECT_EQ(t.s.PlacedFlags[i], 0) << i;
}

// Test names may hold only letters, digits and underscores, so they are built from the index and
// not from the descriptions.
INSTANTIATE_TEST_SUITE_P(
    Cases, NotPossibleTest,
    ::testing::Values(
        ImpossibleCase{"two words in one row", {"ABC", "X"}, 200, "X"},
        ImpossibleCase{
            "five words with no common letter must cross", {"AAA", "BBB", "CCC", "DD", "EE"}, 100, "EE"},
        ImpossibleCase{"a word wider than the largest grid", {std::string(20, 'L'), "AB"}, 100, "AB"}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

TEST(PlacementSearch, NotPossibleKeepsTheLastArrangementTried) {
  test::TestState t;
  sized(t, {"ABC", "X"}, 200);
  t.console.keys({key::Enter});
  PlacementSearch(t.s);
  // The grid is one row of three cells. X went first into the right-hand corner, and ABC cannot
  // cross it; the letter stays in the grid although its flag is cleared.
  EXPECT_EQ(gridRows(t.s), (std::vector<std::string>{B + B + "X"}));
}

TEST(PlacementSearch, AMarkBelowTwoEndsInNotPossible) {
  // As a retrieved puzzle can leave the mark before any word list change.
  for (int mark : {0, 1}) {
    test::TestState t;
    sized(t, {"ABC", "X"}, 200);
    t.s.backtrackMark = static_cast<int16_t>(mark);
    t.console.keys({key::Enter});
    const engine::SearchResult result = PlacementSearch(t.s);
    EXPECT_EQ(t.console.text(24).substr(33), "Not Possible") << mark;
    // X never went first.
    EXPECT_EQ(result.firstWord, 0) << mark;
    EXPECT_EQ(t.s.firstWordText, "ABC") << mark;
    EXPECT_EQ(t.s.PlacedFlags[1], 0) << mark;
  }
}

TEST(PlacementSearch, EscapeBetweenDirectionsEndsTheSearchAtOnce) {
  test::TestState t;
  sized(t, kAnimals, 100);
  // One draw is enough, as the search stops before level 3 needs a direction.
  t.random.draws({0.1});
  // MOUSE is placed; HORSE fails Right, then the keyboard is read.
  t.console.keyAfterPolls(1, key::Esc);
  const engine::SearchResult result = PlacementSearch(t.s);
  EXPECT_EQ(result.end, engine::SearchEnd::stopped);
  EXPECT_EQ(t.console.pollsServed(), 1);
  // The last candidate shown: HORSE (word 2) at level 2, going Right.
  EXPECT_EQ(t.console.text(25), "Lvl= 2 Tw= 2 Hp= 1 Vp= 5");
  EXPECT_EQ(t.console.text(24).substr(33), "Right");
  EXPECT_EQ(result.placedLevels, 1);
  EXPECT_EQ(t.s.PlacedFlags[1], -1);
  EXPECT_EQ(t.s.PlacedFlags[2], 0);
  const std::string empty = B + B + B + B + B;
  EXPECT_EQ(gridRows(t.s), (std::vector<std::string>{empty, empty, empty, empty, "MOUSE"}));
}

TEST(PlacementSearch, EscapeAfterTheFirstWordChangedStillEnds) {
  test::TestState full;
  sized(full, kAnimalsWithGoat, 100);
  drawRightThenFill(full, 9, "XYZ");
  PlacementSearch(full.s);
  // The first run only counts the keyboard polls. The second repeats it with the same draws, so
  // Escape at that count arrives at the last poll, when GOAT is already the first word.
  const int lastPoll = full.console.pollsServed();

  test::TestState t;
  sized(t, kAnimalsWithGoat, 100);
  drawRightThenFill(t, 9, "XYZ");
  t.console.keyAfterPolls(lastPoll, key::Esc);
  const engine::SearchResult result = PlacementSearch(t.s);
  EXPECT_EQ(result.end, engine::SearchEnd::stopped);
  EXPECT_EQ(result.firstWord, 2);
  EXPECT_EQ(t.s.firstWordText, "GOAT");
  EXPECT_LT(result.placedLevels, t.s.wordCount);
  int placed = 0;
  for (int i = 1; i <= t.s.wordCount; ++i) placed += t.s.PlacedFlags[i] != 0;
  EXPECT_EQ(placed, result.placedLevels);  // the levels below the one being searched
  std::string cells;
  for (const auto& row : gridRows(t.s)) cells += row;
  EXPECT_NE(cells.find(B), std::string::npos);  // nothing filled
}

TEST(PlacementSearch, OtherKeysDuringTheSearchAreDiscarded) {
  test::TestState t;
  sized(t, kAnimals, 100);
  drawRightThenFill(t, 4, "PQRSTU");
  t.console.keyAfterPolls(1, "x");
  t.console.keyAfterPolls(1, key::extended(key::LeftScan));
  PlacementSearch(t.s);
  // The same grid as without keys: a discarded key neither stops the search nor uses up a draw.
  EXPECT_EQ(gridRows(t.s), (std::vector<std::string>{"BIRDH", "DOGSO", "CATTR", "PQRUS", "MOUSE"}));
}

TEST(PlacementSearch, KeepsTheMarkOfTheSearchBefore) {
  // With the mark at 2, MOUSE's failure at level 3 changes the first word
  // at once instead of retrying level 2 with the words after HORSE.
  auto candidates = [](int mark) {
    test::TestState t;
    sized(t, kAnimalsWithGoat, 100);
    t.s.backtrackMark = static_cast<int16_t>(mark);
    drawRightThenFill(t, 9, "XYZ");
    const engine::SearchResult result = PlacementSearch(t.s);
    EXPECT_EQ(gridRows(t.s), (std::vector<std::string>{"HORSE", "BIRDZ", "XDCAT", "MOUSE", "YGOAT"}));
    return result.counts.candidates;
  };
  // Both marks reach the same grid, so only the number of candidates can show that the mark passed
  // in was used and not reset to the word count of 6.
  EXPECT_LT(candidates(2), candidates(6));
}

// A title long enough to run past row 25 scrolls the screen at every word
// tried, so the frame moves up; each placement must then draw the whole
// grid again, not only the word's cells.
TEST(PlacementSearch, TheGridStandsInPlaceAfterTheStatusRowsScrolledTheScreen) {
  test::TestState t;
  sized(t, kAnimals, 100);
  // The title starts in column 42 of row 23. It fills 39 columns there and 80 each on rows 24 and
  // 25, which leaves 51 letters to push the screen up.
  t.s.puzzleTitle = std::string(250, 'T');
  drawRightThenFill(t, 4, "PQRSTU");
  ASSERT_EQ(PlacementSearch(t.s).end, engine::SearchEnd::made);
  const std::string top(5, static_cast<char>(205));
  EXPECT_EQ(t.console.text(1), std::string(37, ' ') + static_cast<char>(201) + top + static_cast<char>(187));
  const std::vector<std::string> rows = gridRows(t.s);
  for (int r = 1; r <= 5; ++r)
    EXPECT_EQ(t.console.text(r + 1), test::FramedRow(38, rows[r - 1])) << "row " << r;
  EXPECT_EQ(t.console.text(7), std::string(37, ' ') + static_cast<char>(200) + top + static_cast<char>(188));
}

}  // namespace
}  // namespace qx
