/*
 * Checks how finishedPuzzleOf turns a saved file record into the title, grid, sorted words and
 * marked cells that are drawn. Records come from three sources: a demonstration puzzle saved and
 * read back, file lines written out by hand, and a good record spoiled one field at a time. The
 * central difficulty is that printing sorts the word list but leaves the placement rows alone, so
 * a row's word index may name the wrong word and the letters in the grid have to decide.
 */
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

// Flattens each placed word to a tuple, so that whole lists compare with == in order, cells
// included.
std::vector<Placement> placementsOf(const FinishedPuzzle& p) {
  std::vector<Placement> all;
  for (const PlacedWord& w : p.placed) all.emplace_back(w.word, w.col, w.row, w.direction, w.cells);
  return all;
}

// A .PUZ saved after printing: the word list sorted, CAT now in slot 1,
// while placement row 1 still describes CATS across the bottom and row 2
// CAT in the top row. CAT also reads at the start of CATS.
std::vector<std::string> prefixWordsAfterPrintingLines() {
  // In each word's group the first number after the flag is the word index and the last is the
  // start row. CAT's group thus holds index 1 with row 2, which is where CATS lies.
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
    // The state has not been printed, so its indexes still name the right words and can serve as
    // the expected answer.
    const std::string& word = t.s.WordList[t.s.PlacementStack.at(level, stack::wordIndex)];
    const auto found = std::find_if(p.placed.begin(), p.placed.end(), [&](const PlacedWord& w) {
      return w.word == word && w.col == t.s.PlacementStack.at(level, stack::startCol) &&
             w.row == t.s.PlacementStack.at(level, stack::startRow) &&
             w.direction == t.s.PlacementStack.at(level, stack::direction);
    });
    ASSERT_NE(found, p.placed.end()) << word;
    std::string letters;
    // Cells count from 1 as (col, row), while the grid is a list of row strings counted from 0.
    for (const auto& [col, row] : found->cells) letters += p.grid[row - 1][col - 1];
    EXPECT_EQ(letters, word);
  }
  // Placed words come in the order of the sorted list, not in the order in which the search placed
  // them.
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
    // The index itself survives printing unchanged; what it points at in WordList is what moves.
    ASSERT_EQ(printed.PlacementStack.at(level, stack::wordIndex), index);
    renamed += printed.WordList[index] != made.WordList[index];
  }
  // Guards the comparison below: had the sort moved hardly any words, trusting the index would
  // pass as well.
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
  // The outer list is rows. Only the O at column 4 of the top row belongs to no word, so it alone
  // is fill.
  EXPECT_EQ(fillCells(p),
            (std::vector<std::vector<bool>>{{false, false, false, true}, {false, false, false, false}}));
}

// Each case spoils a single field of a record that is otherwise accepted, so the error can come
// only from that field. All of them must end in the same error number, and the case's text says
// which one failed.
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
  // Without this, a base record refused for some other reason would make every case below pass.
  ASSERT_EQ(test::errorNumberOf([&] { finishedPuzzleOf(good); }), 0);
  for (const Case& c : cases) {
    // A fresh copy for each case keeps one spoiled field from carrying over into the next.
    PuzzleFileRecord r = good;
    c.spoil(r);
    EXPECT_EQ(test::errorNumberOf([&] { finishedPuzzleOf(r); }), err::IllegalFunctionCall) << c.what;
  }
}

}  // namespace
}  // namespace qx
