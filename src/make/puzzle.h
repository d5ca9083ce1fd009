// A finished puzzle as one value, from the make to every output: the
// title, the entries, the grid, where each entry is hidden, the settings it
// was made with, and what the make noted on the way.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/directions.h"
#include "engine/grid.h"
#include "make/hidden_message.h"
#include "make/word_list_file.h"

namespace qx {

struct Entry {
  std::string typed;     // UTF-8, as the list gave it ("New York")
  std::string shown;     // UTF-8, as the list, the key and the JSON show it ("NEW YORK")
  engine::Word letters;  // as the grid holds it ("NEWYORK")
};

// An entry (its index in Puzzle::entries) and where it runs.
struct PlacedEntry {
  int entry = 0;
  engine::Start start;
};

// An entry that reads a second time in the grid, all of its letters
// placed ones, so no fill could mend it.
struct EntryCopy {
  int entry = 0;
  engine::Start start;
};

// What the make noticed and left as it was told.
struct MakeNotes {
  std::vector<std::string> folded;         // entries, as shown, whose marked letters were folded (CAFÉ)
  std::vector<DuplicateEntry> duplicates;  // entries left out for the letters of an earlier one
  std::vector<Entry> leftOut;              // entries left out for lying inside another
  std::vector<EntryCopy> copies;           // entries that read twice
};

struct Puzzle {
  std::string title;  // UTF-8
  std::vector<Entry> entries;
  engine::Grid grid;  // every cell a letter, or kNoCell outside a shaped grid's cells
  // One for each entry, in the order they were placed: the first runs along
  // the bottom row, ending at the right edge, and the hint names it.
  std::vector<PlacedEntry> placements;
  engine::DirectionSet directions = engine::DirectionSet::all();  // the ways entries were allowed to run
  std::optional<uint32_t> seed;                                   // the seed that made it, where known
  std::optional<HiddenMessage> message;  // spelt by the cells no entry covers, row by row
  MakeNotes notes;

  const Entry& entryOf(const PlacedEntry& p) const { return entries[static_cast<size_t>(p.entry)]; }
  // The entry the hint names.
  const Entry& firstEntry() const { return entryOf(placements.front()); }
  // Whether the grid has a shape: cells outside it that hold no letter.
  bool shaped() const;
};

// The entries in the order the search takes them (longest first): their
// indices. Entries of equal letters keep their order.
std::vector<int> searchOrderOf(const std::vector<Entry>& entries);

// The placements in the order the sheet lists them: by their entries'
// letters in the order of their alphabet (a letter with marks after the
// letter without), equal ones in the order they were placed.
std::vector<PlacedEntry> listedPlacements(const Puzzle& p);

// The cells of a placement, (column, row) from 1, first letter to last.
std::vector<std::array<int, 2>> cellsOf(const Puzzle& p, const PlacedEntry& placed);

// The cells that no hidden entry covers (fill letters, or the message's),
// indexed [row - 1][col - 1]; none outside a shaped grid's cells.
std::vector<std::vector<bool>> fillCells(const Puzzle& p);

// The cells of those, (column, row) from 1, row by row from the top left:
// where a hidden message's letters stand, in the message's order.
std::vector<std::array<int, 2>> freeCellsInOrder(const Puzzle& p);

// The numbers of the directions in a set, in the order of their numbers.
std::vector<int> directionNumbers(engine::DirectionSet directions);

}  // namespace qx
