#include "engine/fill.h"

#include <algorithm>
#include <array>
#include <set>

namespace qx::engine {

namespace {

using CellSet = std::set<std::array<int, 2>>;

CellSet cellsAt(const Start& start, int length) {
  const DirectionInfo& d = info(start.direction);
  CellSet cells;
  for (int i = 0; i < length; ++i) cells.insert({start.col + i * d.dc, start.row + i * d.dr});
  return cells;
}

// The cells of each placed word, by word.
std::vector<CellSet> wordCells(const std::vector<std::string>& words,
                               const std::vector<Placement>& placements) {
  std::vector<CellSet> cells(words.size());
  for (const Placement& p : placements)
    cells[static_cast<size_t>(p.word)] =
        cellsAt(p.start, static_cast<int>(words[static_cast<size_t>(p.word)].size()));
  return cells;
}

bool insideOtherWord(const CellSet& copy, const std::vector<CellSet>& words, size_t own) {
  for (size_t other = 0; other < words.size(); ++other)
    if (other != own && std::includes(words[other].begin(), words[other].end(), copy.begin(), copy.end()))
      return true;
  return false;
}

bool onAnyWord(const std::vector<CellSet>& words, const std::array<int, 2>& cell) {
  return std::any_of(words.begin(), words.end(), [&](const CellSet& w) { return w.count(cell) > 0; });
}

}  // namespace

uint8_t fillLetter(Random& random) {
  return static_cast<uint8_t>('A' + static_cast<int>(random.next() * 26));
}

void randomFill(Grid& grid, Random& random, const std::function<void(int col, int row)>& filled) {
  for (int col = 1; col <= grid.cols(); ++col)
    for (int row = 1; row <= grid.rows(); ++row) {
      if (grid.at(col, row) != kEmptyCell) continue;
      grid.set(col, row, fillLetter(random));
      if (filled) filled(col, row);
    }
}

std::vector<WordCopy> wordCopies(const Grid& grid, const std::vector<std::string>& words,
                                 const std::vector<Placement>& placements) {
  const std::vector<CellSet> cells = wordCells(words, placements);
  std::vector<WordCopy> copies;
  for (size_t word = 0; word < words.size(); ++word) {
    if (cells[word].empty()) continue;  // not placed
    for (const Start& place : placesOf(grid, words[word])) {
      const CellSet at = cellsAt(place, static_cast<int>(words[word].size()));
      // Its own cells, read either way (a word that reads the same backwards).
      if (at == cells[word] || insideOtherWord(at, cells, word)) continue;
      copies.push_back({static_cast<int>(word), place});
    }
  }
  return copies;
}

std::vector<WordCopy> copyFreeFill(Grid& grid, const std::vector<std::string>& words,
                                   const std::vector<Placement>& placements, Random& random,
                                   AvoidedWords* avoided) {
  const std::vector<CellSet> cells = wordCells(words, placements);
  for (int round = 0;; ++round) {
    std::vector<WordCopy> copies = wordCopies(grid, words, placements);
    CellSet fillToDraw;
    const auto drawAgain = [&](const Start& place, size_t length) {
      bool throughFill = false;
      for (const auto& cell : cellsAt(place, static_cast<int>(length)))
        if (!onAnyWord(cells, cell)) {
          fillToDraw.insert(cell);
          throughFill = true;
        }
      return throughFill;
    };
    for (const WordCopy& copy : copies) drawAgain(copy.place, words[static_cast<size_t>(copy.word)].size());
    if (avoided) {
      avoided->left = 0;
      for (const std::string& word : avoided->words)
        for (const Start& place : placesOf(grid, word)) avoided->left += drawAgain(place, word.size());
    }
    if (fillToDraw.empty() || round == kMostFillRedrawRounds) return copies;
    for (const auto& [col, row] : fillToDraw) grid.set(col, row, fillLetter(random));
  }
}

}  // namespace qx::engine
