#include "export/finished_puzzle.h"

#include <algorithm>
#include <utility>

#include "engine/grid.h"
#include "puzzle/puzzle_values.h"

namespace qx {
namespace {

// A record that holds no finished puzzle: unfinished, or its placement rows
// do not describe its grid.
[[noreturn]] void notFinished() { throw PlatformError{err::IllegalFunctionCall}; }

bool isLetter(const std::string& cell) { return cell.size() == 1 && cell[0] >= 'A' && cell[0] <= 'Z'; }

// Assigns every placement row a word of its own that reads at the row's
// place. Each row tries the word it indexes first, then the others in list
// order; a row whose word is wanted by another takes one of its other
// candidates when it can (an augmenting path), so a sorted word list whose
// words begin one another (CAT, CATS) still finds every word its place.
class RowMatcher {
 public:
  explicit RowMatcher(std::vector<std::vector<int>> candidates)
      : candidates_(std::move(candidates)), rowOfWord_(candidates_.size(), -1) {}

  // The word of each row, or an empty list when some row is left without one.
  std::vector<int> match() {
    for (int row = 0; row < static_cast<int>(candidates_.size()); ++row) {
      visited_.assign(candidates_.size(), false);
      if (!assign(row)) return {};
    }
    std::vector<int> wordOfRow(candidates_.size());
    for (int w = 0; w < static_cast<int>(rowOfWord_.size()); ++w) wordOfRow[rowOfWord_[w]] = w;
    return wordOfRow;
  }

 private:
  bool assign(int row) {
    for (int w : candidates_[row]) {
      if (visited_[w]) continue;
      visited_[w] = true;
      if (rowOfWord_[w] < 0 || assign(rowOfWord_[w])) {
        rowOfWord_[w] = row;
        return true;
      }
    }
    return false;
  }

  std::vector<std::vector<int>> candidates_;  // per row, the words that read at its place
  std::vector<int> rowOfWord_;                // per word, the row it is matched to, or -1
  std::vector<bool> visited_;
};

}  // namespace

FinishedPuzzle finishedPuzzleOf(const PuzzleFileRecord& r) {
  const int n = r.wordCount;
  const int cols = r.gridCols;
  const int rows = r.gridRows;
  if (n < 1 || cols < 1 || rows < 1) notFinished();

  FinishedPuzzle p;
  p.title = r.puzzleTitle;
  p.cols = cols;
  p.rows = rows;
  for (int y = 1; y <= rows; ++y) {
    std::string line;
    for (int x = 1; x <= cols; ++x) {
      if (!isLetter(r.PuzzleGrid.at(x, y))) notFinished();
      line += r.PuzzleGrid.at(x, y);
    }
    p.grid.push_back(line);
  }

  std::vector<std::string> words;
  for (int i = 1; i <= n; ++i) {
    if (r.WordList[i].empty() || r.PlacedFlags[i] == 0) notFinished();
    words.push_back(r.WordList[i]);
  }

  const engine::Grid grid = gridOf(r.PuzzleGrid, cols, rows);
  std::vector<std::vector<int>> candidates(n);
  for (int level = 1; level <= n; ++level) {
    const auto direction = engine::directionNumbered(r.PlacementStack.at(level, stack::direction));
    if (!direction) notFinished();
    const engine::Start start{r.PlacementStack.at(level, stack::startCol), r.PlacementStack.at(level, stack::startRow),
                              *direction};
    const auto readsHere = [&](int w) {
      return engine::readAlong(grid, start, static_cast<int>(words[w].size())) == words[w];
    };
    const int indexed = r.PlacementStack.at(level, stack::wordIndex) - 1;
    std::vector<int>& mine = candidates[level - 1];
    if (indexed >= 0 && indexed < n && readsHere(indexed)) mine.push_back(indexed);
    for (int w = 0; w < n; ++w)
      if (w != indexed && readsHere(w)) mine.push_back(w);
  }
  const std::vector<int> wordOfRow = RowMatcher(candidates).match();
  if (wordOfRow.empty()) notFinished();

  for (int level = 1; level <= n; ++level) {
    PlacedWord placed;
    placed.word = words[wordOfRow[level - 1]];
    placed.direction = r.PlacementStack.at(level, stack::direction);
    placed.col = r.PlacementStack.at(level, stack::startCol);
    placed.row = r.PlacementStack.at(level, stack::startRow);
    const engine::DirectionInfo& step = engine::info(*engine::directionNumbered(placed.direction));
    for (int i = 0; i < static_cast<int>(placed.word.size()); ++i)
      placed.cells.push_back({placed.col + i * step.dc, placed.row + i * step.dr});
    p.placed.push_back(std::move(placed));
  }
  std::stable_sort(p.placed.begin(), p.placed.end(),
                   [](const PlacedWord& a, const PlacedWord& b) { return a.word < b.word; });

  p.words = words;
  std::sort(p.words.begin(), p.words.end());

  // The hint tells where the first word stands; a record where it does not
  // would send the solver astray.
  const std::string& first = r.firstWordText;
  const int firstLength = static_cast<int>(first.size());
  if (first.empty() ||
      engine::readAlong(grid, {cols - firstLength + 1, rows, engine::Direction::right}, firstLength) != first)
    notFinished();
  p.hintWord = first;
  return p;
}

std::vector<std::vector<bool>> fillCells(const FinishedPuzzle& p) {
  std::vector<std::vector<bool>> fill(p.rows, std::vector<bool>(p.cols, true));
  for (const PlacedWord& w : p.placed)
    for (const auto& [col, row] : w.cells) fill[row - 1][col - 1] = false;
  return fill;
}

}  // namespace qx
