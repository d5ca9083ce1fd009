// The placement search on the scripted console: the demonstration's puzzle,
// and a list that ends in "Not Possible" after many backtracks. Each
// iteration repeats the same search (same words, mark and draws).
#include <benchmark/benchmark.h>

#include "puzzle/grid_sizing.h"
#include "puzzle/placement_search.h"
#include "support/search_cases.h"
#include "support/test_state.h"
#include "words/sort_words.h"
#include "words/word_list.h"

namespace qx {
namespace {

using test::kCrowdedWords;
constexpr double kSeed = test::kBenchSeed;

void runSearches(benchmark::State& state, test::TestState& t, bool notPossible) {
  const int16_t mark = t.s.backtrackMark;
  uint64_t candidates = 0;
  for (auto _ : state) {
    t.s.backtrackMark = mark;
    t.random.seed(kSeed);
    if (notPossible) t.console.keys({key::Enter});  // acknowledges "Not Possible"
    const uint64_t before = t.s.candidatesScanned;
    GridSizing(t.s);
    PlacementSearch(t.s);
    candidates += t.s.candidatesScanned - before;
    const bool ended = notPossible ? t.s.firstWordIndex > t.s.wordCount : t.s.searchLevel > t.s.wordCount;
    if (!ended || !t.console.scriptUsedUp()) {
      state.SkipWithError("the search did not end as expected");
      break;
    }
  }
  const double iterations = static_cast<double>(state.iterations());
  state.counters["grid_cols"] = t.s.gridCols;
  state.counters["grid_rows"] = t.s.gridRows;
  state.counters["candidates_per_search"] = static_cast<double>(candidates) / iterations;
  state.counters["candidates_per_second"] =
      benchmark::Counter(static_cast<double>(candidates), benchmark::Counter::kIsRate);
}

void BM_DemonstrationSearch(benchmark::State& state) {
  test::TestState t;
  ReadBuiltInTitle(t.s);
  LoadBuiltInWords(t.s);
  SortWords(t.s);
  t.s.fillPercent = 80;
  runSearches(state, t, false);
}
BENCHMARK(BM_DemonstrationSearch)->Unit(benchmark::kMillisecond);

void BM_NotPossibleAfterBacktracking(benchmark::State& state) {
  test::TestState t;
  t.s.puzzleTitle = "Crowded";
  t.s.workingWords = kCrowdedWords;
  SplitWords(t.s);
  SortWords(t.s);
  t.s.fillPercent = 120;
  runSearches(state, t, true);
}
BENCHMARK(BM_NotPossibleAfterBacktracking)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace qx

BENCHMARK_MAIN();
