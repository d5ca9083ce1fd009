// The front doors' placer: every word hidden at a start and along a
// direction drawn at random, preferring places that spread the words over
// the whole grid and balance the allowed directions, with crossings in
// measure (and as many as a tight grid needs). It restarts with other draws
// until every word is placed or its candidate budget is spent; it never
// leaves a word out. The interactive program's search (search.h) is
// another arrangement of the same engine and stays as it is.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/directions.h"
#include "engine/grid.h"
#include "engine/grid_sizing.h"
#include "engine/mask.h"
#include "engine/search.h"
#include "platform/random.h"

namespace qx::engine {

struct PlacerSettings {
  DirectionSet directions = DirectionSet::all();
  // Candidates (start cells and directions tried) the placer may scan
  // before it ends as budgetSpent.
  uint64_t candidateBudget = kUnlimitedCandidates;
  // The first placement runs along the bottom row, ending at the right
  // edge, as the interactive program's puzzle file and its printed hint
  // expect; else the hint's word is drawn at random.
  bool firstAlongBottom = false;
  // Words the placed letters never spell across two or more words, in any
  // direction (upper-cased); a word's own letters may hold one.
  const std::vector<Word>* avoid = nullptr;
  // The grid's shape, of the grid's size: words run only through its
  // cells. None: every cell.
  const Mask* shape = nullptr;
  // The cells no word covers once all are placed: exactly this many (the
  // letters of a hidden message). None: as many as the places chosen leave.
  std::optional<int> freeCells;
};

struct PlacerResult {
  // made, stopped, budgetSpent, or notPossible at once where a word is
  // longer than every allowed direction's run of cells, or where the free
  // cells asked for cannot be left: more cells than the words leave
  // without a crossing, or fewer than the longest word leaves
  SearchEnd end = SearchEnd::budgetSpent;
  Grid grid;  // made: every word in place, the free cells empty, kNoCell outside the shape
  // Made: every word once, the hint's word first.
  std::vector<Placement> placements;
  SearchCounts counts;  // candidates scanned; backtracks counts the restarts
};

// The words (non-empty, no two equal, as the grid will hold them) in a grid
// of `size`. The observer's checkpoint is heard after each word placed; a
// stop request ends the placer there.
PlacerResult placeSpread(const std::vector<Word>& words, GridSize size, const PlacerSettings& settings,
                         Random& random, SearchObserver& observer, StopRequest stop = {});

}  // namespace qx::engine
