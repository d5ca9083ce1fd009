/*
 * Builds puzzles for the export tests in three ways: a real make from a seed, a record whose words
 * are read out of given rows, and a finished puzzle of a chosen size and word count. In the last
 * two the letters come first and each word is read from the grid at its place, so words and grid
 * agree even where words cross or overlap.
 */
#include "export_samples.h"

#include <algorithm>
#include <stdexcept>

#include "files/puzzle_samples.h"
#include "engine/grid.h"
#include "puzzle/grid_sizing.h"
#include "puzzle/placement_search.h"
#include "puzzle/puzzle_values.h"
#include "support/puzzles.h"

namespace qx::test {

// Words and fill percentage must be in the state before the grid is sized, and the search comes
// last.
void makeDemonstration(TestState& t, double seed) {
  t.random.seed(seed);
  UseOrderedWords(t.s, kDemonstrationWords);
  t.s.fillPercent = 80;
  t.s.puzzleTitle = "Computer Terms";
  t.s.fileName = "DEMO.PUZ";
  GridSizing(t.s);
  PlacementSearch(t.s);  // a "Not Possible" would wait for a key and fail loudly
}

// Goes through the file writer and reader, so the result holds what a saved file gives back and
// not just what the state held.
PuzzleFileRecord savedRecordOf(const ProgramState& s) { return readPuzzleFile(writePuzzleFile(recordOf(s))); }

// Needs at least one row, since the width is taken from the first. Places count from 0 here but
// words and stack entries from 1.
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
    const int length = p.direction == 1 || p.direction == 5 ? r.gridCols : r.gridRows;
    std::string word;
    // Tries the longest length first and shortens until the reading stays inside, so each word
    // runs from its start to the edge. From column 3 of a row of 5, lengths 5 and 4 give nothing
    // and 3 gives the word.
    for (int n = length; n >= 1 && word.empty(); --n)
      word = engine::readAlong(gridOf(r.PuzzleGrid, r.gridCols, r.gridRows),
                               {p.col, p.row, *engine::directionNumbered(p.direction)}, n);
    r.WordList[i] = word;
    r.storedWords += word + " ";
    r.PlacedFlags[i] = -1;
    r.PlacementStack.at(i, stack::wordIndex) = static_cast<int16_t>(i);
    r.PlacementStack.at(i, stack::direction) = static_cast<int16_t>(p.direction);
    r.PlacementStack.at(i, stack::startCol) = static_cast<int16_t>(p.col);
    r.PlacementStack.at(i, stack::startRow) = static_cast<int16_t>(p.row);
  }
  // Takes the whole bottom row as the first word, so the first place should be that row read to
  // the right, as in largestRecord.
  r.firstWordText = rows.back();
  return r;
}

PuzzleFileRecord largestRecord() {
  std::vector<std::string> rows;
  for (int r = 1; r <= 19; ++r) {
    std::string row;
    for (int c = 1; c <= 19; ++c) row += static_cast<char>('A' + (c * 7 + r * 3) % 26);
    rows.push_back(row);
  }
  std::vector<Place> places = {{1, 19, 1}};
  for (int i = 1; i <= 19; ++i) {
    // Row 19 read to the right is already the first place.
    if (i < 19) places.push_back({1, i, 1});
    places.push_back({19, i, 5});
    places.push_back({i, 1, 2});
    places.push_back({i, 19, 6});
  }
  places.insert(places.end(), {{1, 1, 3}, {19, 19, 4}, {19, 1, 7}, {1, 19, 8}});
  // Repeats the first 15 rows, which brings the list from 80 places to 95.
  for (int i = 1; i <= 15; ++i) places.push_back({1, i, 1});
  return recordOfPlaces("The Largest Sheet", rows, places);
}

FinishedPuzzle packedPuzzle(const std::string& title, int cols, int rows, int count) {
  FinishedPuzzle p;
  p.title = title;
  p.cols = cols;
  p.rows = rows;
  p.grid.assign(rows, std::string(cols, ' '));
  unsigned draw = 12345;
  for (std::string& row : p.grid)
    for (char& c : row) {
      // Unsigned arithmetic wraps round, and the fixed start value gives the same letters on every
      // run.
      draw = draw * 1103515245 + 12345;
      c = static_cast<char>('A' + (draw >> 16) % 26);
    }
  const auto place = [&](int col, int row, int direction, int length) {
    PlacedWord w{"", "", col, row, direction, {}};
    for (int i = 0; i < length; ++i) {
      const int c = direction == 1 ? col + i : col, r = direction == 1 ? row : row + i;
      w.cells.push_back({c, r});
      w.word += p.grid[r - 1][c - 1];
    }
    w.shown = w.word;
    p.placed.push_back(w);
  };
  // Lengths run from 4 to 12, cut to the room: k of 0, 1, 2 and 3 gives 4, 9, 5 and 10.
  const auto lengthOf = [&](int k, int room) { return std::min(room, 4 + (k * 5) % 9); };
  // The first word ends in the bottom right corner and is placed whatever the count.
  place(cols - lengthOf(0, cols) + 1, rows, 1, lengthOf(0, cols));
  // Then across the rows from the top, then down the columns from the left:
  // words read from the grid, so they may share cells.
  for (int line = 0, k = 1; k < count; ++line) {
    // Reached only with words still to place, once the rows above the bottom one and all columns
    // are used.
    if (line == rows - 1 + cols) throw std::invalid_argument("the words do not fit the grid");
    const bool across = line < rows - 1;
    const int room = across ? cols : rows;
    // In a row of 10, word 1 takes 9 cells; word 2 needs 5 and moves to the next line.
    for (int at = 1; k < count && at + lengthOf(k, room) - 1 <= room; ++k) {
      const int length = lengthOf(k, room);
      if (across)
        place(at, line + 1, 1, length);
      else
        place(line - (rows - 1) + 1, at, 2, length);
      at += length;
    }
  }
  // Must be taken before the sort, while the bottom row's word is still in front.
  p.hintWord = p.placed.front().word;
  std::sort(p.placed.begin(), p.placed.end(),
            [](const PlacedWord& a, const PlacedWord& b) { return a.word < b.word; });
  for (const PlacedWord& w : p.placed) p.words.push_back(w.word);
  return p;
}

}  // namespace qx::test
