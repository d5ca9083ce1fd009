#include "make/make_puzzle.h"

#include <algorithm>

#include "engine/contained_words.h"
#include "engine/grid_sizing.h"
#include "engine/mask.h"
#include "engine/placer.h"
#include "platform/cp437.h"
#include "platform/random.h"

namespace qx {

namespace {

std::vector<engine::Word> lettersOf(const std::vector<Entry>& entries) {
  std::vector<engine::Word> letters;
  for (const Entry& e : entries) letters.push_back(e.letters);
  return letters;
}

// The entries the search gets: without those lying inside another entry,
// forwards (the program's own removal) or backwards, unless kept; the
// others go to `leftOut`.
std::vector<Entry> entriesToPlace(const MakeRequest& r, std::vector<Entry>& leftOut) {
  if (r.keepContained) return r.entries;
  std::vector<engine::Word> kept =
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
// The grid's cells: a shape's, or all. `freeCells`: a message's letters.
struct GridCells {
  engine::GridSize size;
  engine::Mask cells;
  std::optional<int> freeCells;
};
Arranged arranged(const MakeRequest& r, const std::vector<engine::Word>& ordered, const GridCells& grid,
                  Random& random, engine::SearchObserver& progress, engine::StopRequest stop) {
  const engine::GridSize size = grid.size;
  if (r.classic) {
    engine::SearchSettings settings;
    settings.directions = r.directions;
    settings.candidateBudget = kSearchCandidateBudget;
    engine::SearchResult search = engine::search(ordered, size, settings, random, progress, stop);
    return {search.end, std::move(search.grid), search.placements(), search.counts};
  }
  engine::PlacerSettings settings;
  settings.directions = r.directions;
  settings.candidateBudget = grid.freeCells ? kMessagePlacerCandidateBudget : kPlacerCandidateBudget;
  settings.firstAlongBottom = r.firstAlongBottom;
  settings.avoid = &r.avoid;
  if (r.shape) settings.shape = &grid.cells;
  settings.freeCells = grid.freeCells;
  engine::PlacerResult placed = engine::placeSpread(ordered, size, settings, random, progress, stop);
  return {placed.end, std::move(placed.grid), std::move(placed.placements), placed.counts};
}

// The least side of a roomy grid: larger where words run more ways, so
// that a level's puzzle is not too easy.
int leastRoomySide(engine::DirectionSet directions) {
  const size_t ways = directionNumbers(directions).size();
  return ways <= 2 ? kLeastRoomySide[0] : ways <= 4 ? kLeastRoomySide[1] : kLeastRoomySide[2];
}

// The share of the words' letters that a hidden message's grid is sized to
// have crossed: a tight grid, as the message leaves it, with room for
// crossings in measure.
constexpr double kMessageCrossedShare = 0.15;

engine::GridSize withSide(const MakeRequest& r, int side) {
  return r.shape ? r.shape->sizeWithSide(side) : engine::GridSize{side, side};
}

engine::Mask cellsAt(const MakeRequest& r, engine::GridSize size) {
  return r.shape ? r.shape->maskAt(size) : engine::Mask(size.cols, size.rows);
}

// What the words and a message need of a grid: `letters` in `entries`, the
// longest of `longest`; the message's `message` letters (0 for none).
struct Needs {
  int letters, entries, longest, message;
  // The cells the words cover: exactly those the message leaves; at least
  // the longest and one more for each other word.
  bool leavesRoomForMessage(int cells) const { return cells - message >= leastCovered(); }
  int leastCovered() const { return longest + entries - 1; }
  // The crossings the words must make for the free cells to be the message's.
  int crossingsFor(int cells) const { return letters + message - cells; }
};

// Step `k` of the grids that a make of a shape or a message whose size is
// not fixed grows through: the shape drawn k quarters of a cell along its
// longer side, in the grid that holds it; without a shape, the k-th grid
// from 2 x 2 growing a row or a column at a time. None past the largest.
std::optional<GridCells> gridStep(const MakeRequest& r, int k) {
  if (r.shape) {
    engine::Mask cells = r.shape->maskOfScale(k / 4.0);
    if (cells.cols() > r.mostSide || cells.rows() > r.mostSide) return std::nullopt;
    return GridCells{{cells.cols(), cells.rows()}, std::move(cells), std::nullopt};
  }
  engine::GridSize size{2, 2};
  for (int step = 0; step < k; ++step) {
    const std::optional<engine::GridSize> next = engine::nextLargerGrid(size, r.mostSide);
    if (!next) return std::nullopt;
    size = *next;
  }
  return GridCells{size, engine::Mask(size.cols, size.rows), std::nullopt};
}

// The first step whose grid has a side of `side`.
int firstStepOfSide(const MakeRequest& r, int side) {
  return r.shape ? 4 * side : std::max(0, 2 * (side - 2) - 1);
}

// The step of a grid for a shape or a hidden message whose size is not
// fixed: without a message, the first from a side of `least` whose cells
// the letters take at most half of (with a fill, its share), else the
// largest; with one, the last that leaves kMessageCrossedShare of the
// letters to cross, else the first that leaves any to cross. Each holds
// the longest word along a run of its cells. None where no grid up to the
// largest does; `failure` then says why.
std::optional<int> stepFor(const MakeRequest& r, const Needs& needs, int least, MakeFailure& failure) {
  std::optional<int> chosen, last;
  bool roomForMessage = false;
  for (int k = firstStepOfSide(r, std::max({2, least, needs.longest}));; ++k) {
    const std::optional<GridCells> grid = gridStep(r, k);
    if (!grid) break;
    last = k;
    const int count = grid->cells.cellCount();
    if (engine::longestRun(grid->cells, r.directions) < needs.longest) continue;
    if (needs.message == 0) {
      if (r.fill ? count * *r.fill >= 100 * needs.letters : count >= 2 * needs.letters) return k;
      continue;
    }
    if (!needs.leavesRoomForMessage(count)) continue;
    failure.grid = grid->size;
    failure.cells = count;
    roomForMessage = true;
    const int crossings = needs.crossingsFor(count);
    if (crossings < 0) break;  // and fewer in every larger grid
    if (crossings >= kMessageCrossedShare * needs.letters || !chosen) chosen = k;
    if (crossings < kMessageCrossedShare * needs.letters) break;
  }
  if (needs.message == 0) return last;
  if (!chosen) failure.reason = roomForMessage ? MakeFailure::messageTooShort : MakeFailure::messageTooLong;
  return chosen;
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
  std::vector<engine::Word> ordered;  // the letters in search order
  for (int e : entryOf) ordered.push_back(entries[static_cast<size_t>(e)].letters);
  const engine::WordMeasures measures = engine::measureWords(ordered);
  engine::GridSize largest = r.size.value_or(engine::GridSize{r.mostSide, r.mostSide});

  MakeFailure failure;
  failure.notes = notes;
  failure.firstSeed = failure.lastSeed = r.seed;
  failure.letters = measures.letters;
  failure.entries = static_cast<int>(ordered.size());
  failure.largest = largest;
  failure.sizeCanGrow =
      r.size && (r.size->cols < engine::kMostGridSide || r.size->rows < engine::kMostGridSide);
  failure.programsLimits = !r.size && r.mostSide < engine::kMostGridSide;
  const HiddenMessage* message = r.messages.empty() ? nullptr : &r.messages.front();
  const Needs needs{measures.letters, static_cast<int>(ordered.size()), measures.longest,
                    message ? static_cast<int>(message->letters.size()) : 0};
  failure.messageLetters = needs.message;
  failure.shaped = r.shape.has_value();
  failure.sizeFixed = r.size.has_value();
  failure.leastCovered = needs.leastCovered();
  const bool sized = r.shape || message;  // by the cells of a shape, or with a message's
  if (r.shape && !r.size) failure.largest = largest = withSide(r, r.mostSide);
  const engine::Mask largestCells = cellsAt(r, largest);
  failure.grid = largest;
  failure.cells = largestCells.cellCount();
  // What no search can change is answered at once.
  if (measures.longest > std::max(largest.cols, largest.rows)) {
    failure.reason = MakeFailure::entryTooLong;
    failure.entry = utf8Of(ordered.front());
    failure.entryLetters = static_cast<int>(ordered.front().size());
    return failure;
  }
  if (r.shape) {
    failure.longestRun = engine::longestRun(largestCells, r.directions);
    if (measures.longest > failure.longestRun) {
      failure.reason = MakeFailure::entryBeyondShape;
      failure.entry = utf8Of(ordered.front());
      failure.entryLetters = static_cast<int>(ordered.front().size());
      return failure;
    }
  }
  // The search fills cells one word at a time; the placer lets words cross,
  // so only a grid with fewer cells than words, each of which needs one
  // of its own, is beyond it.
  const int room = failure.cells;
  if (r.classic ? measures.letters > room : static_cast<int>(ordered.size()) > room) {
    failure.reason = r.classic ? MakeFailure::tooManyLetters : MakeFailure::tooManyWords;
    return failure;
  }
  if (message && r.size) {
    if (needs.crossingsFor(failure.cells) < 0) failure.reason = MakeFailure::messageTooShort;
    if (!needs.leavesRoomForMessage(failure.cells)) failure.reason = MakeFailure::messageTooLong;
    if (failure.reason != MakeFailure::notPossible) return failure;
  }
  // The grid of the first search, and for a shape or a message its step.
  GridCells grid;
  std::optional<int> step;
  if (r.size) {
    grid = {*r.size, cellsAt(r, *r.size), std::nullopt};
  } else if (sized) {
    step = stepFor(r, needs, r.fill || message ? 0 : r.leastSide.value_or(leastRoomySide(r.directions)),
                   failure);
    if (!step) return failure;
    grid = *gridStep(r, *step);
  } else {
    const engine::GridSize size =
        r.classic || r.fill
            ? engine::gridSizeFor(measures, static_cast<int16_t>(r.fill.value_or(kDefaultFill)), r.mostSide)
            : engine::roomySquareFor(measures, r.leastSide.value_or(leastRoomySide(r.directions)),
                                     r.mostSide);
    grid = {size, engine::Mask(size.cols, size.rows), std::nullopt};
  }
  if (message) grid.freeCells = needs.message;
  failure.candidateBudget = r.classic ? kSearchCandidateBudget
                            : message ? kMessagePlacerCandidateBudget
                                      : kPlacerCandidateBudget;
  // The next grid where a search at this one spends its budget: one row or
  // column more, or for a shape or a message the next step with more cells
  // while the words can still cover all but the message's cells.
  const auto larger = [&]() -> std::optional<GridCells> {
    if (r.size) return std::nullopt;
    if (!sized) {
      const std::optional<engine::GridSize> next = engine::nextLargerGrid(grid.size, r.mostSide);
      if (!next) return std::nullopt;
      return GridCells{*next, engine::Mask(next->cols, next->rows), std::nullopt};
    }
    for (int k = *step + 1;; ++k) {
      std::optional<GridCells> next = gridStep(r, k);
      if (!next || (message && needs.crossingsFor(next->cells.cellCount()) < 0)) return std::nullopt;
      if (next->cells.cellCount() > grid.cells.cellCount()) {
        step = k;
        next->freeCells = grid.freeCells;
        return next;
      }
    }
  };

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
    failure.grid = grid.size;
    failure.cells = grid.cells.cellCount();
    const Arranged search = arranged(r, ordered, grid, random, progress, stop);
    progress.searched(search.counts);
    if (!kept) failure.lastSeed = seed;

    if (search.end == engine::SearchEnd::stopped || stop.requested()) {
      failure.reason = MakeFailure::stopped;
      return failure;
    }
    if (search.end == engine::SearchEnd::budgetSpent) {
      if (++spentAtSize < kSeedsPerGridSize) continue;
      if (std::optional<GridCells> next = larger()) {
        grid = std::move(*next);
        spentAtSize = 0;
        continue;
      }
      if (spentAtSize < r.tries) continue;
      return ended(MakeFailure::budgetSpent);
    }
    if (search.end == engine::SearchEnd::notPossible) {
      if (++notPossible < r.tries) continue;
      failure.lowerFillWouldGrow = !r.size && !sized &&
                                   engine::nextLargerGrid(grid.size, r.mostSide).has_value() &&
                                   r.fill.value_or(kDefaultFill) > kLeastFill;
      return ended(MakeFailure::notPossible);
    }
    engine::Grid letters = search.grid;
    if (message) engine::messageFill(letters, message->letters);  // every free cell
    engine::randomFill(letters, random, {}, r.fillLetters);
    engine::AvoidedWords avoided{r.avoid};
    const std::vector<engine::Placement>& placements = search.placements;
    std::vector<engine::WordCopy> copies =
        r.allowCopies ? std::vector<engine::WordCopy>{}
                      : engine::copyFreeFill(letters, ordered, placements, random, &avoided,
                                             message != nullptr, r.fillLetters);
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
      p.grid = std::move(letters);
      for (const engine::Placement& placed : placements)
        p.placements.push_back({entryOf[placed.word], placed.start});
      p.directions = r.directions;
      p.seed = seed;
      if (message) p.message = *message;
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
    if (request.messages.size() > 1) next.messages = {request.messages[set.puzzles.size()]};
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
  if (r.shape) return BeyondTheProgram{BeyondTheProgram::shape, 0, 0, {}, {}};
  if (!r.messages.empty()) return BeyondTheProgram{BeyondTheProgram::message, 0, 0, {}, {}};
  if (!utf8ToCp437Exactly(r.title)) return BeyondTheProgram{BeyondTheProgram::title, 0, 0, {}, {}};
  // Its puzzle file's grid holds the letters A to Z alone.
  const auto beyondAToZ = [](char32_t c) { return c < 'A' || c > 'Z'; };
  for (const Entry& e : r.entries)
    if (const auto c = std::find_if(e.letters.begin(), e.letters.end(), beyondAToZ); c != e.letters.end())
      return BeyondTheProgram{BeyondTheProgram::letters, 0, 0, e.shown, utf8Of(engine::Word(1, *c))};
  for (const char32_t c : r.fillLetters.letters())
    if (beyondAToZ(c))
      return BeyondTheProgram{BeyondTheProgram::letters, 0, 0, {}, utf8Of(engine::Word(1, c))};
  if (r.entries.size() > static_cast<size_t>(kSortScreenSlots))
    return BeyondTheProgram{
        BeyondTheProgram::words, kSortScreenSlots, static_cast<int>(r.entries.size()), {}, {}};
  for (const Entry& e : r.entries)
    if (e.letters.size() > static_cast<size_t>(kLargestGridSide))
      return BeyondTheProgram{BeyondTheProgram::entryLetters,
                              kLargestGridSide,
                              static_cast<int>(e.letters.size()),
                              utf8Of(e.letters),
                              {}};
  if (r.size && (r.size->cols > kLargestGridSide || r.size->rows > kLargestGridSide))
    return BeyondTheProgram{
        BeyondTheProgram::gridSide, kLargestGridSide, std::max(r.size->cols, r.size->rows), {}, {}};
  r.mostSide = kLargestGridSide;
  r.firstAlongBottom = true;  // the program's printed hint names the word there
  return std::nullopt;
}

}  // namespace qx
