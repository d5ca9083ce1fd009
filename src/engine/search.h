// The search that hides every word in the grid: the first word along the
// bottom row, ending at the right edge, then one word per level, each word
// in the allowed directions from a random start direction, each direction
// by a first-fit scan of its start cells; when no word fits at a level it
// backtracks under a lowering mark, and when that reaches the first word it
// starts again with the next word first. It tells an observer what happens
// and stops on request at the points between two directions.
#pragma once

#include <atomic>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "engine/directions.h"
#include "engine/grid.h"
#include "engine/grid_sizing.h"
#include "platform/random.h"

namespace qx::engine {

inline constexpr uint64_t kUnlimitedCandidates = std::numeric_limits<uint64_t>::max();

struct SearchSettings {
  DirectionSet directions = DirectionSet::all();
  // Candidates the search may scan before it ends as budgetSpent (checked
  // after each scan of one word along one direction).
  uint64_t candidateBudget = kUnlimitedCandidates;
  // Where backtracking starts: the mark a former search over the same list
  // left; none for a new list (the number of words).
  std::optional<int> backtrackMark;
};

// A word (its number in the ordered list, from 0) and where it runs.
struct Placement {
  int word = 0;
  Start start;
  bool operator==(const Placement&) const = default;
};

// What the search leaves at one level (level 1 holds the first word): the
// word tried there last, the number of words once every word was tried,
// -1 when none was; and the start of the word placed there last, if any.
struct LevelRecord {
  int word = -1;
  std::optional<Start> placedAt;
  bool operator==(const LevelRecord&) const = default;
};

enum class SearchEnd { made, notPossible, stopped, budgetSpent };

struct SearchCounts {
  uint64_t candidates = 0;  // start cells scanned
  uint64_t backtracks = 0;
};

struct SearchResult {
  SearchEnd end = SearchEnd::notPossible;
  // Made: every word in place, the free cells empty. Stopped or budget
  // spent: the arrangement so far. Not possible: the last arrangement tried.
  Grid grid;
  std::vector<LevelRecord> levels;  // one per word, level 1 first
  int placedLevels = 0;             // levels[0 .. placedLevels) stand in the grid
  int firstWord = -1;               // the word placed first last; -1 when none could be
  int backtrackMark = 0;            // for a later search over the same list
  SearchCounts counts;

  // The words in the grid, in level order.
  std::vector<Placement> placements() const;
};

// Hears the search; levels from 1, words by their number from 0, cells from 1.
class SearchObserver {
 public:
  // An observer that does not hear candidate() says so: the scan then does
  // not call it.
  explicit SearchObserver(bool hearsCandidates = true) : hearsCandidates_(hearsCandidates) {}
  virtual ~SearchObserver() = default;
  bool hearsCandidates() const { return hearsCandidates_; }

  // The first word does not fit along the bottom row; the grid is empty.
  virtual void firstWordRefused(int /*word*/) {}
  virtual void firstWordPlaced(const Placement& /*first*/, const Grid& /*grid*/) {}
  // A word not in the grid is tried at a level.
  virtual void tryingWord(int /*level*/, int /*word*/) {}
  // Its start cells along one direction are scanned next, each a candidate.
  virtual void scanning(int /*level*/, int /*word*/, Direction /*direction*/, const Grid& /*grid*/) {}
  virtual void candidate(int /*col*/, int /*row*/) {}
  // The last candidate fits; the grid does not hold it yet.
  virtual void fits(const Grid& /*grid*/) {}
  virtual void placed(int /*level*/, const Placement& /*placement*/, const Grid& /*grid*/) {}
  // Words were taken out and the grid rebuilt from the levels below.
  virtual void backtracked(const Grid& /*grid*/) {}
  // A direction failed: the point where the interactive program reads the
  // keyboard. True stops the search.
  virtual bool checkpoint(const Grid& /*grid*/, const SearchCounts& /*so far*/) { return false; }

 private:
  bool hearsCandidates_;
};

// A request to stop, made by another thread or a signal handler; checked
// at the observer's checkpoints.
class StopRequest {
 public:
  StopRequest() = default;
  explicit StopRequest(const std::atomic<bool>& flag) : flag_(&flag) {}
  bool requested() const { return flag_ != nullptr && flag_->load(std::memory_order_relaxed); }

 private:
  const std::atomic<bool>* flag_ = nullptr;
};

// The words in search order, non-empty, as the grid will hold them. Each
// start direction costs draws from `random` until one rounds to 1 to 8.
SearchResult search(const std::vector<Word>& words, GridSize size, const SearchSettings& settings,
                    Random& random, SearchObserver& observer, StopRequest stop = {});

// Whether a word of `length` letters fits along d inside the grid at all.
bool spansGrid(const Grid& grid, int length, Direction d);

// The first start cell along d, in the direction's scan order, where `word`
// fits: every cell empty or holding the word's own letter and, unless it
// may stand free, at least one letter shared with a word already there.
// Each start cell scanned is a candidate the observer hears, and counted;
// the observer hears of the fit before the word goes in (the grid is not
// changed here).
std::optional<Start> firstFit(const Grid& grid, const Word& word, Direction d, bool mayStandFree,
                              SearchObserver& observer, uint64_t& candidates);

// The backtracking rule. No word fits at `failedLevel`: the search goes back
// below the mark, the mark becomes the level reached, and the words of the
// levels from takenOutFrom to failedLevel - 1 go out. Above level 1 the
// search resumes at that level with the words after the one it held; at 1
// it changes the first word; below 1 nothing is left to try.
struct BacktrackStep {
  int level = 0;
  int mark = 0;
  int takenOutFrom = 0;
  bool operator==(const BacktrackStep&) const = default;
};
BacktrackStep backtrackStep(int failedLevel, int mark);

// The observer that hears nothing.
SearchObserver& silentObserver();

}  // namespace qx::engine
