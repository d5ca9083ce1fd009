#include "engine/search.h"

#include <algorithm>

#include "engine/rounding.h"

namespace qx::engine {

namespace {

// The start values of one coordinate in scan order.
struct Span {
  int first;
  int step;
  int count;
  int at(int k) const { return first + k * step; }
};

// Start values that keep all n letters between 1 and size when every letter
// moves by `delta` from the one before.
Span startSpan(int delta, int n, int size, bool ascending) {
  const int low = delta < 0 ? n : 1;
  const int high = delta > 0 ? size - n + 1 : size;
  const int count = std::max(0, high - low + 1);
  return ascending ? Span{low, 1, count} : Span{high, -1, count};
}

// Whether the word may go along the cells from board cell `cell` on: every
// cell empty or holding the word's own letter, and, unless it may stand
// free, at least one letter shared with a word already placed.
bool fitsAt(const Grid& grid, int cell, int step, const std::string& word, bool mayStandFree) {
  bool crosses = false;
  for (const char letter : word) {
    const uint8_t code = grid[cell];
    if (code != kEmptyCell) {
      if (code != static_cast<uint8_t>(letter)) return false;
      crosses = true;
    }
    cell += step;
  }
  return crosses || mayStandFree;
}

// A start direction from 1 to 8, each equally likely.
Direction drawStartDirection(Random& random) {
  long number = 0;
  while (number < 1 || number > kDirectionCount) number = roundHalfEven(random.next() * 10);
  return *directionNumbered(static_cast<int>(number));
}

// How a run of levels over one first word ended.
enum class LevelsEnd { made, stopped, budgetSpent, firstWordDone, impossible };

class Search {
 public:
  Search(const std::vector<std::string>& words, GridSize size, const SearchSettings& settings, Random& random,
         SearchObserver& observer, StopRequest stop)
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

  const std::vector<std::string>& words_;
  const int count_;
  const SearchSettings& settings_;
  Random& random_;
  SearchObserver& observer_;
  const StopRequest stop_;
  std::vector<LevelRecord> levels_;  // from 1; level 0 unused
  std::vector<bool> placed_;         // by word
  SearchResult result_;
  int level_ = 0;
  int trial_ = 0;
  int firstWord_ = 0;
};

SearchResult Search::run() {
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
bool Search::placeFirstWord() {
  grid().clear();
  const std::string& word = words_[static_cast<size_t>(firstWord_)];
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
LevelsEnd Search::searchLevels() {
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
bool Search::scan(Direction d) {
  const std::string& word = words_[static_cast<size_t>(trial_)];
  Grid& g = grid();
  if (!spansGrid(g, static_cast<int>(word.size()), d)) return false;
  observer_.scanning(level_, trial_, d, g);
  const std::optional<Start> start = firstFit(g, word, d, level_ >= count_ - 2, observer_, result_.counts.candidates);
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
void Search::backtrack() {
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

}  // namespace

bool spansGrid(const Grid& grid, int length, Direction d) {
  const DirectionInfo& rule = info(d);
  return !((rule.dc != 0 && grid.cols() < length) || (rule.dr != 0 && grid.rows() < length));
}

std::optional<Start> firstFit(const Grid& grid, const std::string& word, Direction d, bool mayStandFree,
                              SearchObserver& observer, uint64_t& candidates) {
  const int n = static_cast<int>(word.size());
  if (!spansGrid(grid, n, d)) return std::nullopt;
  const DirectionInfo& rule = info(d);
  const Span cols = startSpan(rule.dc, n, grid.cols(), rule.colsAscending);
  const Span rows = startSpan(rule.dr, n, grid.rows(), rule.rowsAscending);
  const Span& outer = rule.rowsOuter ? rows : cols;
  const Span& inner = rule.rowsOuter ? cols : rows;
  const int step = Grid::offset(d);
  for (int o = 0; o < outer.count; ++o) {
    for (int i = 0; i < inner.count; ++i) {
      const int col = rule.rowsOuter ? inner.at(i) : outer.at(o);
      const int row = rule.rowsOuter ? outer.at(o) : inner.at(i);
      ++candidates;
      observer.candidate(col, row);
      if (!fitsAt(grid, Grid::index(col, row), step, word, mayStandFree)) continue;
      observer.fits(grid);
      return Start{col, row, d};
    }
  }
  return std::nullopt;
}

std::vector<Placement> SearchResult::placements() const {
  std::vector<Placement> placed;
  for (int level = 0; level < placedLevels; ++level)
    placed.push_back({levels[static_cast<size_t>(level)].word, *levels[static_cast<size_t>(level)].placedAt});
  return placed;
}

SearchResult search(const std::vector<std::string>& words, GridSize size, const SearchSettings& settings,
                    Random& random, SearchObserver& observer, StopRequest stop) {
  return Search(words, size, settings, random, observer, stop).run();
}

BacktrackStep backtrackStep(int failedLevel, int mark) {
  int level = failedLevel - 1;
  while (level >= 1 && mark <= level) --level;
  // Level 1 stays while its first word does.
  return {level, level, level > 1 ? level : level + 1};
}

SearchObserver& silentObserver() {
  static SearchObserver silent;
  return silent;
}

}  // namespace qx::engine
