#include "export/finished_puzzle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

#include "export_samples.h"
#include "files/puzzle_samples.h"
#include "printing/print_puzzle.h"
#include "support/error_number.h"
#include "support/puzzles.h"

namespace qx {
namespace {

using Placement = std::tuple<std::string, int, int, int, std::vector<std::array<int, 2>>>;

std::vector<Placement> placementsOf(const FinishedPuzzle& p) {
  std::vector<Placement> all;
  for (const PlacedWord& w : p.placed) all.emplace_back(w.word, w.col, w.row, w.direction, w.cells);
  return all;
}

// A .PUZ saved after printing: the word list sorted, CAT now in slot 1,
// while placement row 1 still describes CATS across the bottom and row 2
// CAT in the top row. CAT also reads at the start of CATS.
std::vector<std::string> prefixWordsAfterPrintingLines() {
  return {"CATS CAT ", "Cats", "CATS.PUZ", " 2 ",                 //
          "",          " 0 ",  " 0 ",      " 0 ",  " 0 ", " 0 ",  //
          "CAT",       "-1 ",  " 1 ",      " 1 ",  " 1 ", " 2 ",  //
          "CATS",      "-1 ",  " 2 ",      " 1 ",  " 1 ", " 1 ",  //
          " 4 ",       " 2 ",  "CATO",     "CATS", "CATS"};
}

TEST(FinishedPuzzleOf, DemonstrationGivesEveryWordAtItsPlacementRow) {
  test::TestState t;
  test::makeDemonstration(t, 4242);
  const FinishedPuzzle p = finishedPuzzleOf(test::savedRecordOf(t.s));

  EXPECT_EQ(p.title, "Computer Terms");
  EXPECT_EQ(p.cols, 17);
  EXPECT_EQ(p.rows, 16);
  ASSERT_EQ(p.grid.size(), 16u);
  for (int r = 1; r <= 16; ++r) EXPECT_EQ(p.grid[r - 1], test::GridRow(t.s, r));
  std::vector<std::string> sorted = test::kDemonstrationWords;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(p.words, sorted);
  EXPECT_EQ(p.hintWord, t.s.firstWordText);

  ASSERT_EQ(p.placed.size(), 32u);
  for (int level = 1; level <= 32; ++level) {
    const std::string& word = t.s.WordList[t.s.PlacementStack.at(level, stack::wordIndex)];
    const auto found = std::find_if(p.placed.begin(), p.placed.end(), [&](const PlacedWord& w) {
      return w.word == word && w.col == t.s.PlacementStack.at(level, stack::startCol) &&
             w.row == t.s.PlacementStack.at(level, stack::startRow) &&
             w.direction == t.s.PlacementStack.at(level, stack::direction);
    });
    ASSERT_NE(found, p.placed.end()) << word;
    std::string letters;
    for (const auto& [col, row] : found->cells) letters += p.grid[row - 1][col - 1];
    EXPECT_EQ(letters, word);
  }
  for (size_t i = 0; i < p.placed.size(); ++i) EXPECT_EQ(p.placed[i].word, p.words[i]);
}

TEST(FinishedPuzzleOf, PuzzleSavedAfterPrintingMarksTheSameWords) {
  test::TestState t;
  test::makeDemonstration(t, 31337.5);
  const PuzzleFileRecord made = test::savedRecordOf(t.s);
  PrintOneCopy(t.s);
  const PuzzleFileRecord printed = test::savedRecordOf(t.s);

  int renamed = 0;  // placement rows whose index now names another word
  for (int level = 1; level <= made.wordCount; ++level) {
    const int index = made.PlacementStack.at(level, stack::wordIndex);
    ASSERT_EQ(printed.PlacementStack.at(level, stack::wordIndex), index);
    renamed += printed.WordList[index] != made.WordList[index];
  }
  ASSERT_GT(renamed, 20);

  const FinishedPuzzle before = finishedPuzzleOf(made);
  const FinishedPuzzle after = finishedPuzzleOf(printed);
  EXPECT_EQ(placementsOf(after), placementsOf(before));
  EXPECT_EQ(after.words, before.words);
}

TEST(FinishedPuzzleOf, WordThatBeginsAnotherGoesToItsOwnPlace) {
  const FinishedPuzzle p = finishedPuzzleOf(readPuzzleFile(test::crlfLines(prefixWordsAfterPrintingLines())));
  EXPECT_EQ(placementsOf(p), (std::vector<Placement>{{"CAT", 1, 1, 1, {{{1, 1}, {2, 1}, {3, 1}}}},
                                                     {"CATS", 1, 2, 1, {{{1, 2}, {2, 2}, {3, 2}, {4, 2}}}}}));
  EXPECT_EQ(fillCells(p),
            (std::vector<std::vector<bool>>{{false, false, false, true}, {false, false, false, false}}));
}

// A word list slot with its placement row, going right from (col, row).
struct Slot {
  std::string word;
  int index, col, row;
};

// A puzzle file of the slots over the grid rows; the first word is the
// bottom row.
PuzzleFileRecord recordOf(const std::vector<Slot>& slots, const std::vector<std::string>& grid) {
  std::string storedWords;
  for (const Slot& s : slots) storedWords += s.word + " ";
  std::vector<std::string> lines = {storedWords, "Cats", "CATS.PUZ", std::to_string(slots.size())};
  lines.insert(lines.end(), {"", "0", "0", "0", "0", "0"});
  for (const Slot& s : slots)
    lines.insert(lines.end(),
                 {s.word, "-1", std::to_string(s.index), "1", std::to_string(s.col), std::to_string(s.row)});
  lines.insert(lines.end(), {std::to_string(grid[0].size()), std::to_string(grid.size())});
  lines.insert(lines.end(), grid.begin(), grid.end());
  lines.push_back(grid.back());
  return readPuzzleFile(test::crlfLines(lines));
}

// Rows at one place, and equal words, are matched by how many there are:
// CATS reads at (1, 2) and so does CAT, its start; only CAT reads at (1, 1).
TEST(FinishedPuzzleOf, RowsAtOnePlaceTakeEqualWordsByCount) {
  const std::vector<std::string> grid = {"CATO", "CATS"};
  using Word = std::tuple<std::string, int, int>;  // word, column, row
  const struct {
    const char* what;
    std::vector<Slot> slots;
    std::vector<Word> placed;  // in word order; none: damaged
  } cases[] = {
      {"rows whose words are taken elsewhere make room",
       {{"CAT", 1, 1, 2}, {"CAT", 1, 1, 2}, {"CATS", 1, 1, 2}, {"CATS", 1, 1, 1}, {"CATS", 1, 1, 1}},
       {{"CAT", 1, 1}, {"CAT", 1, 1}, {"CATS", 1, 2}, {"CATS", 1, 2}, {"CATS", 1, 2}}},
      {"two rows where only CAT reads, and one CAT",
       {{"CAT", 1, 1, 2}, {"CATS", 2, 1, 1}, {"CATS", 3, 1, 1}},
       {}},
      {"a word that reads nowhere", {{"CAT", 1, 1, 1}, {"DOG", 2, 1, 2}}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const PuzzleFileRecord r = recordOf(c.slots, grid);
    if (c.placed.empty()) {
      EXPECT_EQ(test::errorNumberOf([&] { finishedPuzzleOf(r); }), err::IllegalFunctionCall);
      continue;
    }
    std::vector<Word> placed;
    for (const PlacedWord& w : finishedPuzzleOf(r).placed) placed.emplace_back(w.word, w.col, w.row);
    EXPECT_EQ(placed, c.placed);
  }
}

// Where CAT and CATS both read at both places, each row keeps the word it
// indexes.
TEST(FinishedPuzzleOf, ARowKeepsItsOwnWordWhereOthersAlsoRead) {
  const std::vector<std::string> grid = {"CATS", "CATS"};
  for (const auto& [catAt, catsAt] : {std::pair{1, 2}, std::pair{2, 1}}) {
    const FinishedPuzzle p = finishedPuzzleOf(recordOf({{"CAT", 1, 1, catAt}, {"CATS", 2, 1, catsAt}}, grid));
    EXPECT_EQ(p.placed[0].row, catAt);
    EXPECT_EQ(p.placed[1].row, catsAt);
  }
}

// The most rows and words a puzzle file holds, all at one place: matched
// as one group, not row by row against every word.
TEST(FinishedPuzzleOf, TheMostEqualWordsAtOnePlaceAreMatched) {
  for (int length : {1, kLargestGridSide}) {
    SCOPED_TRACE(length);
    const FinishedPuzzle p = finishedPuzzleOf(readPuzzleFile(test::equalWordsPuzzleFile(kMostWords, length)));
    ASSERT_EQ(p.placed.size(), static_cast<size_t>(kMostWords));
    const std::string word(static_cast<size_t>(length), 'A');
    for (const PlacedWord& w : p.placed)
      ASSERT_TRUE(w.word == word && w.col == 1 && w.row == 1 && w.direction == 1 &&
                  w.cells.size() == word.size());
  }
}

TEST(FinishedPuzzleOf, RefusesWhatIsNoFinishedPuzzle) {
  struct Case {
    std::string what;
    void (*spoil)(PuzzleFileRecord&);
  };
  const std::vector<Case> cases = {
      {"a cell still empty", [](PuzzleFileRecord& r) { r.PuzzleGrid.at(2, 1) = "\xDB"; }},
      {"a cell of no letter", [](PuzzleFileRecord& r) { r.PuzzleGrid.at(2, 1) = ""; }},
      {"a word not placed", [](PuzzleFileRecord& r) { r.PlacedFlags[2] = 0; }},
      {"a row leaving the grid", [](PuzzleFileRecord& r) { r.PlacementStack.at(2, stack::direction) = 5; }},
      {"two rows at one place", [](PuzzleFileRecord& r) { r.PlacementStack.at(2, stack::startRow) = 2; }},
      {"a direction beyond 8", [](PuzzleFileRecord& r) { r.PlacementStack.at(2, stack::direction) = 9; }},
      {"no words", [](PuzzleFileRecord& r) { r.wordCount = 0; }},
      {"no grid", [](PuzzleFileRecord& r) { r.gridRows = 0; }},
      {"a word list changed after making", [](PuzzleFileRecord& r) { r.WordList[2] = "COW"; }},
      {"a hint word not across the bottom", [](PuzzleFileRecord& r) { r.firstWordText = "DOG"; }},
      {"no hint word", [](PuzzleFileRecord& r) { r.firstWordText.clear(); }},
  };
  const PuzzleFileRecord good = readPuzzleFile(test::crlfLines(test::twoWordFileLines()));
  ASSERT_EQ(test::errorNumberOf([&] { finishedPuzzleOf(good); }), 0);
  for (const Case& c : cases) {
    PuzzleFileRecord r = good;
    c.spoil(r);
    EXPECT_EQ(test::errorNumberOf([&] { finishedPuzzleOf(r); }), err::IllegalFunctionCall) << c.what;
  }
}

}  // namespace
}  // namespace qx
