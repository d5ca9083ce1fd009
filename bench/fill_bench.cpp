// The fill without copies on searched puzzles of 30 to 150 made-up words,
// with and without words to avoid, and the copy check alone: how the cost
// grows with the number of words. Each iteration fills the same grid from
// the same draws.
#include <benchmark/benchmark.h>

#include <sstream>
#include <string>
#include <vector>

#include "engine/contained_words.h"
#include "engine/fill.h"
#include "engine/grid_sizing.h"
#include "engine/search.h"
#include "engine/word_order.h"
#include "platform/random.h"
#include "support/code_points.h"
#include "support/puzzles.h"

namespace qx::engine {
namespace {

constexpr double kListSeed = 3;

// A puzzle as a make searches it, before the fill: contained words out,
// ordered, sized at 60 percent and searched.
struct Searched {
  std::vector<Word> words;
  std::vector<Placement> placements;
  Grid grid;
  std::vector<Word> avoid;  // the first three letters of every seventh word
  bool made = false;
};

Searched searched(int count) {
  Searched s;
  std::istringstream in(test::dictionaryLikeWords(count, kListSeed));
  std::vector<std::string> words;
  for (std::string w; in >> w;) words.push_back(w);
  s.words =
      test::codePointWords(searchOrder(test::utf8Words(withoutContainedWords(test::codePointWords(words)))));
  SeededRandom random;
  random.seed(kListSeed);
  SearchResult r = search(s.words, gridSizeFor(measureWords(s.words), 60), {}, random, silentObserver());
  s.made = r.end == SearchEnd::made;
  s.grid = r.grid;
  s.placements = r.placements();
  for (size_t w = 0; w < s.words.size(); w += 7) s.avoid.push_back(s.words[w].substr(0, 3));
  return s;
}

void BM_CopyFreeFill(benchmark::State& state) {
  const Searched s = searched(static_cast<int>(state.range(0)));
  if (!s.made) return state.SkipWithError("the search placed not every word");
  const bool avoiding = state.range(1) != 0;
  for (auto _ : state) {
    Grid grid = s.grid;
    SeededRandom random;
    random.seed(kListSeed);
    randomFill(grid, random);
    AvoidedWords avoided{s.avoid};
    benchmark::DoNotOptimize(
        copyFreeFill(grid, s.words, s.placements, random, avoiding ? &avoided : nullptr));
  }
  state.counters["words"] = static_cast<double>(s.words.size());
  state.counters["cells"] = s.grid.cols() * s.grid.rows();
}
BENCHMARK(BM_CopyFreeFill)
    ->ArgsProduct({{30, 60, 100, 150}, {0, 1}})
    ->ArgNames({"words", "avoid"})
    ->Unit(benchmark::kMicrosecond);

void BM_WordCopies(benchmark::State& state) {
  Searched s = searched(static_cast<int>(state.range(0)));
  if (!s.made) return state.SkipWithError("the search placed not every word");
  SeededRandom random;
  random.seed(kListSeed);
  randomFill(s.grid, random);
  for (auto _ : state) benchmark::DoNotOptimize(wordCopies(s.grid, s.words, s.placements));
}
BENCHMARK(BM_WordCopies)->Arg(30)->Arg(60)->Arg(100)->Arg(150)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace qx::engine

BENCHMARK_MAIN();
