// The web front door's answers to a 30-word list, as the load benchmark
// sends it, on one thread and on several at once: the puzzle with its two
// SVG pages, and the PDF with its key. Run by hand: a figure per thread
// count shows how the renderers scale.
#include <benchmark/benchmark.h>

#include <atomic>
#include <string>

#include "web/api.h"

namespace qx::web {
namespace {

constexpr char kThirtyWords[] =
    "apple banana cherry grape lemon mango melon peach pear plum orange kiwi lime olive onion carrot potato "
    "tomato pepper garlic ginger celery radish turnip squash pumpkin spinach lettuce cabbage walnut";

std::atomic<int> nextSeed{1};

void answerFor(benchmark::State& state, const std::string& path) {
  for (auto _ : state) {
    const Request request{"POST", path,
                          std::string(R"({"words":")") + kThirtyWords +
                              R"(","title":"Load","key":true,"seed":)" + std::to_string(nextSeed++) + "}"};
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
