#include "engine/fill.h"

#include <algorithm>
#include <array>
#include <set>

namespace qx::engine {

namespace {

// A straight path of cells: a placed word's, or a place where a word reads.
struct Path {
  Start start;
  int length = 0;  // 0: no path (a word not placed, or an empty one)

  // Whether the cell at (col, row) is one of the path's cells.
  bool holds(int col, int row) const {
    const DirectionInfo& d = info(start.direction);
    const int dc = col - start.col, dr = row - start.row;
    const int i = d.dc != 0 ? dc * d.dc : dr * d.dr;  // the steps to the cell, were it on the line
    return i >= 0 && i < length && dc == i * d.dc && dr == i * d.dr;
  }
  int lastCol() const { return start.col + (length - 1) * info(start.direction).dc; }
  int lastRow() const { return start.row + (length - 1) * info(start.direction).dr; }
  // Whether both hold the same cells: the same path, or one the other read
  // backwards; one cell reads alike in every direction.
  bool sameCellsAs(const Path& other) const {
    if (length != other.length || length == 0) return false;
    if (start.col == other.start.col && start.row == other.start.row)
      return length == 1 || start.direction == other.start.direction;
    const DirectionInfo& d = info(start.direction);
    const DirectionInfo& o = info(other.start.direction);
    return o.dc == -d.dc && o.dr == -d.dr && other.start.col == lastCol() && other.start.row == lastRow();
  }
  // Whether every cell of `inner` is one of this path's: both ends are, since
  // two straight paths that share two cells run along one line.
  bool holdsAll(const Path& inner) const {
    return length > 0 && holds(inner.start.col, inner.start.row) && holds(inner.lastCol(), inner.lastRow());
  }
};

// The placed words' paths, by word, made once for all the rounds of a fill,
// and the cells they cover.
struct PlacedWords {
  std::vector<Path> paths;
  std::array<bool, Grid::kStride * Grid::kStride> onWord{};

  PlacedWords(const Grid& grid, const std::vector<Word>& words, const std::vector<Placement>& placements)
      : paths(words.size()) {
    for (const Placement& p : placements)
      paths[static_cast<size_t>(p.word)] = {p.start,
                                            static_cast<int>(words[static_cast<size_t>(p.word)].size())};
    for (const Path& path : paths) {
      const DirectionInfo& d = info(path.start.direction);
      for (int i = 0; i < path.length; ++i) {
        const int col = path.start.col + i * d.dc, row = path.start.row + i * d.dr;
        if (grid.inside(col, row)) onWord[static_cast<size_t>(Grid::index(col, row))] = true;
      }
    }
  }

  // Whether one placed word other than `own` holds every cell of the path.
  bool insideOtherWord(const Path& copy, size_t own = SIZE_MAX) const {
    for (size_t other = 0; other < paths.size(); ++other)
      if (other != own && paths[other].holdsAll(copy)) return true;
    return false;
  }
};

// The copies among the places found of the words (the first words.size()
// of the finder's list), in the order found.
std::vector<WordCopy> copiesAmong(const std::vector<WordFinder::Found>& found, const std::vector<Word>& words,
                                  const PlacedWords& placed) {
  std::vector<WordCopy> copies;
  for (const WordFinder::Found& f : found) {
    const auto word = static_cast<size_t>(f.word);
    if (word >= words.size()) break;
    if (placed.paths[word].length == 0) continue;
    const Path at{f.place, static_cast<int>(words[word].size())};
    // Its own cells, read either way (a word that reads the same backwards).
    if (at.sameCellsAs(placed.paths[word]) || placed.insideOtherWord(at, word)) continue;
    copies.push_back({f.word, f.place});
  }
  return copies;
}

}  // namespace

FillAlphabet::FillAlphabet(const std::vector<Weighted>& letters) {
  double sum = 0;
  for (const Weighted& w : letters) sum += w.weight;
  double upTo = 0;
  for (const Weighted& w : letters) {
    letters_.push_back(w.letter);
    upTo += w.weight / sum;
    upTo_.push_back(upTo);
  }
}

Letter FillAlphabet::draw(Random& random) const {
  if (letters_.empty()) return fillLetter(random);
  const double x = random.next();
  const auto at = std::upper_bound(upTo_.begin(), upTo_.end(), x) - upTo_.begin();
  // A draw at the very top of the last share, where rounding left the sum below 1.
  return letters_[std::min(static_cast<size_t>(at), letters_.size() - 1)];
}

std::vector<Letter> FillAlphabet::letters() const {
  if (!letters_.empty()) return letters_;
  std::vector<Letter> az;
  for (Letter c = 'A'; c <= 'Z'; ++c) az.push_back(c);
  return az;
}

Letter fillLetter(Random& random) { return static_cast<Letter>('A' + static_cast<int>(random.next() * 26)); }

void randomFill(Grid& grid, Random& random, const std::function<void(int col, int row)>& filled,
                const FillAlphabet& alphabet) {
  for (int col = 1; col <= grid.cols(); ++col)
    for (int row = 1; row <= grid.rows(); ++row) {
      if (grid.at(col, row) != kEmptyCell) continue;
      grid.set(col, row, alphabet.draw(random));
      if (filled) filled(col, row);
    }
}

void messageFill(Grid& grid, const Word& letters) {
  size_t next = 0;
  for (int row = 1; row <= grid.rows(); ++row)
    for (int col = 1; col <= grid.cols() && next < letters.size(); ++col)
      if (grid.at(col, row) == kEmptyCell) grid.set(col, row, letters[next++]);
}

std::vector<WordCopy> wordCopies(const Grid& grid, const std::vector<Word>& words,
                                 const std::vector<Placement>& placements) {
  return copiesAmong(WordFinder(words).placesIn(grid), words, PlacedWords(grid, words, placements));
}

std::vector<WordCopy> copyFreeFill(Grid& grid, const std::vector<Word>& words,
                                   const std::vector<Placement>& placements, Random& random,
                                   AvoidedWords* avoided, bool fillFixed, const FillAlphabet& alphabet) {
  const PlacedWords placed(grid, words, placements);
  // The hidden words, then those to avoid: one pass finds them all.
  std::vector<const Word*> sought;
  for (const Word& w : words) sought.push_back(&w);
  if (avoided)
    for (const Word& w : avoided->words) sought.push_back(&w);
  const WordFinder finder(sought);
  for (int round = 0;; ++round) {
    const std::vector<WordFinder::Found> found = finder.placesIn(grid);
    std::vector<WordCopy> copies = copiesAmong(found, words, placed);
    // Drawn again column by column, each from the top down.
    std::set<std::array<int, 2>> fillToDraw;
    const auto drawAgain = [&](const Start& place, size_t length) {
      const DirectionInfo& d = info(place.direction);
      bool throughFill = false;
      for (int i = 0; i < static_cast<int>(length); ++i) {
        const int col = place.col + i * d.dc, row = place.row + i * d.dr;
        if (!placed.onWord[static_cast<size_t>(Grid::index(col, row))]) {
          fillToDraw.insert({col, row});
          throughFill = true;
        }
      }
      return throughFill;
    };
    for (const WordCopy& copy : copies) drawAgain(copy.place, words[static_cast<size_t>(copy.word)].size());
    if (avoided) {
      avoided->left = avoided->acrossWords = 0;
      for (const WordFinder::Found& f : found) {
        if (static_cast<size_t>(f.word) < words.size()) continue;
        const int length = static_cast<int>(sought[static_cast<size_t>(f.word)]->size());
        if (drawAgain(f.place, static_cast<size_t>(length)))
          ++avoided->left;
        else if (!placed.insideOtherWord(Path{f.place, length}))
          ++avoided->acrossWords;
      }
    }
    if (fillToDraw.empty() || fillFixed || round == kMostFillRedrawRounds) return copies;
    for (const auto& [col, row] : fillToDraw) grid.set(col, row, alphabet.draw(random));
  }
}

}  // namespace qx::engine
