// The search's loop, for an observer of any type: the engine's own search()
// runs it on the SearchObserver interface; a front door whose observer
// hears every candidate (the interactive status rows) runs it on its own
// final class, so that the calls of the candidate loop are inlined.
#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "engine/rounding.h"
#include "engine/search.h"

namespace qx::engine {

namespace search_loop {

// The start values of one coordinate in scan order.
struct Span {
  int first;
  int step;
  int count;
  int at(int k) const { return first + k * step; }
};

// Start values that keep all n letters between 1 and size when every letter
// moves by `delta` from the one before.
inline Span startSpan(int delta, int n, int size, bool ascending) {
  const int low = delta < 0 ? n : 1;
  const int high = delta > 0 ? size - n + 1 : size;
  const int count = std::max(0, high - low + 1);
  return ascending ? Span{low, 1, count} : Span{high, -1, count};
}

// Whether the word may go along the cells from board cell `cell` on: every
// cell empty or holding the word's own letter, and, unless it may stand
// free, at least one letter shared with a word already placed.
inline bool fitsAt(const Grid& grid, int cell, int step, const Word& word, bool mayStandFree) {
  bool crosses = false;
  for (const Letter letter : word) {
    const Letter code = grid[cell];
    if (code != kEmptyCell) {
      if (code != letter) return false;
      crosses = true;
    }
    cell += step;
  }
  return crosses || mayStandFree;
}

// A start direction from 1 to 8, each equally likely.
inline Direction drawStartDirection(Random& random) {
  long number = 0;
  while (number < 1 || number > kDirectionCount) number = roundHalfEven(random.next() * 10);
  return *directionNumbered(static_cast<int>(number));
}

// How a run of levels over one first word ended.
enum class LevelsEnd { made, stopped, budgetSpent, firstWordDone, impossible };

}  // namespace search_loop

namespace search_loop {

// The scan of firstFit; kHear: the observer hears every candidate.
template <bool kHear, class Observer>
std::optional<Start> scanStarts(const Grid& grid, const Word& word, Direction d, bool mayStandFree,
                                Observer& observer, uint64_t& candidates) {
  const int n = static_cast<int>(word.size());
  const DirectionInfo& rule = info(d);
  const Span cols = startSpan(rule.dc, n, grid.cols(), rule.colsAscending);
  const Span rows = startSpan(rule.dr, n, grid.rows(), rule.rowsAscending);
  const Span& outer = rule.rowsOuter ? rows : cols;
  const Span& inner = rule.rowsOuter ? cols : rows;
  const auto colOf = [&](int o, int i) { return rule.rowsOuter ? inner.at(i) : outer.at(o); };
  const auto rowOf = [&](int o, int i) { return rule.rowsOuter ? outer.at(o) : inner.at(i); };
  // The board cells of the start cells, line after line of the outer loop.
  const int outerStep = rule.rowsOuter ? Grid::offset(0, outer.step) : Grid::offset(outer.step, 0);
  const int innerStep = rule.rowsOuter ? Grid::offset(inner.step, 0) : Grid::offset(0, inner.step);
  const int step = Grid::offset(d);
  uint64_t scanned = 0;
  int line = Grid::index(colOf(0, 0), rowOf(0, 0));
  for (int o = 0; o < outer.count; ++o, line += outerStep) {
    int cell = line;
    for (int i = 0; i < inner.count; ++i, cell += innerStep) {
      ++scanned;
      if constexpr (kHear) observer.candidate(colOf(o, i), rowOf(o, i));
      if (!fitsAt(grid, cell, step, word, mayStandFree)) continue;
      candidates += scanned;
      observer.fits(grid);
      return Start{colOf(o, i), rowOf(o, i), d};
    }
  }
  candidates += scanned;
  return std::nullopt;
}

}  // namespace search_loop

template <class Observer>
std::optional<Start> firstFitWith(const Grid& grid, const Word& word, Direction d, bool mayStandFree,
                                  Observer& observer, uint64_t& candidates) {
  if (!spansGrid(grid, static_cast<int>(word.size()), d)) return std::nullopt;
  if (observer.hearsCandidates())
    return search_loop::scanStarts<true>(grid, word, d, mayStandFree, observer, candidates);
  return search_loop::scanStarts<false>(grid, word, d, mayStandFree, observer, candidates);
}

namespace search_loop {

template <class Observer>
class SearchLoop {
 public:
  SearchLoop(const std::vector<Word>& words, GridSize size, const SearchSettings& settings, Random& random,
             Observer& observer, StopRequest stop)
      : words_(words),
        count_(static_cast<int>(words.size())),
        settings_(settings),
        random_(random),
        observer_(observer),
        stop_(stop),
        levels_(words.size() + 1),
        placed_(words.size(), false) {
    result_.grid = Grid(size.cols, size.rows);
    result_.backtrackMark = settings.backtrackMark.value_or(count_);
  }

  SearchResult run();

 private:
  bool placeFirstWord();
  LevelsEnd searchLevels();
  bool scan(Direction d);
  void backtrack();
  void takeOut(int level) { placed_[static_cast<size_t>(levels_[level].word)] = false; }
  bool allPlaced() const { return std::find(placed_.begin(), placed_.end(), false) == placed_.end(); }
  Grid& grid() { return result_.grid; }

  const std::vector<Word>& words_;
  const int count_;
  const SearchSettings& settings_;
  Random& random_;
  Observer& observer_;
  const StopRequest stop_;
  std::vector<LevelRecord> levels_;  // from 1; level 0 unused
  std::vector<bool> placed_;         // by word
  SearchResult result_;
  int level_ = 0;
  int trial_ = 0;
  int firstWord_ = 0;
};

template <class Observer>
SearchResult SearchLoop<Observer>::run() {
  LevelsEnd end = LevelsEnd::firstWordDone;
  for (firstWord_ = 0; firstWord_ < count_;) {
    end = placeFirstWord() ? searchLevels() : LevelsEnd::firstWordDone;
    if (end != LevelsEnd::firstWordDone) break;
    placed_[static_cast<size_t>(firstWord_)] = false;
    ++firstWord_;
    result_.backtrackMark = count_;
  }
  switch (end) {
    case LevelsEnd::made: result_.end = SearchEnd::made; break;
    case LevelsEnd::stopped: result_.end = SearchEnd::stopped; break;
    case LevelsEnd::budgetSpent: result_.end = SearchEnd::budgetSpent; break;
    case LevelsEnd::firstWordDone:
    case LevelsEnd::impossible: result_.end = SearchEnd::notPossible; break;
  }
  // The words in the grid hold levels 1 upwards.
  result_.placedLevels = static_cast<int>(std::count(placed_.begin(), placed_.end(), true));
  result_.levels.assign(levels_.begin() + 1, levels_.end());
  return std::move(result_);
}

// Puts the first word into the bottom row, ending at the right edge, as
// level 1. A word longer than the grid is wide cannot go there: false.
template <class Observer>
bool SearchLoop<Observer>::placeFirstWord() {
  grid().clear();
  const Word& word = words_[static_cast<size_t>(firstWord_)];
  const int n = static_cast<int>(word.size());
  if (n > grid().cols() || grid().rows() < 1) {
    observer_.firstWordRefused(firstWord_);
    return false;
  }
  const Placement first{firstWord_, {grid().cols() - n + 1, grid().rows(), Direction::right}};
  levels_[1] = {first.word, first.start};
  writeAlong(grid(), first.start, word);
  result_.firstWord = firstWord_;
  observer_.firstWordPlaced(first, grid());
  placed_[static_cast<size_t>(firstWord_)] = true;
  level_ = 1;
  return true;
}

// Fills level after level above the first word, backtracking as needed.
template <class Observer>
LevelsEnd SearchLoop<Observer>::searchLevels() {
  for (;;) {
    ++level_;
    if (allPlaced()) return LevelsEnd::made;
    const Direction startDirection = drawStartDirection(random_);
    Direction direction = startDirection;
    trial_ = -1;
    bool placed = false;
    while (!placed) {
      ++trial_;
      levels_[level_].word = trial_;
      if (trial_ == count_) {
        backtrack();
        if (level_ == 1) return LevelsEnd::firstWordDone;
        // Only a mark under 2 leads below level 1; nothing is left to try then.
        if (level_ < 1) return LevelsEnd::impossible;
        continue;
      }
      if (placed_[static_cast<size_t>(trial_)]) continue;
      observer_.tryingWord(level_, trial_);
      for (;;) {
        if (settings_.directions.contains(direction)) {
          placed = scan(direction);
          if (result_.counts.candidates >= settings_.candidateBudget) return LevelsEnd::budgetSpent;
          if (placed) break;
          if (stop_.requested() || observer_.checkpoint(grid(), result_.counts)) return LevelsEnd::stopped;
        }
        direction = nextDirection(direction);
        if (direction == startDirection) break;
      }
    }
  }
}

// Word trial_ along d at level_: where it first fits, it goes into the grid.
template <class Observer>
bool SearchLoop<Observer>::scan(Direction d) {
  const Word& word = words_[static_cast<size_t>(trial_)];
  Grid& g = grid();
  if (!spansGrid(g, static_cast<int>(word.size()), d)) return false;
  observer_.scanning(level_, trial_, d, g);
  const std::optional<Start> start =
      firstFitWith(g, word, d, level_ >= count_ - 2, observer_, result_.counts.candidates);
  if (!start) return false;
  const Placement placement{trial_, *start};
  levels_[level_] = {placement.word, placement.start};
  writeAlong(g, placement.start, word);
  placed_[static_cast<size_t>(trial_)] = true;
  observer_.placed(level_, placement, g);
  return true;
}

// No word fits at level_: takes the words out as the backtracking rule says,
// and when the search resumes above level 1 rebuilds the grid from the
// levels below and sets trial_ so that the level goes on with the words
// after the one it held.
template <class Observer>
void SearchLoop<Observer>::backtrack() {
  ++result_.counts.backtracks;
  const BacktrackStep step = backtrackStep(level_, result_.backtrackMark);
  for (int level = step.takenOutFrom; level < level_; ++level) takeOut(level);
  level_ = step.level;
  result_.backtrackMark = step.mark;
  if (level_ <= 1) return;
  grid().clear();
  for (int level = 1; level < level_; ++level)
    writeAlong(grid(), *levels_[level].placedAt, words_[static_cast<size_t>(levels_[level].word)]);
  observer_.backtracked(grid());
  trial_ = levels_[level_].word;
}

}  // namespace search_loop

template <class Observer>
SearchResult searchWith(const std::vector<Word>& words, GridSize size, const SearchSettings& settings,
                        Random& random, Observer& observer, StopRequest stop = {}) {
  return search_loop::SearchLoop<Observer>(words, size, settings, random, observer, stop).run();
}

}  // namespace qx::engine
