// No word readable twice: over many seeds of the demonstration's words, the
// puzzle written has no copy of a hidden word through a fill letter, and
// names every copy it keeps; the interactive Make Puzzle fills as before.
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "app/main_menu.h"
#include "engine/grid.h"
#include "files/puzzle_file.h"
#include "files/puzzle_record.h"
#include "make/make_puzzle.h"
#include "platform/cp437.h"
#include "support/code_points.h"
#include "support/fakes.h"
#include "support/puzzles.h"
#include "support/test_state.h"

namespace qx {
namespace {

// The demonstration's words made by the command line's make; none when it
// made no puzzle.
std::optional<Puzzle> make(uint32_t seed, bool allowCopies = false, std::vector<engine::Word> avoid = {},
                           bool classic = false) {
  MakeRequest r;
  r.classic = classic;
  for (const std::string& w : test::kDemonstrationWords) r.entries.push_back({w, w, test::codePoints(w)});
  r.title = "Computer Terms";
  r.seed = seed;
  r.allowCopies = allowCopies;
  r.avoid = std::move(avoid);
  MakeOutcome made = makePuzzle(r, {});
  if (!std::holds_alternative<Puzzle>(made)) return std::nullopt;
  return std::get<Puzzle>(std::move(made));
}

// Copies of hidden words found from the puzzle the renderers draw, by its
// fill cells: a place of a word other than its own cells.
struct Copy {
  engine::Word word;
  engine::Start place;
  bool throughFill;
};
std::vector<Copy> copiesIn(const Puzzle& p) {
  const std::vector<std::vector<bool>> fill = fillCells(p);
  std::vector<Copy> copies;
  for (const PlacedEntry& placed : p.placements) {
    const engine::Word& word = p.entryOf(placed).letters;
    const std::vector<std::array<int, 2>> ownCells = cellsOf(p, placed);
    const std::set<std::array<int, 2>> own(ownCells.begin(), ownCells.end());
    for (const engine::Start& place : engine::placesOf(p.grid, word)) {
      const engine::DirectionInfo& step = engine::info(place.direction);
      std::set<std::array<int, 2>> cells;
      bool throughFill = false;
      for (int i = 0; i < static_cast<int>(word.size()); ++i) {
        const int col = place.col + i * step.dc, row = place.row + i * step.dr;
        cells.insert({col, row});
        throughFill = throughFill || fill[row - 1][col - 1];
      }
      if (cells != own) copies.push_back({word, place, throughFill});
    }
  }
  return copies;
}

TEST(CopyRule, AThousandSeedsOfTheDemonstrationWordsGiveNoCopyThroughTheFill) {
  int keptWithCopies = 0, searchedAgain = 0;
  for (uint32_t seed = 0; seed < 1000; ++seed) {
    SCOPED_TRACE(seed);
    const std::optional<Puzzle> p = make(seed);
    ASSERT_TRUE(p);
    if (p->seed != seed) ++searchedAgain;
    const std::vector<Copy> copies = copiesIn(*p);
    for (const Copy& c : copies) EXPECT_FALSE(c.throughFill) << utf8Of(c.word);
    // Every copy kept is named.
    EXPECT_EQ(copies.size(), p->notes.copies.size());
    if (!p->notes.copies.empty()) ++keptWithCopies;
  }
  // Words that cross to spell another (HARDDISK and DISKETTE) send a search
  // round again; within twenty searches every one of these seeds finds a
  // puzzle without copies.
  EXPECT_GT(searchedAgain, 0);
  EXPECT_EQ(keptWithCopies, 0);
  RecordProperty("searched_again", searchedAgain);
  RecordProperty("kept_with_copies", keptWithCopies);
}

// The places where `word` reads through at least one fill letter.
int throughFill(const Puzzle& p, const engine::Word& word) {
  const std::vector<std::vector<bool>> fill = fillCells(p);
  int places = 0;
  for (const engine::Start& place : engine::placesOf(p.grid, word)) {
    const engine::DirectionInfo& step = engine::info(place.direction);
    bool through = false;
    for (int i = 0; i < static_cast<int>(word.size()); ++i)
      through = through || fill[place.row + i * step.dr - 1][place.col + i * step.dc - 1];
    places += through;
  }
  return places;
}

TEST(CopyRule, AThousandSeedsNeverSpellAnAvoidedWordThroughTheFill) {
  // Short words that a random fill spells now and then; CPU is also one of
  // the demonstration's words, whose own place stays.
  const std::vector<engine::Word> avoided =
      test::codePointWords({"ASS", "SEX", "BUM", "GUN", "DIE", "CPU", "MOM", "TIT"});
  int spelledWithout = 0;
  for (uint32_t seed = 0; seed < 1000; ++seed) {
    SCOPED_TRACE(seed);
    const std::optional<Puzzle> p = make(seed, false, avoided);
    ASSERT_TRUE(p);
    for (const engine::Word& w : avoided) EXPECT_EQ(throughFill(*p, w), 0) << utf8Of(w);
    if (seed < 200) {
      const std::optional<Puzzle> unavoided = make(seed);
      ASSERT_TRUE(unavoided);
      for (const engine::Word& w : avoided) spelledWithout += throughFill(*unavoided, w);
    }
  }
  EXPECT_GT(spelledWithout, 20) << "without --avoid the fill spells them";
}

TEST(CopyRule, TheInteractiveMakePuzzleFillsAsItAlwaysDid) {
  // The same routines run on both paths: with copies allowed the classic
  // make gives the interactive grid; the interactive fill is not mended.
  int interactiveCopies = 0;
  for (uint32_t seed = 0; seed < 50; ++seed) {
    SCOPED_TRACE(seed);
    test::TestState t;
    t.random.seed(seed);
    MakeDemonstrationPuzzle(t.s);
    for (int i = 1; i <= t.s.wordCount; ++i) ASSERT_EQ(t.s.PlacedFlags[i], -1);  // finished
    const std::optional<Puzzle> commandLine = make(seed, true, {}, true);
    ASSERT_TRUE(commandLine);
    ASSERT_EQ(commandLine->grid.rows(), t.s.gridRows);
    for (int r = 1; r <= t.s.gridRows; ++r)
      EXPECT_EQ(cp437ToCodePoints(test::GridRow(t.s, r)), commandLine->grid.rowText(r));
    for (const Copy& c : copiesIn(puzzleOf(recordFromState(t.s)))) interactiveCopies += c.throughFill;
  }
  EXPECT_GT(interactiveCopies, 0);
}

}  // namespace
}  // namespace qx
