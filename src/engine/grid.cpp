/*
 * Holds the letter grid's basic operations, reading and writing along a direction, and the search
 * for many words in one pass. Cells are numbered from 1. The finder first sorts its words into
 * runs by their first two letters; the scan then looks up the run for each pair of neighbouring
 * cells and compares only the words in it.
 */
#include "engine/grid.h"

#include <algorithm>
#include <utility>

namespace qx::engine {

// A side below 0 becomes 0, which gives a grid without cells; one above kMostGridSide is cut to
// it.
Grid::Grid(int cols, int rows)
    : cols_(std::clamp(cols, 0, kMostGridSide)), rows_(std::clamp(rows, 0, kMostGridSide)) {
  clear();
}

// Touches only the cells inside the grid, not the border around it that placesIn reads.
void Grid::clear() {
  for (int row = 1; row <= rows_; ++row)
    for (int col = 1; col <= cols_; ++col) set(col, row, kEmptyCell);
}

Word Grid::rowText(int row) const {
  Word text;
  for (int col = 1; col <= cols_; ++col) text += at(col, row);
  return text;
}

bool Grid::operator==(const Grid& other) const {
  if (cols_ != other.cols_ || rows_ != other.rows_) return false;
  for (int row = 1; row <= rows_; ++row)
    for (int col = 1; col <= cols_; ++col)
      if (at(col, row) != other.at(col, row)) return false;
  return true;
}

Word readAlong(const Grid& grid, const Start& start, int length) {
  const DirectionInfo& d = info(start.direction);
  // Testing both ends is enough, since a straight line between two inside cells stays inside. From
  // column 3 leftwards, length 4 would end at column 0, so the result is empty.
  if (length < 1 || !grid.inside(start.col, start.row) ||
      !grid.inside(start.col + (length - 1) * d.dc, start.row + (length - 1) * d.dr))
    return {};
  Word text;
  for (int i = 0; i < length; ++i) text += grid.at(start.col + i * d.dc, start.row + i * d.dr);
  return text;
}

// Does not test the ends as readAlong does: the caller picks a start from which the word fits.
void writeAlong(Grid& grid, const Start& start, const Word& word) {
  const DirectionInfo& d = info(start.direction);
  for (int i = 0; i < static_cast<int>(word.size()); ++i)
    grid.set(start.col + i * d.dc, start.row + i * d.dr, word[static_cast<size_t>(i)]);
}

// Places come row by row, then by column, then by direction number. A one-letter word gives eight
// places for each matching cell, an empty word none.
std::vector<Start> placesOf(const Grid& grid, const Word& word) {
  std::vector<Start> places;
  for (const WordFinder::Found& found : WordFinder(std::vector<const Word*>{&word}).placesIn(grid))
    places.push_back(found.place);
  return places;
}

namespace {

Letter letterAt(const Word& word, int i) { return word[static_cast<size_t>(i)]; }

}  // namespace

namespace {

std::vector<const Word*> wordsAt(const std::vector<Word>& words) {
  std::vector<const Word*> at;
  for (const Word& w : words) at.push_back(&w);
  return at;
}

}  // namespace

WordFinder::WordFinder(const std::vector<Word>& words) : WordFinder(wordsAt(words)) {}

// Keeps pointers, not copies, so the words must outlive the finder and stay where they are.
WordFinder::WordFinder(std::vector<const Word*> words) : words_(std::move(words)) {
  for (const Word* w : words_)
    for (int i = 0; i < std::min(static_cast<int>(w->size()), 2); ++i) code_.add(letterAt(*w, i));
  const int codes = code_.count();
  // A counting sort of the words by run, which keeps each run in the order
  // of the list.
  const auto runOf = [&](const Word& w) {
    if (w.empty()) return -1;
    const int first = code_[letterAt(w, 0)];
    // With 4 codes, a word starting with codes 2 and 3 goes to run 2 * 4 + 3 = 11, and a
    // one-letter word of code 2 to run 16 + 2 = 18, behind all the pairs.
    return w.size() == 1 ? codes * codes + first : first * codes + code_[letterAt(w, 1)];
  };
  runs_.assign(static_cast<size_t>(codes * codes + codes), {});
  // For now `end` only counts the run's words.
  for (const Word* w : words_)
    if (runOf(*w) >= 0) ++runs_[static_cast<size_t>(runOf(*w))].end;
  int begin = 0;
  for (Range& run : runs_) {
    const int size = run.end;
    // Counts become offsets: sizes 2, 0, 3 give begins 0, 2, 2. Each `end` starts at its `begin`
    // and moves up as words are filled in below, so the last run ends at 5.
    run = {begin, begin};
    begin += size;
  }
  wordsBy_.assign(static_cast<size_t>(begin), 0);
  for (size_t n = 0; n < words_.size(); ++n)
    if (runOf(*words_[n]) >= 0)
      wordsBy_[static_cast<size_t>(runs_[static_cast<size_t>(runOf(*words_[n]))].end++)] =
          static_cast<int>(n);
}

std::vector<WordFinder::Found> WordFinder::placesIn(const Grid& grid) const {
  std::array<int, kDirectionCount> steps{};
  for (size_t d = 0; d < kDirections.size(); ++d) steps[d] = Grid::offset(kDirections[d].direction);
  const int codes = code_.count();
  std::vector<Found> found;
  for (int row = 1; row <= grid.rows(); ++row)
    for (int col = 1; col <= grid.cols(); ++col) {
      const int at = Grid::index(col, row);
      const int first = code_[grid[at]];
      // Code 0 marks a letter that is not among the first two of any word, so nothing can start
      // here.
      if (first == 0) continue;
      const Range alone = runs_[static_cast<size_t>(codes * codes + first)];
      for (int k = alone.begin; k < alone.end; ++k)
        for (const DirectionInfo& d : kDirections)
          found.push_back({wordsBy_[static_cast<size_t>(k)], {col, row, d.direction}});
      for (size_t d = 0; d < kDirections.size(); ++d) {
        // The neighbour is on the board, in the grid or on its border, so it
        // may be read before the word's last cell is known to be inside.
        const int step = steps[d];
        const int second = code_[grid[at + step]];
        if (second == 0) continue;
        const Range run = runs_[static_cast<size_t>(first * codes + second)];
        for (int k = run.begin; k < run.end; ++k) {
          const int n = wordsBy_[static_cast<size_t>(k)];
          const Word& w = *words_[static_cast<size_t>(n)];
          const int last = static_cast<int>(w.size()) - 1;
          if (!grid.inside(col + last * kDirections[d].dc, row + last * kDirections[d].dr)) continue;
          // The run already matched the first two letters; a two-letter word is found without a
          // comparison.
          int i = 2;
          while (i <= last && grid[at + i * step] == letterAt(w, i)) ++i;
          if (i > last) found.push_back({n, {col, row, kDirections[d].direction}});
        }
      }
    }
  // By word, each word's places kept in the order of the pass.
  std::stable_sort(found.begin(), found.end(),
                   [](const Found& a, const Found& b) { return a.word < b.word; });
  // copiesAmong relies on this order when it stops at the first word number past the hidden words.
  return found;
}

}  // namespace qx::engine
