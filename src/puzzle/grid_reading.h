// Reading words back out of a finished grid, along the placers' directions.
#pragma once

#include <string>
#include <vector>

#include "state/state_types.h"

namespace qx {

// The letters met from cell (col, row) along direction d (1 to 8), `length`
// cells; empty when the path leaves the grid. Columns and rows from 1.
std::string readAlong(const PuzzleGridArray& grid, int cols, int rows, int col, int row, int d, int length);

// A word's start cell and direction in the grid.
struct GridPlace {
  int col;
  int row;
  int direction;
  bool operator==(const GridPlace&) const = default;
};

// Every place where `word` reads in the grid, in any of the 8 directions,
// in the order of rows, then columns, then directions. A one-letter word
// reads in all 8 directions from its cell; an empty word reads nowhere.
std::vector<GridPlace> placesOf(const PuzzleGridArray& grid, int cols, int rows, const std::string& word);

}  // namespace qx
