// What a make is reckoned to take, from its size alone: the letters of its
// words, the puzzles of its set and whether their keys are drawn. Reckoned
// for a server whose workers are all busy, so that a request that cannot be
// made within its budget is refused before it waits, while a class set of
// ordinary size stays far inside.
#pragma once

#include <cstdint>

namespace qx::web {

struct MakeSize {
  int64_t letters = 0;  // of every entry of one puzzle
  int puzzles = 1;      // searched
  int sheets = 0;       // drawn as PDF pages, besides their keys
  bool keys = false;    // each sheet's key drawn too
  bool pages = false;   // the sheet and the key as SVG, of the first puzzle
};

struct MakeCost {
  int64_t searchMs = 0, drawMs = 0;
  int64_t totalMs() const { return searchMs + drawMs; }
};

MakeCost makeCostOf(const MakeSize& size);

}  // namespace qx::web
