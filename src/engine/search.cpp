/*
 * Runs the templates of search_loop.h on the virtual SearchObserver, and holds the span test and
 * backtracking rule they call.
 */
#include "engine/search.h"

#include "engine/search_loop.h"

namespace qx::engine {

bool spansGrid(const Grid& grid, int length, Direction d) {
  const DirectionInfo& rule = info(d);
  // An axis the direction does not move along sets no limit.
  return !((rule.dc != 0 && grid.cols() < length) || (rule.dr != 0 && grid.rows() < length));
}

std::optional<Start> firstFit(const Grid& grid, const Word& word, Direction d, bool mayStandFree,
                              SearchObserver& observer, uint64_t& candidates) {
  return firstFitWith(grid, word, d, mayStandFree, observer, candidates);
}

std::vector<Placement> SearchResult::placements() const {
  std::vector<Placement> placed;
  // Each level counted here must hold a start, as placedAt is read unchecked.
  for (int level = 0; level < placedLevels; ++level)
    placed.push_back({levels[static_cast<size_t>(level)].word, *levels[static_cast<size_t>(level)].placedAt});
  return placed;
}

SearchResult search(const std::vector<Word>& words, GridSize size, const SearchSettings& settings,
                    Random& random, SearchObserver& observer, StopRequest stop) {
  return searchWith(words, size, settings, random, observer, stop);
}

BacktrackStep backtrackStep(int failedLevel, int mark) {
  // With mark 3, a failure at level 5 steps from 4 down to 2: levels 2 to 4 go out and the mark
  // becomes 2.
  int level = failedLevel - 1;
  while (level >= 1 && mark <= level) --level;
  // Level 1 stays while its first word does.
  return {level, level, level > 1 ? level : level + 1};
}

SearchObserver& silentObserver() {
  // Passing false selects the scan instantiated without candidate() calls.
  static SearchObserver silent(false);
  return silent;
}

}  // namespace qx::engine
