// The placement search on the scripted console (no terminal): the
// demonstration's puzzle, a list that ends in "Not Possible" after many
// backtracks, the demonstration over many seeds, and how the cost grows with
// the number of words and with the fill; and the engine's search alone on
// the demonstration's words and on that list. Each iteration of a fixed case
// repeats the same search (same words, mark and draws).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "engine/grid_sizing.h"
#include "engine/search.h"
#include "engine/word_order.h"
#include "platform/random.h"
#include "puzzle/grid_sizing.h"
#include "puzzle/placement_search.h"
#include "seed_figures.h"
#include "state/grid_cells.h"
#include "state/text.h"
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
  std::string text = words;
  SplitWords(t.s, text);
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
engine::SearchResult searchOnce(test::TestState& t, int16_t mark, double seed) {
  t.s.backtrackMark = mark;
  t.random.seed(seed);
  if (t.console.scriptUsedUp()) t.console.keys({key::Enter});
  GridSizing(t.s);
  return PlacementSearch(t.s);
}

void setCandidateCounters(benchmark::State& state, uint64_t candidates) {
  const double iterations = static_cast<double>(state.iterations());
  state.counters["candidates_per_search"] = static_cast<double>(candidates) / iterations;
  state.counters["candidates_per_second"] =
      benchmark::Counter(static_cast<double>(candidates), benchmark::Counter::kIsRate);
  state.counters["time_per_candidate"] = benchmark::Counter(
      static_cast<double>(candidates), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void runSearches(benchmark::State& state, test::TestState& t, bool notPossible) {
  const int16_t mark = t.s.backtrackMark;
  uint64_t candidates = 0;
  for (auto _ : state) {
    const engine::SearchResult result = searchOnce(t, mark, kSeed);
    candidates += result.counts.candidates;
    const engine::SearchEnd expected = notPossible ? engine::SearchEnd::notPossible : engine::SearchEnd::made;
    if (result.end != expected || notPossible != t.console.scriptUsedUp()) {
      state.SkipWithError("the search did not end as expected");
      break;
    }
  }
  state.counters["grid_cols"] = t.s.gridCols;
  state.counters["grid_rows"] = t.s.gridRows;
  setCandidateCounters(state, candidates);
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

// The engine alone, with an observer that hears nothing: the search of the
// ordered words in the sized grid, from the same draws each iteration.
void runEngineSearches(benchmark::State& state, const std::vector<std::string>& words, engine::GridSize size,
                       engine::SearchEnd expected) {
  const std::vector<engine::Word> held = engineWords(words);
  SeededRandom random;
  uint64_t candidates = 0;
  for (auto _ : state) {
    random.seed(kSeed);
    const engine::SearchResult result = engine::search(held, size, {}, random, engine::silentObserver());
    candidates += result.counts.candidates;
    if (result.end != expected) {
      state.SkipWithError("the search did not end as expected");
      break;
    }
    benchmark::DoNotOptimize(result.grid);
  }
  state.counters["grid_cols"] = size.cols;
  state.counters["grid_rows"] = size.rows;
  setCandidateCounters(state, candidates);
}

engine::GridSize sizeOf(const std::vector<std::string>& words, int fillPercent) {
  return engine::gridSizeFor(engine::measureWords(engineWords(words)), fillPercent, kLargestGridSide);
}

void BM_EngineSearch(benchmark::State& state) {
  const std::vector<std::string>& words = test::kDemonstrationWords;
  runEngineSearches(state, words, sizeOf(words, 80), engine::SearchEnd::made);
}
BENCHMARK(BM_EngineSearch)->Unit(benchmark::kMillisecond);

void BM_EngineNotPossible(benchmark::State& state) {
  const std::vector<std::string> words = engine::searchOrder(blankSeparatedWords(kCrowdedWords));
  runEngineSearches(state, words, sizeOf(words, 120), engine::SearchEnd::notPossible);
}
BENCHMARK(BM_EngineNotPossible)->Unit(benchmark::kMillisecond);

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
      const auto start = std::chrono::steady_clock::now();
      const engine::SearchResult result = searchOnce(t, mark, seed);
      const auto end = std::chrono::steady_clock::now();
      times[seed].push_back(std::chrono::duration<double, std::milli>(end - start).count());
      candidates += result.counts.candidates;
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
