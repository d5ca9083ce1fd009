// Making a puzzle without a screen: the engine's ordering, sizing, search
// and fill, with the seeds, retries and the copy-free fill of the command
// line and the web page around them.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/fill.h"
#include "engine/grid_sizing.h"
#include "engine/search.h"
#include "files/puzzle_file_format.h"
#include "words/word_list_file.h"

namespace qx {

// Searches with the next seeds while copies of placed letters remain.
inline constexpr int kMostCopySearches = 20;
// The candidates one search may scan before it gives up on its seed; the
// screens' own search has no budget.
inline constexpr uint64_t kSearchCandidateBudget = 400'000;
// Seeds whose search spends its budget at one size before a grid that is
// not fixed grows by one row or column; where it cannot grow, the seeds
// searched in all (or --tries, if more).
inline constexpr int kSeedsPerGridSize = 3;

struct MakeRequest {
  std::vector<std::string> words;  // upper-cased, in the order given
  std::map<std::string, std::string> shownAs;  // a word to its text as listed (UTF-8), where they differ
  std::vector<std::string> avoid;  // upper-cased: the fill spells none through a fill letter (not with allowCopies)
  engine::DirectionSet directions = engine::DirectionSet::all();
  std::optional<engine::GridSize> size;  // fixed; none: from the words and the fill, growing as needed
  int mostSide = engine::kMostGridSide;  // the largest side a grid from the fill may reach
  std::string title;               // code page 437
  int16_t fill = 80;
  uint32_t seed = 0;
  int tries = 1;  // searches in all while the search ends Not Possible
  bool keepContained = false;
  bool allowCopies = false;
};

struct MakeResult {
  // tooManyLetters and entryTooLong are known before any search.
  // spellsAvoided: every search's fill still spelt an avoided word.
  enum End { made, notPossible, budgetSpent, stopped, tooManyLetters, entryTooLong, spellsAvoided };
  End end = made;
  int letters = 0;          // of the words to place
  std::string longestWord;  // the first of the longest, for entryTooLong
  int16_t largestCols = 0, largestRows = 0;  // the largest grid the make may use
  bool gridCouldGrow = false;                // notPossible: a lower fill would give a larger grid
  std::vector<std::string> leftOut;  // words removed as lying inside another
  uint32_t seed = 0;                 // made: the seed of the puzzle; else the last seed searched
  uint32_t firstSeed = 0;            // the first seed searched
  int16_t gridCols = 0, gridRows = 0;  // the grid of the last search
  PuzzleFileRecord record;              // the puzzle, when made
  std::vector<engine::WordCopy> copies;  // copies of placed letters left in it; words by WordList slot - 1
};

// Called now and then during a search with the counts of all searches so far.
using SearchTick = std::function<void(uint64_t candidates, uint64_t backtracks)>;

// The checkpoints between two calls of the tick.
inline constexpr uint32_t kCheckpointsPerTick = 256;

MakeResult MakeHeadless(const MakeRequest& request, const SearchTick& tick, engine::StopRequest stop = {});

// The entries of a word list as a make takes them: the letters to place,
// and the text the list shows for those written otherwise (NEW YORK).
void takeEntries(MakeRequest& request, WordListFile list);

// Keeps a make to what the interactive program's puzzle file and screens
// hold: its grid grows to 19 x 19 at the most. Names what the request asks
// beyond that, if anything.
std::optional<std::string> keptToTheProgramsLimits(MakeRequest& request);

// "12 x 10": columns and rows.
std::string gridSizeText(int cols, int rows);

// Why a make that ended other than made and stopped made nothing, naming
// the grid, the seeds searched and what would help.
std::string notMadeMessage(const MakeRequest& request, const MakeResult& result);

// A class set: up to this many different puzzles of the same words.
inline constexpr int kMostSetPuzzles = 100;

// `count` puzzles of the same words, the first searched from the request's
// seed, each later one from the seed after the one that made the puzzle
// before it. Ends at the first puzzle not made, whose result is the last.
std::vector<MakeResult> MakeSet(const MakeRequest& request, int count, const SearchTick& tick,
                                engine::StopRequest stop = {});

}  // namespace qx
