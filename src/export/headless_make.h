// Making a puzzle without a screen: the engine's ordering, sizing, search
// and fill, with the seeds, retries and the copy-free fill of the command
// line around them.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/fill.h"
#include "engine/search.h"
#include "files/puzzle_file_format.h"

namespace qx {

// Searches with the next seeds while copies of placed letters remain.
inline constexpr int kMostCopySearches = 20;

struct MakeRequest {
  std::vector<std::string> words;  // upper-cased, in the order given
  engine::DirectionSet directions = engine::DirectionSet::all();
  std::string title;               // code page 437
  int16_t fill = 80;
  uint32_t seed = 0;
  int tries = 1;  // searches in all while the search ends Not Possible
  bool keepContained = false;
  bool allowCopies = false;
};

struct MakeResult {
  enum End { made, notPossible, stopped };
  End end = made;
  std::vector<std::string> leftOut;  // words removed as lying inside another
  uint32_t seed = 0;                 // made: the seed of the puzzle; else the last seed searched
  uint32_t firstSeed = 0;            // the first seed searched
  int16_t gridCols = 0, gridRows = 0;
  PuzzleFileRecord record;              // the puzzle, when made
  std::vector<engine::WordCopy> copies;  // copies of placed letters left in it; words by WordList slot - 1
};

// Called now and then during a search with the counts of all searches so far.
using SearchTick = std::function<void(uint64_t candidates, uint64_t backtracks)>;

// The checkpoints between two calls of the tick.
inline constexpr uint32_t kCheckpointsPerTick = 256;

MakeResult MakeHeadless(const MakeRequest& request, const SearchTick& tick, engine::StopRequest stop = {});

}  // namespace qx
