// Reading the largest puzzle files that export is given and matching their
// placement rows to their words: the most equal words, all at one place,
// and as many words of one letter repeated, their rows spread over every
// start cell and direction of a 19 x 19 grid with indexes that name other
// words, so that most first choices have to be undone.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/directions.h"
#include "files/puzzle_file_format.h"
#include "files/puzzle_record.h"
#include "support/puzzles.h"

namespace qx {
namespace {

constexpr int kSide = kLargestGridSide;

// How many cells a word may run from (col, row) in direction d.
int roomFrom(int col, int row, int d) {
  const engine::DirectionInfo& rule = engine::infoNumbered(d);
  int cells = 0;
  for (int c = col, r = row; c >= 1 && c <= kSide && r >= 1 && r <= kSide; c += rule.dc, r += rule.dr)
    ++cells;
  return cells;
}

std::string scatteredWordsPuzzleFile(int count) {
  struct Place {
    int col, row, d;
  };
  std::vector<Place> places;
  for (int row = 1; row <= kSide; ++row)
    for (int col = 1; col <= kSide; ++col)
      for (int d = 1; d <= engine::kDirectionCount; ++d) places.push_back({col, row, d});
  std::vector<std::string> words, rows;
  for (int i = 0; i < count; ++i) {
    const Place& p = places[static_cast<size_t>(i) % places.size()];
    const int length = 1 + (i * 7919) % roomFrom(p.col, p.row, p.d);
    words.emplace_back(static_cast<size_t>(length), 'A');
    const int index = 1 + static_cast<int>((static_cast<long long>(i) * 104729) % count);
    for (int v : {index, p.d, p.col, p.row}) rows.push_back(std::to_string(v));
  }
  std::string storedWords;
  for (const std::string& w : words) storedWords += w + " ";
  std::vector<std::string> lines = {storedWords, "Scattered", "SCATTER.PUZ", std::to_string(count)};
  lines.insert(lines.end(), {"", "0", "0", "0", "0", "0"});  // slot 0
  for (int i = 0; i < count; ++i) {
    lines.insert(lines.end(), {words[i], "-1"});
    lines.insert(lines.end(), rows.begin() + 4 * i, rows.begin() + 4 * i + 4);
  }
  lines.insert(lines.end(), {std::to_string(kSide), std::to_string(kSide)});
  lines.insert(lines.end(), kSide, std::string(kSide, 'A'));
  lines.push_back("A");
  return test::crlfLines(lines);
}

void exportMatch(benchmark::State& state, const std::string& file) {
  for (auto _ : state) {
    const Puzzle p = puzzleOf(readPuzzleFile(file));
    benchmark::DoNotOptimize(p.placements.data());
  }
  state.counters["bytes"] = static_cast<double>(file.size());
}

void BM_EqualWordsAtOnePlace(benchmark::State& state) {
  exportMatch(state, test::equalWordsPuzzleFile(kMostWords, static_cast<int>(state.range(0))));
}
BENCHMARK(BM_EqualWordsAtOnePlace)->Arg(1)->Arg(kSide)->Unit(benchmark::kMillisecond);

void BM_ScatteredWordsWithOtherIndexes(benchmark::State& state) {
  exportMatch(state, scatteredWordsPuzzleFile(kMostWords));
}
BENCHMARK(BM_ScatteredWordsWithOtherIndexes)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace qx

BENCHMARK_MAIN();
