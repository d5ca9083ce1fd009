/*
 * Turns a word list into a finished puzzle record by searching seed after seed, and puts the
 * reason into words when no puzzle comes of it. A request is filled by takeEntries and may then be
 * held to smaller limits by keptToTheProgramsLimits, which checks the words and so has to come
 * second. MakeHeadless filters and orders the words, refuses what cannot fit, then searches, fills
 * and records; MakeSet repeats it with the seed moved on. notMadeMessage reads a failed result
 * beside the request that led to it, so the two must belong together.
 */
#include "export/headless_make.h"

#include <algorithm>

#include "engine/contained_words.h"
#include "engine/grid_sizing.h"
#include "engine/word_order.h"
#include "export/option_values.h"
#include "platform/cp437.h"
#include "platform/random.h"
#include "puzzle/puzzle_values.h"
#include "state/state_types.h"
#include "words/sort_words.h"

namespace qx {

namespace {

// The words as the search gets them: without those lying inside another
// word, forwards (the program's own removal) or backwards, unless kept.
std::vector<std::string> wordsToPlace(const MakeRequest& r, MakeResult& result) {
  if (r.keepContained) return r.words;
  std::vector<std::string> words =
      engine::withoutReversedContainedWords(engine::withoutContainedWords(r.words));
  // A working copy from which each survivor is crossed off once, so repeated words are matched by
  // count. If CAT, CAT and CATS come in and only CATS survives, CAT is reported as left out twice.
  std::vector<std::string> kept = words;
  for (const std::string& w : r.words) {
    const auto found = std::find(kept.begin(), kept.end(), w);
    if (found == kept.end())
      result.leftOut.push_back(w);
    else
      kept.erase(found);
  }
  return words;
}

// Hands the counts of all searches so far to the tick, every
// kCheckpointsPerTick checkpoints.
class ProgressObserver : public engine::SearchObserver {
 public:
  // The tick is held by reference, so it must outlive the observer.
  explicit ProgressObserver(const SearchTick& tick) : SearchObserver(false), tick_(tick) {}
  bool checkpoint(const engine::Grid&, const engine::SearchCounts& counts) override {
    // The checkpoint count runs on from one search to the next, so short searches add up to a tick
    // too. An empty tick is never called.
    if (tick_ && ++checkpoints_ % kCheckpointsPerTick == 0)
      tick_(before_.candidates + counts.candidates, before_.backtracks + counts.backtracks);
    return false;
  }
  // A search has ended with these counts.
  void searched(const engine::SearchResult& r) {
    // Has to run once after each search; without it the totals given to the tick would leave out
    // the searches already ended.
    before_.candidates += r.counts.candidates;
    before_.backtracks += r.counts.backtracks;
  }

 private:
  const SearchTick& tick_;
  uint32_t checkpoints_ = 0;
  engine::SearchCounts before_;
};

// The puzzle as the program's file keeps it: the words as placed in entry
// order, the list and the placement data in search order.
PuzzleFileRecord recordOf(const MakeRequest& r, const std::vector<std::string>& entered,
                          const std::vector<std::string>& ordered, const engine::SearchResult& search,
                          const engine::Grid& filled) {
  PuzzleFileRecord record;
  for (const std::string& w : entered) record.storedWords += w + ' ';
  record.puzzleTitle = r.title;
  const int count = static_cast<int>(ordered.size());
  record.wordCount = static_cast<int16_t>(count);
  // Words start at slot 1, so word i of the search order stands in slot i + 1.
  record.WordList.redim(count + 1);
  for (int i = 0; i < count; ++i) record.WordList[i + 1] = ordered[static_cast<size_t>(i)];
  record.PlacedFlags.redim(count);
  record.PlacementStack.redim(count);
  storePlacements(record.PlacementStack, record.PlacedFlags, search);
  record.gridCols = static_cast<int16_t>(filled.cols());
  record.gridRows = static_cast<int16_t>(filled.rows());
  record.PuzzleGrid.redim(filled.cols(), filled.rows());
  storeGrid(record.PuzzleGrid, filled);
  // The search's word numbers index the ordered list, not the entered one.
  record.firstWordText = ordered[static_cast<size_t>(search.firstWord)];
  return record;
}

}  // namespace

MakeResult MakeHeadless(const MakeRequest& r, const SearchTick& tick, engine::StopRequest stop) {
  MakeResult result;
  const std::vector<std::string> entered = wordsToPlace(r, result);
  const std::vector<std::string> ordered = engine::searchOrder(entered);
  const engine::WordMeasures measures = engine::measureWords(ordered);
  // A fixed size is its own limit; otherwise the limit is a square of the largest side allowed.
  const engine::GridSize largest = r.size.value_or(engine::GridSize{r.mostSide, r.mostSide});
  result.firstSeed = result.seed = r.seed;
  result.letters = measures.letters;
  result.largestCols = static_cast<int16_t>(largest.cols);
  result.largestRows = static_cast<int16_t>(largest.rows);
  // What no search can change is answered at once.
  if (measures.longest > std::max(largest.cols, largest.rows)) {
    result.end = MakeResult::entryTooLong;
    // Relies on searchOrder putting the longest word first.
    result.longestWord = ordered.front();
    return result;
  }
  // On a 10 x 10 grid 100 letters still go on to the search, while 101 are refused here.
  if (measures.letters > largest.cols * largest.rows) {
    result.end = MakeResult::tooManyLetters;
    return result;
  }
  engine::GridSize size = r.size.value_or(engine::gridSizeFor(measures, r.fill, r.mostSide));

  engine::SearchSettings settings;
  settings.directions = r.directions;
  settings.candidateBudget = kSearchCandidateBudget;
  ProgressObserver progress(tick);
  bool haveKept = false;  // a finished puzzle with copies, kept in case no later search does better
  // The first two counters run over the whole make; spentAtSize starts again whenever the grid
  // grows.
  int notPossible = 0, withCopies = 0, spentAtSize = 0;
  // Only the breaks inside end this loop, and every continue moves on to the next seed. After the
  // largest 32-bit seed the count goes on from 0.
  for (uint32_t seed = r.seed;; ++seed) {
    // One generator, seeded afresh each round, serves the search, the random fill and the
    // copy-free fill in turn. Changing the order of these draws would change the puzzle a seed
    // gives.
    SeededRandom random;
    random.seed(seed);
    // These follow the latest search, so they can differ from the size in a record kept from an
    // earlier, smaller grid.
    result.gridCols = static_cast<int16_t>(size.cols);
    result.gridRows = static_cast<int16_t>(size.rows);
    const engine::SearchResult search = engine::search(ordered, size, settings, random, progress, stop);
    progress.searched(search);
    // Once a puzzle is kept, the seed must stay the one that made it, however many searches
    // follow.
    if (!haveKept) result.seed = seed;

    // A stop asked for while a search was finishing wins over that search's puzzle, and over one
    // kept earlier.
    if (search.end == engine::SearchEnd::stopped || stop.requested()) {
      result.end = MakeResult::stopped;
      break;
    }
    if (search.end == engine::SearchEnd::budgetSpent) {
      // With three seeds to a size, seeds 0 to 2 may spend their budgets on the first grid; the
      // third failure enlarges it and seed 3 searches the larger one.
      if (++spentAtSize < kSeedsPerGridSize) continue;
      const std::optional<engine::GridSize> larger =
          r.size ? std::nullopt : engine::nextLargerGrid(size, r.mostSide);
      if (larger) {
        size = *larger;
        spentAtSize = 0;
        continue;
      }
      // Reached only when the grid cannot grow. With 5 tries the fourth and fifth seeds are still
      // searched at this size; with 1 try the make ends after the third.
      if (spentAtSize < r.tries) continue;
      result.end = haveKept ? MakeResult::made : MakeResult::budgetSpent;
      break;
    }
    if (search.end == engine::SearchEnd::notPossible) {
      if (++notPossible < r.tries) continue;
      result.end = haveKept ? MakeResult::made : MakeResult::notPossible;
      // A search ending this way does not enlarge the grid; it only notes that a larger one
      // exists, which lets the message suggest a lower fill.
      result.gridCouldGrow = !r.size && engine::nextLargerGrid(size, r.mostSide).has_value();
      break;
    }
    // The fill goes into a copy, leaving the search result as it was for the placements and the
    // record.
    engine::Grid grid = search.grid;
    engine::randomFill(grid, random);
    // With allowCopies the copy-free fill is skipped, and with it the check for avoided words.
    engine::AvoidedWords avoided{r.avoid};
    std::vector<engine::WordCopy> copies =
        r.allowCopies ? std::vector<engine::WordCopy>{}
                      : engine::copyFreeFill(grid, ordered, search.placements(), random, &avoided);
    if (avoided.left > 0) {  // never kept
      // Avoided words and leftover copies draw on the same allowance of searches.
      if (++withCopies < kMostCopySearches) continue;
      result.end = haveKept ? MakeResult::made : MakeResult::spellsAvoided;
      break;
    }
    // A puzzle without copies replaces the kept one; a later one with copies does not, even if it
    // has fewer.
    if (copies.empty() || !haveKept) {
      result.seed = seed;
      result.record = recordOf(r, entered, ordered, search, grid);
      result.copies = std::move(copies);
      haveKept = true;
    }
    // Tests the kept result because the local list has been moved from. A puzzle without copies
    // ends the make at once; otherwise the search goes on until the allowance is used up.
    if (result.copies.empty() || ++withCopies >= kMostCopySearches) {
      result.end = MakeResult::made;
      break;
    }
  }
  return result;
}

void takeEntries(MakeRequest& r, WordListFile list) {
  // The two lists run in parallel, and must be compared before the words are moved out below.
  for (size_t i = 0; i < list.words.size(); ++i)
    if (list.shown[i] != list.words[i]) r.shownAs[list.words[i]] = list.shown[i];
  r.words = std::move(list.words);
}

std::optional<std::string> keptToTheProgramsLimits(MakeRequest& r) {
  const std::string refused = "the interactive program ";
  if (r.words.size() > static_cast<size_t>(kSortScreenSlots))
    return refused + "holds at most " + std::to_string(kSortScreenSlots) + " words; the list has " +
           std::to_string(r.words.size());
  for (const std::string& w : r.words)
    if (w.size() > static_cast<size_t>(kLargestGridSide))
      return refused + "holds words of at most " + std::to_string(kLargestGridSide) + " letters; " +
             cp437ToUtf8(w) + " has " + std::to_string(w.size());
  if (r.size && (r.size->cols > kLargestGridSide || r.size->rows > kLargestGridSide))
    return refused + "holds grids of at most " + std::to_string(kLargestGridSide) + " x " +
           std::to_string(kLargestGridSide);
  // Set only after every check has passed, so a refused request is left unchanged.
  r.mostSide = kLargestGridSide;
  return std::nullopt;
}

std::string gridSizeText(int cols, int rows) { return std::to_string(cols) + " x " + std::to_string(rows); }

std::string notMadeMessage(const MakeRequest& request, const MakeResult& result) {
  const std::string seeds = result.seed == result.firstSeed ? "seed " + std::to_string(result.seed)
                                                            : "seeds " + std::to_string(result.firstSeed) +
                                                                  " to " + std::to_string(result.seed);
  const bool fixed = request.size.has_value();
  std::vector<std::string> remedies;
  if (fixed && (request.size->cols < engine::kMostGridSide || request.size->rows < engine::kMostGridSide))
    remedies.push_back("a larger --size");
  if (!fixed && request.mostSide < engine::kMostGridSide)  // by -o
    remedies.push_back("no -o (the grid may then grow to " +
                       gridSizeText(engine::kMostGridSide, engine::kMostGridSide) + ")");
  remedies.push_back("fewer or shorter words");
  if (result.end == MakeResult::tooManyLetters) remedies.push_back("a class set of two lists");
  std::string help;
  // Two remedies read "A, or B" and three read "A, B, or C".
  for (size_t i = 0; i < remedies.size(); ++i)
    help += (i == 0 ? "" : i + 1 == remedies.size() ? ", or " : ", ") + remedies[i];
  help += " would help";
  // The first two cases below end before any search, when the result's own grid is still 0 x 0, so
  // they name the largest grid instead.
  const std::string largest = gridSizeText(result.largestCols, result.largestRows);
  const std::string grid = gridSizeText(result.gridCols, result.gridRows) + " (columns x rows)";
  switch (result.end) {
    case MakeResult::entryTooLong:
      return cp437ToUtf8(result.longestWord) + " has " + std::to_string(result.longestWord.size()) +
             " letters, more than the wider side of the grid of " + largest + "; " + help;
    case MakeResult::tooManyLetters:
      return "the words hold " + std::to_string(result.letters) + " letters, more than the " +
             std::to_string(result.largestCols * result.largestRows) + " cells of the grid of " + largest + "; " +
             help;
    case MakeResult::spellsAvoided:
      return "Not Possible: the fill spelt an avoided word in every puzzle made with " + seeds +
             "; fewer or longer avoided words would help";
    case MakeResult::budgetSpent:
      return "Not Possible: no search found a place for every word in the grid of " + grid + " with " + seeds +
             ", each within " + std::to_string(kSearchCandidateBudget) + " candidates; " + help;
    // Takes notPossible. A lower fill is suggested only if the grid could grow and the fill is not
    // already at its least.
    default:
      return "Not Possible: the words do not fit in the grid of " + grid + " with " + seeds + "; " +
             (result.gridCouldGrow && request.fill > kLeastFill ? "a lower fill gives a larger grid" : help);
  }
}

std::vector<MakeResult> MakeSet(const MakeRequest& request, int count, const SearchTick& tick,
                                engine::StopRequest stop) {
  std::vector<MakeResult> set;
  MakeRequest next = request;
  // A count of zero or less gives an empty set.
  while (static_cast<int>(set.size()) < count) {
    set.push_back(MakeHeadless(next, tick, stop));
    if (set.back().end != MakeResult::made) break;
    // Goes on from the seed that made the puzzle, not the last one searched: a puzzle made by seed
    // 7 starts the next make at 8, even if seeds beyond 7 were tried.
    next.seed = set.back().seed + 1;
  }
  return set;
}

}  // namespace qx
