/*
 * Looks for hidden words that can be read somewhere other than where they were placed, and redraws
 * fill letters to break those readings. Places are compared as sets of cells built from
 * PlacementStack, which must hold a placed word at every level from 1 to wordCount. CopyFreeFill
 * takes the placed cells once, since it leaves them alone, but searches the grid again in each
 * round because new letters can form new copies.
 */
#include "puzzle/copy_free_fill.h"

#include <algorithm>
#include <array>
#include <set>

#include "puzzle/directional_placer.h"
#include "puzzle/puzzle_display.h"

namespace qx {

namespace {

using CellSet = std::set<std::array<int, 2>>;

// A set forgets the reading direction: three letters from column 4 going left and from column 2
// going right give the same cells.
CellSet cellsAt(const GridPlace& p, int length) {
  const DirectionRule& rule = directionRule(p.direction);
  CellSet cells;
  for (int i = 0; i < length; ++i) cells.insert({p.col + i * rule.dc, p.row + i * rule.dr});
  return cells;
}

// The cells of the word placed at each level, indexed by WordList slot.
std::vector<CellSet> wordCells(const ProgramState& s) {
  std::vector<CellSet> cells(static_cast<size_t>(s.wordCount) + 1);
  for (int level = 1; level <= s.wordCount; ++level) {
    const int word = s.PlacementStack.at(level, stack::wordIndex);
    const GridPlace start{s.PlacementStack.at(level, stack::startCol),
                          s.PlacementStack.at(level, stack::startRow),
                          s.PlacementStack.at(level, stack::direction)};
    cells[word] = cellsAt(start, static_cast<int>(s.WordList[word].size()));
  }
  return cells;
}

// std::includes needs sorted ranges, which std::set gives; equal sets count as inside, so a
// reading on another word's exact cells is left out.
bool insideOtherWord(const CellSet& copy, const std::vector<CellSet>& words, int own) {
  for (size_t other = 1; other < words.size(); ++other)
    if (static_cast<int>(other) != own &&
        std::includes(words[other].begin(), words[other].end(), copy.begin(), copy.end()))
      return true;
  return false;
}

bool onAnyWord(const std::vector<CellSet>& words, const std::array<int, 2>& cell) {
  return std::any_of(words.begin(), words.end(), [&](const CellSet& w) { return w.count(cell) > 0; });
}

}  // namespace

std::vector<WordCopy> WordCopies(const ProgramState& s) {
  const std::vector<CellSet> words = wordCells(s);
  std::vector<WordCopy> copies;
  for (int word = 1; word <= s.wordCount; ++word) {
    const std::string& text = s.WordList[word];
    for (const GridPlace& place : placesOf(s.PuzzleGrid, s.gridCols, s.gridRows, text)) {
      const CellSet cells = cellsAt(place, static_cast<int>(text.size()));
      // Its own cells, read either way (a word that reads the same backwards).
      if (cells == words[word] || insideOtherWord(cells, words, word)) continue;
      copies.push_back({word, place});
    }
  }
  return copies;
}

std::vector<WordCopy> CopyFreeFill(ProgramState& s) {
  const std::vector<CellSet> words = wordCells(s);
  for (int round = 0;; ++round) {
    std::vector<WordCopy> copies = WordCopies(s);
    CellSet fillToDraw;
    for (const WordCopy& copy : copies)
      for (const auto& cell : cellsAt(copy.place, static_cast<int>(s.WordList[copy.word].size())))
        if (!onAnyWord(words, cell)) fillToDraw.insert(cell);
    // When the copies consist of placed letters alone, there is nothing to redraw. At round 50,
    // after 50 redraws, the latest search is returned as it stands.
    if (fillToDraw.empty() || round == kMostFillRedrawRounds) return copies;
    for (const auto& [col, row] : fillToDraw) DrawFillLetter(s, col, row);
  }
}

}  // namespace qx
