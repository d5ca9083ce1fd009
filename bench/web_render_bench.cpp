// The web front door's answers to a 30-word list, as the load benchmark
// sends it, on one thread and on several at once: the puzzle with its two
// SVG pages, and the PDF with its key. Run by hand: a figure per thread
// count shows how the renderers scale.
#include <benchmark/benchmark.h>

#include <atomic>
#include <string>

#include "thirty_words.h"
#include "web/api.h"

namespace qx::web {
namespace {

std::atomic<int> nextSeed{1};

void answerFor(benchmark::State& state, const std::string& path) {
  for (auto _ : state) {
    const Request request{"POST", path, thirtyWordsRequest(static_cast<uint32_t>(nextSeed++))};
    const Answer answer = answerRequest(request);
    if (answer.status != 200) state.SkipWithError(answer.body.c_str());
    benchmark::DoNotOptimize(answer.body.data());
  }
}

void BM_PuzzleAnswer(benchmark::State& state) { answerFor(state, "/api/puzzle"); }
void BM_PdfAnswer(benchmark::State& state) { answerFor(state, "/api/pdf"); }
BENCHMARK(BM_PuzzleAnswer)->ThreadRange(1, 8)->Threads(12)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PdfAnswer)->ThreadRange(1, 8)->Threads(12)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace qx::web

BENCHMARK_MAIN();
