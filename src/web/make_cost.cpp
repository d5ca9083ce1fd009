#include "web/make_cost.h"

namespace qx::web {

namespace {

// Microseconds for each letter of one puzzle, as measured on an idle server
// with one worker (150 words on 40 x 40, sets of 1 to 100: the search about
// 5.5, a PDF sheet 1.6, its key 4, the two SVG pages 10), doubled for a
// server whose workers all draw at once.
constexpr int64_t kSearchUs = 11, kSheetUs = 3, kKeyUs = 8, kPagesUs = 20;

}  // namespace

MakeCost makeCostOf(const MakeSize& s) {
  const int64_t perSheetUs = kSheetUs + (s.keys ? kKeyUs : 0);
  const int64_t drawUs = s.letters * (s.sheets * perSheetUs + (s.pages ? kPagesUs : 0));
  return MakeCost{s.letters * s.puzzles * kSearchUs / 1000, drawUs / 1000};
}

}  // namespace qx::web
