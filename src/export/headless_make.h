// Making a puzzle without a screen: the Make Puzzle routines (ordering,
// sizing, search, fill) run on the screen model of a headless console, with
// the seeds, retries and the copy-free fill of the command line and the web
// page around them.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "files/puzzle_file_format.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/headless_console.h"
#include "puzzle/copy_free_fill.h"

namespace qx {

// Searches with the next seeds while copies of placed letters remain.
inline constexpr int kMostCopySearches = 20;

struct MakeRequest {
  std::vector<std::string> words;  // upper-cased, in the order given
  std::string title;               // code page 437
  int16_t fill = 80;
  uint32_t seed = 0;
  int tries = 1;  // searches in all while the search ends Not Possible
  bool keepContained = false;
  bool allowCopies = false;
};

// A ProgramState needs these; the headless run draws on its console only.
struct HeadlessServices {
  HeadlessConsole& console;
  Files& files;
  PrinterPort& printer;
  Clock& clock;
};

struct MakeResult {
  enum End { made, notPossible, stopped };
  End end = made;
  std::vector<std::string> leftOut;  // words removed as lying inside another
  uint32_t seed = 0;                 // made: the seed of the puzzle; else the last seed searched
  uint32_t firstSeed = 0;            // the first seed searched
  int16_t gridCols = 0, gridRows = 0;
  PuzzleFileRecord record;       // the puzzle, when made
  std::vector<WordCopy> copies;  // copies of placed letters left in it
};

// Called now and then during a search with the counts of all searches so far.
using SearchTick = std::function<void(uint64_t candidates, uint64_t backtracks)>;

MakeResult MakeHeadless(const MakeRequest& request, HeadlessServices& services, const SearchTick& tick);

// Why a make that ended Not Possible made nothing, naming the grid and the
// seeds searched.
std::string notPossibleMessage(const MakeResult& result);

}  // namespace qx
