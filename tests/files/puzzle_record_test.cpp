/*
 * Checks the conversion between the record of a puzzle file and a Puzzle, both ways. Most tests
 * obtain a record, either from the program state or by joining text lines and reading them as a
 * file, then pass it to puzzleOf and compare the result through listedPlacements, whose order does
 * not depend on how the rows were stored. Records that make no puzzle are checked by the error
 * number that puzzleOf raises. The last test goes the other way: it makes a puzzle, turns it into
 * a record, writes and reads that, and expects an equal puzzle back.
 */
#include "files/puzzle_record.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <tuple>
#include <variant>

#include "engine/word_order.h"
#include "export/export_samples.h"
#include "files/puzzle_samples.h"
#include "make/make_puzzle.h"
#include "platform/cp437.h"
#include "printing/print_puzzle.h"
#include "state/grid_cells.h"
#include "support/code_points.h"
#include "support/error_number.h"
#include "support/puzzles.h"

namespace qx {
namespace {

// A placement as the sheet lists it: letters, start column and row,
// direction number, cells.
using Placement = std::tuple<engine::Word, int, int, int, std::vector<std::array<int, 2>>>;

// Resolves each placement to its letters instead of its entry index, so two puzzles compare equal
// even if their entries are stored in different orders.
std::vector<Placement> placementsOf(const Puzzle& p) {
  std::vector<Placement> all;
  for (const PlacedEntry& w : listedPlacements(p))
    all.emplace_back(p.entryOf(w).letters, w.start.col, w.start.row, engine::numberOf(w.start.direction),
                     cellsOf(p, w));
  return all;
}

// The shown texts in the order the sheet lists them.
std::vector<std::string> listedWords(const Puzzle& p) {
  std::vector<std::string> words;
  for (const PlacedEntry& w : listedPlacements(p)) words.push_back(p.entryOf(w).shown);
  return words;
}

// A .PUZ saved after printing: the word list sorted, CAT now in slot 1,
// while placement row 1 still describes CATS across the bottom and row 2
// CAT in the top row. CAT also reads at the start of CATS.
std::vector<std::string> prefixWordsAfterPrintingLines() {
  // After four heading lines come six lines for the empty slot 0 and six for each word slot: word,
  // placed flag, word index, direction, column, row. Row 1 here has index 1, direction 1 and start
  // (1, 2), although slot 1 now holds CAT. The grid size, the grid rows and the first word end the
  // file.
  return {"CATS CAT ", "Cats", "CATS.PUZ", " 2 ",                 //
          "",          " 0 ",  " 0 ",      " 0 ",  " 0 ", " 0 ",  //
          "CAT",       "-1 ",  " 1 ",      " 1 ",  " 1 ", " 2 ",  //
          "CATS",      "-1 ",  " 2 ",      " 1 ",  " 1 ", " 1 ",  //
          " 4 ",       " 2 ",  "CATO",     "CATS", "CATS"};
}

TEST(PuzzleOf, DemonstrationGivesEveryWordAtItsPlacementRow) {
  test::TestState t;
  test::makeDemonstration(t, 4242);
  const Puzzle p = puzzleOf(test::savedRecordOf(t.s));

  EXPECT_EQ(p.title, "Computer Terms");
  EXPECT_EQ(p.grid.cols(), 17);
  ASSERT_EQ(p.grid.rows(), 16);
  // Grid rows count from 1, and the state's text is CP437, so it is converted before it is
  // compared with the puzzle's code points.
  for (int r = 1; r <= 16; ++r) EXPECT_EQ(p.grid.rowText(r), cp437ToCodePoints(test::GridRow(t.s, r)));
  std::vector<std::string> sorted = test::kDemonstrationWords;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(listedWords(p), sorted);
  EXPECT_EQ(p.firstEntry().shown, t.s.firstWordText);

  ASSERT_EQ(p.placements.size(), 32u);
  for (int level = 1; level <= 32; ++level) {
    const std::string& word = t.s.WordList[t.s.PlacementStack.at(level, stack::wordIndex)];
    // Searches by content because puzzleOf may reorder the rows: level n of the stack need not be
    // placements[n - 1].
    const auto found = std::find_if(p.placements.begin(), p.placements.end(), [&](const PlacedEntry& w) {
      return p.entryOf(w).letters == cp437ToCodePoints(word) &&
             w.start.col == t.s.PlacementStack.at(level, stack::startCol) &&
             w.start.row == t.s.PlacementStack.at(level, stack::startRow) &&
             engine::numberOf(w.start.direction) == t.s.PlacementStack.at(level, stack::direction);
    });
    ASSERT_NE(found, p.placements.end()) << word;
    engine::Word letters;
    // Spells the word from the grid along the placement's own cells, so a start or direction that
    // agrees with the stack but not with the grid still fails.
    for (const auto& [col, row] : cellsOf(p, *found)) letters += p.grid.at(col, row);
    EXPECT_EQ(letters, cp437ToCodePoints(word));
  }
  const std::vector<PlacedEntry> listed = listedPlacements(p);
  for (size_t i = 0; i < listed.size(); ++i)
    EXPECT_EQ(p.entryOf(listed[i]).letters, cp437ToCodePoints(sorted[i]));
}

TEST(PuzzleOf, PuzzleSavedAfterPrintingMarksTheSameWords) {
  test::TestState t;
  test::makeDemonstration(t, 31337.5);
  // This record has to be taken before PrintOneCopy, which reorders the state's word list.
  const PuzzleFileRecord made = test::savedRecordOf(t.s);
  PrintOneCopy(t.s);
  const PuzzleFileRecord printed = test::savedRecordOf(t.s);

  int renamed = 0;  // placement rows whose index now names another word
  for (int level = 1; level <= made.wordCount; ++level) {
    const int index = made.PlacementStack.at(level, stack::wordIndex);
    // The placement rows keep their old indexes through printing; only the word list under them
    // moves. That mismatch is what puzzleOf has to undo.
    ASSERT_EQ(printed.PlacementStack.at(level, stack::wordIndex), index);
    renamed += printed.WordList[index] != made.WordList[index];
  }
  // Guards the test itself: if printing left most words in their slots, the comparisons below
  // would pass without showing that moved words are matched again.
  ASSERT_GT(renamed, 20);

  const Puzzle before = puzzleOf(made);
  const Puzzle after = puzzleOf(printed);
  EXPECT_EQ(placementsOf(after), placementsOf(before));
  EXPECT_EQ(listedWords(after), listedWords(before));
}

TEST(PuzzleOf, WordThatBeginsAnotherGoesToItsOwnPlace) {
  // The stored indexes give CAT to (1, 2) and CATS to (1, 1), but the top row is CATO, so CATS
  // cannot read there. The grid decides: CAT goes to the top and CATS to the bottom.
  const Puzzle p = puzzleOf(readPuzzleFile(test::crlfLines(prefixWordsAfterPrintingLines())));
  EXPECT_EQ(placementsOf(p),
            (std::vector<Placement>{{U"CAT", 1, 1, 1, {{{1, 1}, {2, 1}, {3, 1}}}},
                                    {U"CATS", 1, 2, 1, {{{1, 2}, {2, 2}, {3, 2}, {4, 2}}}}}));
  // The outer vector holds rows, the inner one columns. Only the O of CATO, at column 4 of row 1,
  // is covered by no word.
  EXPECT_EQ(fillCells(p),
            (std::vector<std::vector<bool>>{{false, false, false, true}, {false, false, false, false}}));
}

// A word list slot with its placement row, going right from (col, row).
struct Slot {
  std::string word;
  // The index is the 1-based word list slot that the placement row names. It need not be this
  // slot's own position: below, a second CAT in slot 2 still has index 1.
  int index, col, row;
};

// A puzzle file of the slots over the grid rows; the first word is the
// bottom row.
PuzzleFileRecord fileOfSlots(const std::vector<Slot>& slots, const std::vector<std::string>& grid) {
  std::string storedWords;
  // The stored word line has a blank after each word, the last one included.
  for (const Slot& s : slots) storedWords += s.word + " ";
  std::vector<std::string> lines = {storedWords, "Cats", "CATS.PUZ", std::to_string(slots.size())};
  // Slot 0 comes first in the file and is unused, so six filler lines keep the real slots starting
  // at 1.
  lines.insert(lines.end(), {"", "0", "0", "0", "0", "0"});
  for (const Slot& s : slots)
    lines.insert(lines.end(),
                 {s.word, "-1", std::to_string(s.index), "1", std::to_string(s.col), std::to_string(s.row)});
  // The width is taken from the first row, so the grid needs at least one row and all rows must be
  // equally long.
  lines.insert(lines.end(), {std::to_string(grid[0].size()), std::to_string(grid.size())});
  lines.insert(lines.end(), grid.begin(), grid.end());
  lines.push_back(grid.back());
  return readPuzzleFile(test::crlfLines(lines));
}

// The hint names the first word, so its placement leads even where its
// row is not the first.
TEST(PuzzleOf, TheFirstWordsPlacementComesFirst) {
  // DOG has placement row 1 but stands on the top line; CAT, the bottom line and so the first
  // word, has row 2. The placements must come out swapped.
  const Puzzle p = puzzleOf(fileOfSlots({{"DOG", 1, 1, 1}, {"CAT", 2, 1, 2}}, {"DOG", "CAT"}));
  ASSERT_EQ(p.placements.size(), 2u);
  EXPECT_EQ(p.firstEntry().letters, U"CAT");
  EXPECT_EQ(p.placements[0].start, (engine::Start{1, 2, engine::Direction::right}));
  EXPECT_EQ(p.entryOf(p.placements[1]).letters, U"DOG");
  EXPECT_EQ(p.placements[1].start, (engine::Start{1, 1, engine::Direction::right}));
  // Of two rows of the first word, the one that runs along the bottom.
  const Puzzle twice = puzzleOf(fileOfSlots({{"CATS", 1, 1, 1}, {"CATS", 2, 1, 2}}, {"CATS", "CATS"}));
  EXPECT_EQ(twice.placements.front().start, (engine::Start{1, 2, engine::Direction::right}));
}

// Rows at one place, and equal words, are matched by how many there are:
// CATS reads at (1, 2) and so does CAT, its start; only CAT reads at (1, 1).
TEST(PuzzleOf, RowsAtOnePlaceTakeEqualWordsByCount) {
  const std::vector<std::string> grid = {"CATO", "CATS"};
  using Word = std::tuple<engine::Word, int, int>;  // word, column, row
  // In the first case all five rows index CAT. Only CAT reads at (1, 1), so both CATs go to the
  // two rows there, which leaves the three rows at (1, 2) for the three CATS. In the second case
  // two rows at (1, 1) need a CAT each and there is one, so no matching exists.
  const struct {
    const char* what;
    std::vector<Slot> slots;
    std::vector<Word> placed;  // in word order; none: damaged
  } cases[] = {
      {"rows whose words are taken elsewhere make room",
       {{"CAT", 1, 1, 2}, {"CAT", 1, 1, 2}, {"CATS", 1, 1, 2}, {"CATS", 1, 1, 1}, {"CATS", 1, 1, 1}},
       {{U"CAT", 1, 1}, {U"CAT", 1, 1}, {U"CATS", 1, 2}, {U"CATS", 1, 2}, {U"CATS", 1, 2}}},
      {"two rows where only CAT reads, and one CAT",
       {{"CAT", 1, 1, 2}, {"CATS", 2, 1, 1}, {"CATS", 3, 1, 1}},
       {}},
      {"a word that reads nowhere", {{"CAT", 1, 1, 1}, {"DOG", 2, 1, 2}}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const PuzzleFileRecord r = fileOfSlots(c.slots, grid);
    if (c.placed.empty()) {
      EXPECT_EQ(test::errorNumberOf([&] { puzzleOf(r); }), err::IllegalFunctionCall);
      continue;
    }
    const Puzzle p = puzzleOf(r);
    std::vector<Word> placed;
    for (const PlacedEntry& w : listedPlacements(p))
      placed.emplace_back(p.entryOf(w).letters, w.start.col, w.start.row);
    EXPECT_EQ(placed, c.placed);
  }
}

// Where CAT and CATS both read at both places, each row keeps the word it
// indexes.
TEST(PuzzleOf, ARowKeepsItsOwnWordWhereOthersAlsoRead) {
  const std::vector<std::string> grid = {"CATS", "CATS"};
  // Both ways round are tried, since a matcher that ignored the indexes and gave, say, the upper
  // place to the shorter word would pass one of them by luck.
  for (const auto& [catAt, catsAt] : {std::pair{1, 2}, std::pair{2, 1}}) {
    const Puzzle p = puzzleOf(fileOfSlots({{"CAT", 1, 1, catAt}, {"CATS", 2, 1, catsAt}}, grid));
    const std::vector<PlacedEntry> listed = listedPlacements(p);
    ASSERT_EQ(listed.size(), 2u);
    EXPECT_EQ(p.entryOf(listed[0]).letters, U"CAT");
    EXPECT_EQ(listed[0].start.row, catAt);
    EXPECT_EQ(p.entryOf(listed[1]).letters, U"CATS");
    EXPECT_EQ(listed[1].start.row, catsAt);
  }
}

// The most rows and words a puzzle file holds, all at one place: matched
// as one group, not row by row against every word.
TEST(PuzzleOf, TheMostEqualWordsAtOnePlaceAreMatched) {
  // The shortest and the longest word a row can hold, so that neither the number of equal words
  // nor their length upsets the matching.
  for (int length : {1, kLargestGridSide}) {
    SCOPED_TRACE(length);
    const Puzzle p = puzzleOf(readPuzzleFile(test::equalWordsPuzzleFile(kMostWords, length)));
    ASSERT_EQ(p.placements.size(), static_cast<size_t>(kMostWords));
    const engine::Word word(static_cast<size_t>(length), U'A');
    // One ASSERT for all three conditions stops at the first wrong placement instead of reporting
    // up to kMostWords failures.
    for (const PlacedEntry& w : p.placements)
      ASSERT_TRUE(p.entryOf(w).letters == word &&
                  w.start == (engine::Start{1, 1, engine::Direction::right}) &&
                  cellsOf(p, w).size() == word.size());
  }
}

TEST(PuzzleOf, RefusesWhatIsNoFinishedPuzzle) {
  struct Case {
    std::string what;
    // A plain function pointer is enough because the lambdas capture nothing; each changes the
    // record in place.
    void (*spoil)(PuzzleFileRecord&);
  };
  // Each case breaks one thing. The hint cases show that two conditions must hold together: DOG is
  // a listed word but not along the bottom, while AT reads along the bottom but is not listed.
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
      {"a hint word across the bottom that is none of the words",
       [](PuzzleFileRecord& r) { r.firstWordText = "AT"; }},
      {"no hint word", [](PuzzleFileRecord& r) { r.firstWordText.clear(); }},
  };
  const PuzzleFileRecord good = readPuzzleFile(test::crlfLines(test::twoWordFileLines()));
  // The unspoiled record has to pass with error number 0, otherwise the refusals below could come
  // from the sample and not from the change made to it.
  ASSERT_EQ(test::errorNumberOf([&] { puzzleOf(good); }), 0);
  for (const Case& c : cases) {
    // A fresh copy for each case keeps one case's damage out of the next.
    PuzzleFileRecord r = good;
    c.spoil(r);
    EXPECT_EQ(test::errorNumberOf([&] { puzzleOf(r); }), err::IllegalFunctionCall) << c.what;
  }
}

// The demonstration's words in the order of the alphabet, not the search's,
// so that the record has to put them in search order itself.
std::vector<Entry> alphabeticalDemonstrationEntries() {
  std::vector<std::string> words = test::kDemonstrationWords;
  std::sort(words.begin(), words.end());
  std::vector<Entry> entries;
  for (const std::string& w : words) entries.push_back({w, w, test::codePoints(w)});
  return entries;
}

using PlacedLetters = std::tuple<engine::Word, int, int, engine::Direction>;

// A multiset ignores the order of the placements but still counts equal ones, so a lost or doubled
// placement shows.
std::multiset<PlacedLetters> placedLettersOf(const Puzzle& p) {
  std::multiset<PlacedLetters> all;
  for (const PlacedEntry& w : p.placements)
    all.insert({p.entryOf(w).letters, w.start.col, w.start.row, w.start.direction});
  return all;
}

std::multiset<engine::Word> lettersOf(const std::vector<Entry>& entries) {
  std::multiset<engine::Word> all;
  for (const Entry& e : entries) all.insert(e.letters);
  return all;
}

TEST(RecordOf, AMadePuzzleWrittenAndReadBackIsTheSamePuzzle) {
  MakeRequest request;
  request.entries = alphabeticalDemonstrationEntries();
  request.title = "Computer Terms";
  request.seed = 4242;
  ASSERT_FALSE(keptToTheProgramsLimits(request)) << "a puzzle file holds it";
  MakeOutcome outcome = makePuzzle(request, {});
  // Has to stop the test here: std::get on an outcome that holds a failure would throw.
  ASSERT_TRUE(std::holds_alternative<Puzzle>(outcome));
  const Puzzle made = std::get<Puzzle>(std::move(outcome));
  ASSERT_EQ(made.entries.size(), test::kDemonstrationWords.size()) << "none left out";
  ASSERT_EQ(made.placements.size(), made.entries.size());

  const PuzzleFileRecord record = recordOf(made);
  EXPECT_TRUE(record.fileName.empty());
  EXPECT_EQ(record.puzzleTitle, "Computer Terms");
  engine::Word stored;
  for (const Entry& e : made.entries) stored += e.letters + U' ';
  // The stored words follow the order of the entries, unlike the word slots checked below, which
  // follow the search order.
  EXPECT_EQ(cp437ToCodePoints(record.storedWords), stored) << "the entries in their own order";

  // The word slots in search order, each placement row in placing order
  // indexing its word's slot.
  std::vector<std::string> inEntryOrder;
  for (const Entry& e : made.entries) inEntryOrder.push_back(cp437Word(e.letters));
  const std::vector<std::string> searched = engine::searchOrder(inEntryOrder);
  // If the entries were already in search order, a record that merely copied them would pass the
  // slot checks.
  ASSERT_NE(searched, inEntryOrder) << "the order is the record's own doing";
  ASSERT_EQ(record.wordCount, static_cast<int16_t>(searched.size()));
  for (int slot = 1; slot <= record.wordCount; ++slot) {
    // Slots count from 1 and the vector from 0, so slot 1 is searched[0].
    EXPECT_EQ(record.WordList[slot], searched[static_cast<size_t>(slot - 1)]) << "slot " << slot;
    EXPECT_EQ(record.PlacedFlags[slot], -1) << "slot " << slot;
  }
  for (int level = 1; level <= record.wordCount; ++level) {
    SCOPED_TRACE("level " + std::to_string(level));
    const PlacedEntry& placed = made.placements[static_cast<size_t>(level - 1)];
    const int slot = record.PlacementStack.at(level, stack::wordIndex);
    // The index is checked against its range before it is used to read WordList.
    ASSERT_GE(slot, 1);
    ASSERT_LE(slot, record.wordCount);
    EXPECT_EQ(cp437ToCodePoints(record.WordList[slot]), made.entryOf(placed).letters);
    EXPECT_EQ(record.PlacementStack.at(level, stack::startCol), placed.start.col);
    EXPECT_EQ(record.PlacementStack.at(level, stack::startRow), placed.start.row);
    EXPECT_EQ(record.PlacementStack.at(level, stack::direction), engine::numberOf(placed.start.direction));
  }
  EXPECT_EQ(cp437ToCodePoints(record.firstWordText), made.firstEntry().letters);

  // Goes through the file's bytes, not just the record, so that losses in writing or reading show
  // as well.
  const Puzzle back = puzzleOf(readPuzzleFile(writePuzzleFile(record)));
  EXPECT_EQ(back.title, made.title);
  EXPECT_EQ(back.grid, made.grid);
  // Entries and placements are compared without their order, since the record's slots are in
  // search order. What must keep its place is checked separately: the first entry, the leading
  // placement and the listed words.
  EXPECT_EQ(lettersOf(back.entries), lettersOf(made.entries));
  EXPECT_EQ(placedLettersOf(back), placedLettersOf(made));
  EXPECT_EQ(back.firstEntry().letters, made.firstEntry().letters);
  EXPECT_EQ(back.placements.front().start, made.placements.front().start);
  EXPECT_EQ(listedWords(back), listedWords(made));
}

}  // namespace
}  // namespace qx
