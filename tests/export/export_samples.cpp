/*
 * Builds finished puzzles for the export tests by three routes. One runs the program's own sizing
 * and search on a test state, whose result savedRecordOf passes through the file format; one fills
 * a file record by hand from grid rows and places; one assembles a Puzzle directly. The last two
 * read their words out of a grid already full of letters, so a word and its place agree by
 * construction. Nothing here draws on the clock, so equal arguments give equal letters.
 */
#include "export_samples.h"

#include <algorithm>
#include <stdexcept>

#include "engine/grid.h"
#include "files/puzzle_samples.h"
#include "platform/cp437.h"
#include "puzzle/grid_sizing.h"
#include "puzzle/placement_search.h"
#include "puzzle/puzzle_values.h"
#include "state/grid_cells.h"
#include "support/puzzles.h"

namespace qx::test {

void makeDemonstration(TestState& t, double seed) {
  t.random.seed(seed);
  UseOrderedWords(t.s, kDemonstrationWords);
  t.s.fillPercent = 80;
  t.s.puzzleTitle = "Computer Terms";
  t.s.fileName = "DEMO.PUZ";
  GridSizing(t.s);
  PlacementSearch(t.s);  // a "Not Possible" would wait for a key and fail loudly
}

PuzzleFileRecord savedRecordOf(const ProgramState& s) { return readPuzzleFile(writePuzzleFile(recordOf(s))); }

PuzzleFileRecord recordOfPlaces(const std::string& title, const std::vector<std::string>& rows,
                                const std::vector<Place>& places) {
  PuzzleFileRecord r;
  r.puzzleTitle = title;
  r.gridRows = static_cast<int16_t>(rows.size());
  r.gridCols = static_cast<int16_t>(rows[0].size());
  r.PuzzleGrid = gridOfRows(rows);
  r.wordCount = static_cast<int16_t>(places.size());
  r.WordList.redim(r.wordCount + 1);
  r.PlacedFlags.redim(r.wordCount);
  r.PlacementStack.redim(r.wordCount);
  for (int i = 1; i <= r.wordCount; ++i) {
    const Place& p = places[i - 1];
    // An upper bound to start from: a word along a row has at most gridCols letters, while a
    // vertical or diagonal one has at most gridRows.
    const int length = p.direction == 1 || p.direction == 5 ? r.gridCols : r.gridRows;
    std::string word;
    // Shrinks from the bound until a reading comes back, which is the longest. In a row of 19 a
    // start at column 5 going right settles at n = 15.
    for (int n = length; n >= 1 && word.empty(); --n)
      word = cp437Word(engine::readAlong(gridOf(r.PuzzleGrid, r.gridCols, r.gridRows),
                                         {p.col, p.row, *engine::directionNumbered(p.direction)}, n));
    r.WordList[i] = word;
    r.storedWords += word + " ";
    r.PlacedFlags[i] = -1;
    r.PlacementStack.at(i, stack::wordIndex) = static_cast<int16_t>(i);
    r.PlacementStack.at(i, stack::direction) = static_cast<int16_t>(p.direction);
    r.PlacementStack.at(i, stack::startCol) = static_cast<int16_t>(p.col);
    r.PlacementStack.at(i, stack::startRow) = static_cast<int16_t>(p.row);
  }
  // The hint word has to be the one across the bottom, so callers list the bottom row among their
  // places, as largestRecord does first.
  r.firstWordText = rows.back();
  return r;
}

PuzzleFileRecord largestRecord() {
  std::vector<std::string> rows;
  for (int r = 1; r <= 19; ++r) {
    std::string row;
    // Steps of 7 along a row and 3 down a column share no factor with 26, so the 19 letters of a
    // row or column all differ.
    for (int c = 1; c <= 19; ++c) row += static_cast<char>('A' + (c * 7 + r * 3) % 26);
    rows.push_back(row);
  }
  std::vector<Place> places = {{1, 19, 1}};
  for (int i = 1; i <= 19; ++i) {
    // Row 19 going right is already first in the list. The count is 1 + 18 + 3 * 19 + 4 diagonals
    // + 15 repeats = 95.
    if (i < 19) places.push_back({1, i, 1});
    places.push_back({19, i, 5});
    places.push_back({i, 1, 2});
    places.push_back({i, 19, 6});
  }
  places.insert(places.end(), {{1, 1, 3}, {19, 19, 4}, {19, 1, 7}, {1, 19, 8}});
  for (int i = 1; i <= 15; ++i) places.push_back({1, i, 1});
  return recordOfPlaces("The Largest Sheet", rows, places);
}

Puzzle packedPuzzle(const std::string& title, int cols, int rows, int count) {
  Puzzle p;
  p.title = title;
  p.grid = engine::Grid(cols, rows);
  unsigned draw = 12345;
  for (int r = 1; r <= rows; ++r)
    for (int c = 1; c <= cols; ++c) {
      draw = draw * 1103515245 + 12345;
      p.grid.set(c, r, static_cast<uint8_t>('A' + (draw >> 16) % 26));
    }
  const auto place = [&](int col, int row, engine::Direction direction, int length) {
    const engine::Start start{col, row, direction};
    const engine::Word word = engine::readAlong(p.grid, start, length);
    // The entry goes in before its placement, which refers to it by the index size() - 1.
    p.entries.push_back({utf8Of(word), utf8Of(word), word});
    p.placements.push_back({static_cast<int>(p.entries.size()) - 1, start});
  };
  // Since 5 and 9 share no factor, nine successive k give each length from 4 to 12 once: 4, 9, 5,
  // 10, 6, 11, 7, 12, 8.
  const auto lengthOf = [&](int k, int room) { return std::min(room, 4 + (k * 5) % 9); };
  place(cols - lengthOf(0, cols) + 1, rows, engine::Direction::right, lengthOf(0, cols));
  // Then across the rows from the top, then down the columns from the left:
  // words read from the grid, so they may share cells.
  for (int line = 0, k = 1; k < count; ++line) {
    // There are rows - 1 lines across, the bottom row being left out, then cols lines down.
    // Running past them with words still to place is an error, not a shorter list.
    if (line == rows - 1 + cols) throw std::invalid_argument("the words do not fit the grid");
    const bool across = line < rows - 1;
    const int room = across ? cols : rows;
    // A word too long for what is left of the line keeps its k and is tried again at the start of
    // the next line.
    for (int at = 1; k < count && at + lengthOf(k, room) - 1 <= room; ++k) {
      const int length = lengthOf(k, room);
      if (across)
        place(at, line + 1, engine::Direction::right, length);
      else
        place(line - (rows - 1) + 1, at, engine::Direction::down, length);
      at += length;
    }
  }
  return p;
}

}  // namespace qx::test
