// The placement search on the scripted console (no terminal): the
// demonstration's puzzle, a list that ends in "Not Possible" after many
// backtracks, the demonstration over many seeds, and how the cost grows with
// the number of words and with the fill. Each iteration of a fixed case
// repeats the same search (same words, mark and draws).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "puzzle/grid_sizing.h"
#include "puzzle/placement_search.h"
#include "seed_figures.h"
#include "support/puzzles.h"
#include "support/test_state.h"
#include "words/sort_words.h"
#include "words/word_list.h"

namespace qx {
namespace {

using bench::kSeeds;
using bench::median;

using test::kCrowdedWords;
constexpr double kSeed = test::kClockSeconds;
// The seed of the made-up lists: each longer list begins with the shorter.
constexpr double kListSeed = 3;

void demonstrationWords(test::TestState& t, int fillPercent) {
  ReadBuiltInTitle(t.s);
  LoadBuiltInWords(t.s);
  SortWords(t.s);
  t.s.fillPercent = static_cast<int16_t>(fillPercent);
}

void ownWords(test::TestState& t, const std::string& words, int fillPercent) {
  t.s.puzzleTitle = "Benchmark";
  t.s.workingWords = words;
  SplitWords(t.s);
  SortWords(t.s);
  t.s.fillPercent = static_cast<int16_t>(fillPercent);
}

int placedWords(const ProgramState& s) {
  int placed = 0;
  for (int i = 1; i <= s.wordCount; ++i) placed += s.PlacedFlags[i] != 0;
  return placed;
}

// One search from the same mark and draws, as Make Puzzle runs it after the
// ordering; "Not Possible" is acknowledged with Enter.
void searchOnce(test::TestState& t, int16_t mark, double seed) {
  t.s.backtrackMark = mark;
  t.random.seed(seed);
  if (t.console.scriptUsedUp()) t.console.keys({key::Enter});
  GridSizing(t.s);
  PlacementSearch(t.s);
}

void runSearches(benchmark::State& state, test::TestState& t, bool notPossible) {
  const int16_t mark = t.s.backtrackMark;
  uint64_t candidates = 0;
  for (auto _ : state) {
    const uint64_t before = t.s.candidatesScanned;
    searchOnce(t, mark, kSeed);
    candidates += t.s.candidatesScanned - before;
    const bool ended = notPossible ? t.s.firstWordIndex > t.s.wordCount : t.s.searchLevel > t.s.wordCount;
    if (!ended || notPossible != t.console.scriptUsedUp()) {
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
  state.counters["time_per_candidate"] = benchmark::Counter(
      static_cast<double>(candidates), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_DemonstrationSearch(benchmark::State& state) {
  test::TestState t;
  demonstrationWords(t, 80);
  runSearches(state, t, false);
}
BENCHMARK(BM_DemonstrationSearch)->Unit(benchmark::kMillisecond);

void BM_NotPossibleAfterBacktracking(benchmark::State& state) {
  test::TestState t;
  ownWords(t, kCrowdedWords, 120);
  runSearches(state, t, true);
}
BENCHMARK(BM_NotPossibleAfterBacktracking)->Unit(benchmark::kMillisecond);

// The demonstration's search with seeds 0 to 199: each iteration runs every
// seed once; a seed's time is its median over the iterations, and the
// figure is the median over the seeds.
void BM_DemonstrationSeeds(benchmark::State& state) {
  test::TestState t;
  demonstrationWords(t, 80);
  const int16_t mark = t.s.backtrackMark;
  std::vector<std::vector<double>> times(kSeeds);
  int fewestPlaced = t.s.wordCount;
  uint64_t candidates = 0;
  for (auto _ : state) {
    for (int seed = 0; seed < kSeeds; ++seed) {
      const uint64_t before = t.s.candidatesScanned;
      const auto start = std::chrono::steady_clock::now();
      searchOnce(t, mark, seed);
      const auto end = std::chrono::steady_clock::now();
      times[seed].push_back(std::chrono::duration<double, std::milli>(end - start).count());
      candidates += t.s.candidatesScanned - before;
      fewestPlaced = std::min(fewestPlaced, placedWords(t.s));
    }
  }
  std::vector<double> perSeed;
  for (auto& seedTimes : times) perSeed.push_back(median(seedTimes));
  state.counters["median_ms"] = median(perSeed);
  state.counters["slowest_seed_ms"] = *std::max_element(perSeed.begin(), perSeed.end());
  state.counters["fewest_placed"] = fewestPlaced;
  state.counters["words"] = t.s.wordCount;
  state.counters["candidates_per_search"] =
      static_cast<double>(candidates) / static_cast<double>(state.iterations() * kSeeds);
  state.counters["time_per_candidate"] = benchmark::Counter(
      static_cast<double>(candidates), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_DemonstrationSeeds)->Unit(benchmark::kMillisecond);

// Cost growth with the number of words: made-up lists of 8, 16, 32 and 60
// words at 80 percent.
void BM_WordCountSeries(benchmark::State& state) {
  test::TestState t;
  ownWords(t, test::dictionaryLikeWords(static_cast<int>(state.range(0)), kListSeed), 80);
  runSearches(state, t, false);
  state.counters["words"] = t.s.wordCount;
}
BENCHMARK(BM_WordCountSeries)->Arg(8)->Arg(16)->Arg(32)->Arg(60)->Unit(benchmark::kMillisecond);

// Cost growth with the fill: the demonstration's words at 50 to 110 percent.
void BM_FillSeries(benchmark::State& state) {
  test::TestState t;
  demonstrationWords(t, static_cast<int>(state.range(0)));
  runSearches(state, t, false);
  state.counters["fill_percent"] = t.s.fillPercent;
}
BENCHMARK(BM_FillSeries)->DenseRange(50, 110, 10)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace qx

BENCHMARK_MAIN();
