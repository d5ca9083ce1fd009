// No word readable twice: over many seeds of the demonstration's words, the
// puzzle written has no copy of a hidden word through a fill letter, and
// names every copy it keeps; the interactive Make Puzzle fills as before.
#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>
#include <vector>

#include "app/main_menu.h"
#include "export/finished_puzzle.h"
#include "export/headless_make.h"
#include "files/puzzle_file.h"
#include "engine/grid.h"
#include "puzzle/puzzle_values.h"
#include "support/fakes.h"
#include "support/puzzles.h"
#include "support/test_state.h"

namespace qx {
namespace {

MakeResult make(uint32_t seed, bool allowCopies = false, std::vector<std::string> avoid = {}) {
  MakeRequest r;
  r.words = test::kDemonstrationWords;
  r.title = "Computer Terms";
  r.seed = seed;
  r.allowCopies = allowCopies;
  r.avoid = std::move(avoid);
  return MakeHeadless(r, {});
}

// Copies of hidden words found from the rendered puzzle, by the export
// room's reading: a place of a word other than its own cells.
struct Copy {
  std::string word;
  engine::Start place;
  bool throughFill;
};
std::vector<Copy> copiesIn(const PuzzleFileRecord& record) {
  const FinishedPuzzle p = finishedPuzzleOf(record);
  const std::vector<std::vector<bool>> fill = fillCells(p);
  std::vector<Copy> copies;
  for (const PlacedWord& w : p.placed) {
    const std::set<std::array<int, 2>> own(w.cells.begin(), w.cells.end());
    for (const engine::Start& place : engine::placesOf(gridOf(record.PuzzleGrid, p.cols, p.rows), w.word)) {
      const engine::DirectionInfo& step = engine::info(place.direction);
      std::set<std::array<int, 2>> cells;
      bool throughFill = false;
      for (int i = 0; i < static_cast<int>(w.word.size()); ++i) {
        const int col = place.col + i * step.dc, row = place.row + i * step.dr;
        cells.insert({col, row});
        throughFill = throughFill || fill[row - 1][col - 1];
      }
      if (cells != own) copies.push_back({w.word, place, throughFill});
    }
  }
  return copies;
}

TEST(CopyRule, AThousandSeedsOfTheDemonstrationWordsGiveNoCopyThroughTheFill) {
  int keptWithCopies = 0, searchedAgain = 0;
  for (uint32_t seed = 0; seed < 1000; ++seed) {
    SCOPED_TRACE(seed);
    const MakeResult result = make(seed);
    ASSERT_EQ(result.end, MakeResult::made);
    if (result.seed != seed) ++searchedAgain;
    const std::vector<Copy> copies = copiesIn(result.record);
    for (const Copy& c : copies) EXPECT_FALSE(c.throughFill) << c.word;
    // Every copy kept is named.
    EXPECT_EQ(copies.size(), result.copies.size());
    if (!result.copies.empty()) ++keptWithCopies;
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
int throughFill(const PuzzleFileRecord& record, const std::string& word) {
  const FinishedPuzzle p = finishedPuzzleOf(record);
  const std::vector<std::vector<bool>> fill = fillCells(p);
  int places = 0;
  for (const engine::Start& place : engine::placesOf(gridOf(record.PuzzleGrid, p.cols, p.rows), word)) {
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
  const std::vector<std::string> avoided = {"ASS", "SEX", "BUM", "GUN", "DIE", "CPU", "MOM", "TIT"};
  int spelledWithout = 0;
  for (uint32_t seed = 0; seed < 1000; ++seed) {
    SCOPED_TRACE(seed);
    const MakeResult result = make(seed, false, avoided);
    ASSERT_EQ(result.end, MakeResult::made);
    for (const std::string& w : avoided) EXPECT_EQ(throughFill(result.record, w), 0) << w;
    if (seed < 200)
      for (const std::string& w : avoided) spelledWithout += throughFill(make(seed).record, w);
  }
  EXPECT_GT(spelledWithout, 20) << "without --avoid the fill spells them";
}

TEST(CopyRule, TheInteractiveMakePuzzleFillsAsItAlwaysDid) {
  // The same routines run on both paths: with copies allowed the command
  // line gives the interactive grid; the interactive fill is not mended.
  int interactiveCopies = 0;
  for (uint32_t seed = 0; seed < 50; ++seed) {
    SCOPED_TRACE(seed);
    test::TestState t;
    t.random.seed(seed);
    MakeDemonstrationPuzzle(t.s);
    for (int i = 1; i <= t.s.wordCount; ++i) ASSERT_EQ(t.s.PlacedFlags[i], -1);  // finished
    const MakeResult headless = make(seed, true);
    for (int r = 1; r <= t.s.gridRows; ++r)
      EXPECT_EQ(test::GridRow(t.s, r), [&] {
        std::string row;
        for (int c = 1; c <= headless.record.gridCols; ++c) row += headless.record.PuzzleGrid.at(c, r);
        return row;
      }());
    for (const Copy& c : copiesIn(recordFromState(t.s))) interactiveCopies += c.throughFill;
  }
  EXPECT_GT(interactiveCopies, 0);
}

}  // namespace
}  // namespace qx
