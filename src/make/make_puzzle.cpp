#include "make/make_puzzle.h"

#include <algorithm>

#include "engine/contained_words.h"
#include "engine/grid_sizing.h"
#include "engine/placer.h"
#include "platform/cp437.h"
#include "platform/random.h"

namespace qx {

namespace {

std::vector<std::string> lettersOf(const std::vector<Entry>& entries) {
  std::vector<std::string> letters;
  for (const Entry& e : entries) letters.push_back(e.letters);
  return letters;
}

// The entries the search gets: without those lying inside another entry,
// forwards (the program's own removal) or backwards, unless kept; the
// others go to `leftOut`.
std::vector<Entry> entriesToPlace(const MakeRequest& r, std::vector<Entry>& leftOut) {
  if (r.keepContained) return r.entries;
  std::vector<std::string> kept =
      engine::withoutReversedContainedWords(engine::withoutContainedWords(lettersOf(r.entries)));
  std::vector<Entry> placed;
  for (const Entry& e : r.entries) {
    const auto found = std::find(kept.begin(), kept.end(), e.letters);
    if (found == kept.end()) {
      leftOut.push_back(e);
    } else {
      kept.erase(found);
      placed.push_back(e);
    }
  }
  return placed;
}

// Hands the counts of all searches so far to the tick, every
// kCheckpointsPerTick checkpoints.
class ProgressObserver : public engine::SearchObserver {
 public:
  explicit ProgressObserver(const SearchTick& tick) : SearchObserver(false), tick_(tick) {}
  bool checkpoint(const engine::Grid&, const engine::SearchCounts& counts) override {
    if (tick_ && ++checkpoints_ % kCheckpointsPerTick == 0)
      tick_(before_.candidates + counts.candidates, before_.backtracks + counts.backtracks);
    return false;
  }
  // A search has ended with these counts.
  void searched(const engine::SearchCounts& counts) {
    before_.candidates += counts.candidates;
    before_.backtracks += counts.backtracks;
  }

 private:
  const SearchTick& tick_;
  uint32_t checkpoints_ = 0;
  engine::SearchCounts before_;
};

// The words in a grid, by the interactive program's search or by the
// placer that spreads them.
struct Arranged {
  engine::SearchEnd end;
  engine::Grid grid;
  std::vector<engine::Placement> placements;
  engine::SearchCounts counts;
};
Arranged arranged(const MakeRequest& r, const std::vector<std::string>& ordered, engine::GridSize size,
                  Random& random, engine::SearchObserver& progress, engine::StopRequest stop) {
  if (r.classic) {
    engine::SearchSettings settings;
    settings.directions = r.directions;
    settings.candidateBudget = kSearchCandidateBudget;
    engine::SearchResult search = engine::search(ordered, size, settings, random, progress, stop);
    return {search.end, std::move(search.grid), search.placements(), search.counts};
  }
  engine::PlacerSettings settings;
  settings.directions = r.directions;
  settings.candidateBudget = kPlacerCandidateBudget;
  settings.firstAlongBottom = r.firstAlongBottom;
  settings.avoid = &r.avoid;
  engine::PlacerResult placed = engine::placeSpread(ordered, size, settings, random, progress, stop);
  return {placed.end, std::move(placed.grid), std::move(placed.placements), placed.counts};
}

// The least side of a roomy grid: larger where words run more ways, so
// that a level's puzzle is not too easy.
int leastRoomySide(engine::DirectionSet directions) {
  const size_t ways = directionNumbers(directions).size();
  return ways <= 2 ? kLeastRoomySide[0] : ways <= 4 ? kLeastRoomySide[1] : kLeastRoomySide[2];
}

}  // namespace

void takeEntries(MakeRequest& r, const WordListFile& list) {
  for (size_t i = 0; i < list.words.size(); ++i)
    r.entries.push_back({list.typed[i], list.shown[i], list.words[i]});
  r.notes.folded = list.folded;
  r.notes.duplicates = list.duplicates;
}

MakeOutcome makePuzzle(const MakeRequest& r, const SearchTick& tick, engine::StopRequest stop) {
  MakeNotes notes = r.notes;
  const std::vector<Entry> entries = entriesToPlace(r, notes.leftOut);
  const std::vector<int> entryOf = searchOrderOf(entries);
  std::vector<std::string> ordered;  // the letters in search order
  for (int e : entryOf) ordered.push_back(entries[static_cast<size_t>(e)].letters);
  const engine::WordMeasures measures = engine::measureWords(ordered);
  const engine::GridSize largest = r.size.value_or(engine::GridSize{r.mostSide, r.mostSide});

  MakeFailure failure;
  failure.notes = notes;
  failure.firstSeed = failure.lastSeed = r.seed;
  failure.letters = measures.letters;
  failure.entries = static_cast<int>(ordered.size());
  failure.largest = largest;
  failure.sizeCanGrow =
      r.size && (r.size->cols < engine::kMostGridSide || r.size->rows < engine::kMostGridSide);
  failure.programsLimits = !r.size && r.mostSide < engine::kMostGridSide;
  // What no search can change is answered at once.
  if (measures.longest > std::max(largest.cols, largest.rows)) {
    failure.reason = MakeFailure::entryTooLong;
    failure.entry = cp437ToUtf8(ordered.front());
    failure.entryLetters = static_cast<int>(ordered.front().size());
    return failure;
  }
  // The search fills cells one word at a time; the placer lets words cross,
  // so only a grid with fewer cells than words, each of which needs one
  // of its own, is beyond it.
  const int room = largest.cols * largest.rows;
  if (r.classic ? measures.letters > room : static_cast<int>(ordered.size()) > room) {
    failure.reason = r.classic ? MakeFailure::tooManyLetters : MakeFailure::tooManyWords;
    return failure;
  }
  failure.candidateBudget = r.classic ? kSearchCandidateBudget : kPlacerCandidateBudget;
  engine::GridSize size =
      r.size ? *r.size
      : r.classic || r.fill
          ? engine::gridSizeFor(measures, static_cast<int16_t>(r.fill.value_or(kDefaultFill)), r.mostSide)
          : engine::roomySquareFor(measures, r.leastSide.value_or(leastRoomySide(r.directions)), r.mostSide);

  ProgressObserver progress(tick);
  std::optional<Puzzle> kept;  // a finished puzzle with copies, kept in case no later search does better
  int notPossible = 0, withCopies = 0, spentAtSize = 0;
  const auto ended = [&](MakeFailure::Reason reason) -> MakeOutcome {
    if (kept) return std::move(*kept);
    failure.reason = reason;
    return failure;
  };
  for (uint32_t seed = r.seed;; ++seed) {
    SeededRandom random;
    random.seed(seed);
    failure.grid = size;
    const Arranged search = arranged(r, ordered, size, random, progress, stop);
    progress.searched(search.counts);
    if (!kept) failure.lastSeed = seed;

    if (search.end == engine::SearchEnd::stopped || stop.requested()) {
      failure.reason = MakeFailure::stopped;
      return failure;
    }
    if (search.end == engine::SearchEnd::budgetSpent) {
      if (++spentAtSize < kSeedsPerGridSize) continue;
      const std::optional<engine::GridSize> larger =
          r.size ? std::nullopt : engine::nextLargerGrid(size, r.mostSide);
      if (larger) {
        size = *larger;
        spentAtSize = 0;
        continue;
      }
      if (spentAtSize < r.tries) continue;
      return ended(MakeFailure::budgetSpent);
    }
    if (search.end == engine::SearchEnd::notPossible) {
      if (++notPossible < r.tries) continue;
      failure.lowerFillWouldGrow = !r.size && engine::nextLargerGrid(size, r.mostSide).has_value() &&
                                   r.fill.value_or(kDefaultFill) > kLeastFill;
      return ended(MakeFailure::notPossible);
    }
    engine::Grid grid = search.grid;
    engine::randomFill(grid, random);
    engine::AvoidedWords avoided{r.avoid};
    const std::vector<engine::Placement>& placements = search.placements;
    std::vector<engine::WordCopy> copies =
        r.allowCopies ? std::vector<engine::WordCopy>{}
                      : engine::copyFreeFill(grid, ordered, placements, random, &avoided);
    // Never kept: an avoided word through a fill letter the rounds did not
    // mend, or along the placed letters of several words.
    if (avoided.left > 0 || avoided.acrossWords > 0) {
      if (++withCopies < kMostCopySearches) continue;
      return ended(MakeFailure::spellsAvoided);
    }
    if (copies.empty() || !kept) {
      Puzzle p;
      p.title = r.title;
      p.entries = entries;
      p.grid = std::move(grid);
      for (const engine::Placement& placed : placements)
        p.placements.push_back({entryOf[placed.word], placed.start});
      p.directions = r.directions;
      p.seed = seed;
      p.notes = notes;
      for (const engine::WordCopy& c : copies) p.notes.copies.push_back({entryOf[c.word], c.place});
      kept = std::move(p);
    }
    if (kept->notes.copies.empty() || ++withCopies >= kMostCopySearches) return std::move(*kept);
  }
}

SetOutcome makeSet(const MakeRequest& request, int count, const SearchTick& tick, engine::StopRequest stop) {
  SetOutcome set;
  MakeRequest next = request;
  while (static_cast<int>(set.puzzles.size()) < count) {
    MakeOutcome made = makePuzzle(next, tick, stop);
    if (MakeFailure* failure = std::get_if<MakeFailure>(&made)) {
      set.failure = std::move(*failure);
      break;
    }
    set.puzzles.push_back(std::move(std::get<Puzzle>(made)));
    next.seed = *set.puzzles.back().seed + 1;
  }
  return set;
}

std::optional<BeyondTheProgram> keptToTheProgramsLimits(MakeRequest& r) {
  if (r.entries.size() > static_cast<size_t>(kSortScreenSlots))
    return BeyondTheProgram{
        BeyondTheProgram::words, kSortScreenSlots, static_cast<int>(r.entries.size()), {}};
  for (const Entry& e : r.entries)
    if (e.letters.size() > static_cast<size_t>(kLargestGridSide))
      return BeyondTheProgram{BeyondTheProgram::entryLetters, kLargestGridSide,
                              static_cast<int>(e.letters.size()), cp437ToUtf8(e.letters)};
  if (r.size && (r.size->cols > kLargestGridSide || r.size->rows > kLargestGridSide))
    return BeyondTheProgram{
        BeyondTheProgram::gridSide, kLargestGridSide, std::max(r.size->cols, r.size->rows), {}};
  r.mostSide = kLargestGridSide;
  r.firstAlongBottom = true;  // the program's printed hint names the word there
  return std::nullopt;
}

}  // namespace qx
