#include "engine/placer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>

namespace qx::engine {

namespace {

// The grid is judged in regions of about this many cells a side: a word in
// a region that holds few letters spreads the puzzle.
constexpr int kRegionSide = 4;
// Places drawn for one word in a roomy grid; the best of those that fit is
// taken. A word that fits at none of them is given a scan of every place.
constexpr int kDrawsPerWord = 160;
constexpr int kFitsWanted = 24;
// Above this share of the cells taken by letters the grid is tight: every
// place is scanned and crossings count most.
constexpr double kTightShare = 0.55;

int drawBelow(Random& random, int n) {
  const int drawn = static_cast<int>(random.next() * n);
  return std::min(drawn, n - 1);
}

// The crossings a word's place must make for the free cells to come out
// as asked: from `least` to `most`, `ideal` the best.
struct WantedCrossings {
  int least = 0, most = 0;
  double ideal = 0;
  bool allows(int crossed) const { return crossed >= least && crossed <= most; }
};

class Arrangement {
 public:
  // `empty`: the grid with no word in it, kNoCell outside its shape.
  Arrangement(const std::vector<Word>& words, const Grid& empty, const PlacerSettings& settings, double share)
      : words_(words),
        grid_(empty),
        regionCols_((empty.cols() + kRegionSide - 1) / kRegionSide),
        regionRows_((empty.rows() + kRegionSide - 1) / kRegionSide),
        regionLetters_(static_cast<size_t>(regionCols_ * regionRows_), 0),
        regionCells_(regionLetters_.size(), 0),
        tight_(share > kTightShare) {
    for (int row = 1; row <= grid_.rows(); ++row)
      for (int col = 1; col <= grid_.cols(); ++col)
        if (grid_.at(col, row) != kNoCell) ++regionCells_[static_cast<size_t>(regionOf(col, row))];
    for (const Word& w : words_)
      for (const Letter letter : w) letterNumber_.add(letter);
    avoidedAt_.resize(static_cast<size_t>(letterNumber_.count()));
    cellsOf_.resize(static_cast<size_t>(letterNumber_.count()));
    if (settings.avoid)
      for (const Word& a : *settings.avoid) {
        // A letter of no word (number 0) is never looked up.
        for (size_t k = 0; k < a.size(); ++k) avoidedAt_[numberOf(a[k])].push_back({&a, static_cast<int>(k)});
        shortestAvoided_ = std::min(shortestAvoided_, static_cast<int>(a.size()));
        longestAvoided_ = std::max(longestAvoided_, static_cast<int>(a.size()));
      }
    for (const DirectionInfo& d : kDirections) {
      if (settings.directions.contains(d.direction))
        allowed_.push_back(d.direction);
      else  // never the least used
        uses_[static_cast<size_t>(d.direction)] = std::numeric_limits<int>::max() / 2;
    }
  }

  const Grid& grid() const { return grid_; }
  const std::vector<Placement>& placements() const { return placements_; }
  uint64_t candidates() const { return candidates_; }
  // The cells that hold a letter.
  int covered() const { return covered_; }

  // Places word w at its best place found, or gives false where it fits
  // nowhere. Where its crossings are wanted, every place is weighed and
  // only those with the crossings wanted are taken.
  bool place(int w, Random& random, const std::optional<WantedCrossings>& wanted = std::nullopt) {
    wanted_ = wanted;
    const std::optional<Start> start = wanted_  ? bestOfAll(w, random)
                                       : tight_ ? bestCrossing(w, random)
                                                : bestOfDraws(w, random);
    if (!start) return false;
    put(w, *start);
    return true;
  }

  // Word w along the bottom row, ending at the right edge.
  bool placeAlongBottom(int w) {
    const int length = static_cast<int>(words_[static_cast<size_t>(w)].size());
    const Start start{grid_.cols() - length + 1, grid_.rows(), Direction::right};
    if (length > grid_.cols()) return false;
    put(w, start);
    return true;
  }

 private:
  // The crossings of word w at start, or none where a letter differs or
  // the path leaves the grid.
  std::optional<int> crossings(int w, const Start& s) {
    ++candidates_;
    const Word& word = words_[static_cast<size_t>(w)];
    const DirectionInfo& d = info(s.direction);
    const int length = static_cast<int>(word.size());
    if (!grid_.inside(s.col + (length - 1) * d.dc, s.row + (length - 1) * d.dr)) return std::nullopt;
    return crossingsInside(word, Grid::index(s.col, s.row), Grid::offset(s.direction));
  }

  // The same for a path known to lie inside, from the board's cell `at`
  // by `step`: the cells compared in place.
  std::optional<int> crossingsInside(const Word& word, int at, int step) const {
    int crossed = 0;
    for (const Letter letter : word) {
      const Letter cell = grid_[at];
      at += step;
      if (cell == kEmptyCell) continue;
      if (cell != letter) return std::nullopt;
      ++crossed;
    }
    if (crossed == static_cast<int>(word.size()))
      return std::nullopt;  // wholly inside others: it would read twice
    return crossed;
  }

  int regionOf(int col, int row) const {
    return ((row - 1) / kRegionSide) * regionCols_ + (col - 1) / kRegionSide;
  }

  // How much a word at s is worth: in a roomy grid, the emptier its
  // regions, the rarer its direction so far and a crossing or two the
  // better; in a tight grid, crossings and a snug fit against the edges
  // and the words already there come first. Where the crossings are
  // wanted, the nearer the ideal the better in place of the most. A draw
  // breaks ties.
  double worth(int w, const Start& s, int crossed, Random& random) const {
    const Word& word = words_[static_cast<size_t>(w)];
    const DirectionInfo& d = info(s.direction);
    const int length = static_cast<int>(word.size());
    const int least = *std::min_element(uses_.begin(), uses_.end());
    const double rarity = -(uses_[static_cast<size_t>(s.direction)] - least);
    if (tight_) {
      int snug = 0;  // neighbours across the path that are edges or letters
      for (int i = 0; i < length; ++i) {
        const int c = s.col + i * d.dc, r = s.row + i * d.dr;
        for (const int side : {-1, 1}) {
          const int nc = c + side * d.dr, nr = r - side * d.dc;  // across the path
          if (!grid_.inside(nc, nr) || grid_.at(nc, nr) != kEmptyCell) ++snug;
        }
      }
      return crossingWorth(crossed) + 0.5 * snug / length + (wanted_ ? 2.0 : 0.3) * rarity +
             random.next();  // at most mostTightWorth
    }
    double crowding = 0;
    for (int i = 0; i < length; ++i) {
      const auto region = static_cast<size_t>(regionOf(s.col + i * d.dc, s.row + i * d.dr));
      crowding += static_cast<double>(regionLetters_[region]) / regionCells_[region];
    }
    const double crossing = wanted_        ? -1.5 * std::abs(crossed - wanted_->ideal)
                            : crossed == 0 ? 0
                            : crossed <= 2 ? 0.6
                                           : 0.6 - 0.8 * (crossed - 2);
    return -4.0 * crowding / length + 1.0 * rarity + crossing + 0.8 * random.next();
  }

  // The best places found so far, the best first: a few, so that the one
  // taken spells no avoided word, checked only for those few.
  class Shortlist {
   public:
    static constexpr size_t kLength = 6;
    // What a place must be worth to join the list.
    double least() const {
      return places_.size() < kLength ? -std::numeric_limits<double>::infinity() : places_.back().first;
    }
    void add(double worth, const Start& s) {
      if (worth <= least()) return;
      if (places_.size() == kLength) places_.pop_back();
      places_.insert(std::upper_bound(places_.begin(), places_.end(), worth,
                                      [](double v, const auto& place) { return v > place.first; }),
                     {worth, s});
    }
    bool empty() const { return places_.empty(); }
    const std::vector<std::pair<double, Start>>& places() const { return places_; }

   private:
    std::vector<std::pair<double, Start>> places_;
  };

  // The best place of a shortlist that spells no avoided word; where each
  // does, the best, which the make then judges.
  std::optional<Start> chosen(int w, const Shortlist& list) const {
    if (list.empty()) return std::nullopt;
    for (const auto& [value, s] : list.places())
      if (!spellsAvoided(w, s)) return s;
    return list.places().front().second;
  }

  // The best of places drawn at random; every place where none of them fits.
  std::optional<Start> bestOfDraws(int w, Random& random) {
    Shortlist best;
    int fits = 0;
    for (int draw = 0; draw < kDrawsPerWord && fits < kFitsWanted; ++draw) {
      const Start s{1 + drawBelow(random, grid_.cols()), 1 + drawBelow(random, grid_.rows()),
                    allowed_[static_cast<size_t>(drawBelow(random, static_cast<int>(allowed_.size())))]};
      const std::optional<int> crossed = crossings(w, s);
      if (!crossed) continue;
      ++fits;
      best.add(worth(w, s, *crossed, random), s);
    }
    return best.empty() ? bestOfAll(w, random) : chosen(w, best);
  }

  // The best of every place, scanned from a start cell and a direction
  // drawn at random.
  std::optional<Start> bestOfAll(int w, Random& random) {
    Shortlist best;
    const Word& word = words_[static_cast<size_t>(w)];
    const int reach = static_cast<int>(word.size()) - 1;
    const int firstWay = drawBelow(random, static_cast<int>(allowed_.size()));
    for (size_t k = 0; k < allowed_.size(); ++k) {
      const Direction d = allowed_[(static_cast<size_t>(firstWay) + k) % allowed_.size()];
      const DirectionInfo& step = info(d);
      // The start cells whose path ends inside the grid.
      const int leftmost = 1 + std::max(0, -step.dc * reach),
                rightmost = grid_.cols() - std::max(0, step.dc * reach);
      const int top = 1 + std::max(0, -step.dr * reach), bottom = grid_.rows() - std::max(0, step.dr * reach);
      if (leftmost > rightmost || top > bottom) continue;
      const int offset = Grid::offset(d);
      const int rows = bottom - top + 1, firstRow = drawBelow(random, rows);
      for (int n = 0; n < rows; ++n) {
        const int row = top + (firstRow + n) % rows;
        for (int col = leftmost; col <= rightmost; ++col) {
          ++candidates_;
          const std::optional<int> crossed = crossingsInside(word, Grid::index(col, row), offset);
          if (!crossed || (wanted_ && !wanted_->allows(*crossed)) ||
              (tight_ && mostTightWorth(*crossed) <= best.least()))
            continue;
          const Start s{col, row, d};
          best.add(worth(w, s, *crossed, random), s);
        }
      }
    }
    return chosen(w, best);
  }

  // In a tight grid, the best of the places where word w crosses a letter
  // already there, found from the cells that hold its letters; every place
  // where it crosses none.
  std::optional<Start> bestCrossing(int w, Random& random) {
    Shortlist best;
    const Word& word = words_[static_cast<size_t>(w)];
    const int reach = static_cast<int>(word.size()) - 1;
    for (int i = 0; i <= reach; ++i)
      for (const auto& [c, r] : cellsOf_[numberOf(word[static_cast<size_t>(i)])])
        for (const Direction d : allowed_) {
          const DirectionInfo& step = info(d);
          const Start s{c - i * step.dc, r - i * step.dr, d};
          if (!grid_.inside(s.col, s.row) || !grid_.inside(s.col + reach * step.dc, s.row + reach * step.dr))
            continue;
          ++candidates_;
          const std::optional<int> crossed =
              crossingsInside(word, Grid::index(s.col, s.row), Grid::offset(d));
          if (!crossed || mostTightWorth(*crossed) <= best.least()) continue;
          best.add(worth(w, s, *crossed, random), s);
        }
    return best.empty() ? bestOfAll(w, random) : chosen(w, best);
  }

  // What the crossings of a place in a tight grid are worth.
  double crossingWorth(int crossed) const {
    return wanted_ ? -4.0 * std::abs(crossed - wanted_->ideal) : 4.0 * crossed;
  }

  // The most a place of `crossed` crossings can be worth in a tight grid,
  // so that places that cannot win are not weighed.
  double mostTightWorth(int crossed) const { return crossingWorth(crossed) + 0.5 * 2 + 1.0; }

  void put(int w, const Start& s) {
    const Word& word = words_[static_cast<size_t>(w)];
    const DirectionInfo& d = info(s.direction);
    for (int i = 0; i < static_cast<int>(word.size()); ++i) {
      const int c = s.col + i * d.dc, r = s.row + i * d.dr;
      if (grid_.at(c, r) != kEmptyCell) continue;
      ++covered_;
      ++regionLetters_[static_cast<size_t>(regionOf(c, r))];
      cellsOf_[numberOf(word[static_cast<size_t>(i)])].push_back({c, r});
    }
    writeAlong(grid_, s, word);
    ++uses_[static_cast<size_t>(s.direction)];
    placements_.push_back({w, s});
  }

  // Whether word w at s would make the placed letters spell an avoided
  // word through one of its new cells, other than inside w itself.
  bool spellsAvoided(int w, const Start& s) const {
    const Word& word = words_[static_cast<size_t>(w)];
    const DirectionInfo& d = info(s.direction);
    const int length = static_cast<int>(word.size());
    // The letter at a cell once w is there.
    const auto letterAt = [&](int c, int r) -> Letter {
      const int along = d.dc != 0 ? (c - s.col) * d.dc : (r - s.row) * d.dr;
      if (along >= 0 && along < length && c == s.col + along * d.dc && r == s.row + along * d.dr)
        return word[static_cast<size_t>(along)];
      return grid_.at(c, r);
    };
    const auto onPath = [&](int c, int r) {
      const int along = d.dc != 0 ? (c - s.col) * d.dc : (r - s.row) * d.dr;
      return along >= 0 && along < length && c == s.col + along * d.dc && r == s.row + along * d.dr;
    };
    // The letters in a row from a cell along e, the cell not counted.
    const auto lettersFrom = [&](int c, int r, const DirectionInfo& e) {
      int n = 0;
      // No avoided word reaches further than its longest.
      for (c += e.dc, r += e.dr; n + 1 < longestAvoided_ && grid_.inside(c, r) &&
                                 letterAt(c, r) != kEmptyCell && letterAt(c, r) != kNoCell;
           c += e.dc, r += e.dr)
        ++n;
      return n;
    };
    for (int i = 0; i < length; ++i) {
      const int c = s.col + i * d.dc, r = s.row + i * d.dr;
      if (grid_.at(c, r) != kEmptyCell) continue;  // a letter there already: nothing new reads through it
      const auto& holding = avoidedAt_[numberOf(word[static_cast<size_t>(i)])];
      if (holding.empty()) continue;
      for (const DirectionInfo& e : kDirections) {
        // Only a word that fits the run of letters through the cell can read there.
        const int back =
            lettersFrom(c, r, DirectionInfo{e.direction, 0, -e.dc, -e.dr, {}, false, false, false});
        const int ahead = lettersFrom(c, r, e);
        if (back + ahead + 1 < shortestAvoided_) continue;
        for (const auto& [avoided, k] : holding) {
          const int last = static_cast<int>(avoided->size()) - 1;
          if (k > back || last - k > ahead) continue;
          const int c0 = c - k * e.dc, r0 = r - k * e.dr;
          bool reads = true;
          for (int j = 0; j <= last && reads; ++j)
            reads = letterAt(c0 + j * e.dc, r0 + j * e.dr) == (*avoided)[static_cast<size_t>(j)];
          if (reads && !(onPath(c0, r0) && onPath(c0 + last * e.dc, r0 + last * e.dr))) return true;
        }
      }
    }
    return false;
  }

  size_t numberOf(Letter letter) const { return static_cast<size_t>(letterNumber_[letter]); }

  const std::vector<Word>& words_;
  // The words' letters, by which the tables below are indexed.
  LetterIndex letterNumber_;
  // For each letter, the avoided words holding it and where.
  std::vector<std::vector<std::pair<const Word*, int>>> avoidedAt_;
  // For each letter, the cells that hold it.
  std::vector<std::vector<std::pair<int, int>>> cellsOf_;
  int shortestAvoided_ = std::numeric_limits<int>::max(), longestAvoided_ = 0;
  Grid grid_;
  std::vector<Direction> allowed_;
  int regionCols_, regionRows_;
  std::vector<int> regionLetters_;  // letters in each region
  std::vector<int> regionCells_;    // the shape's cells in each region
  // Words placed along each direction; the directions not allowed count as
  // used without end, so the least used is always an allowed one.
  std::array<int, kDirectionCount> uses_{};
  std::vector<Placement> placements_;
  uint64_t candidates_ = 0;
  int covered_ = 0;
  std::optional<WantedCrossings> wanted_;  // of the word being placed
  bool tight_;
};

// The order words are placed in: the longest first, where they have the
// most room, equal lengths in an order drawn at random.
std::vector<int> placingOrder(const std::vector<Word>& words, Random& random) {
  std::vector<int> order(words.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i);
  for (size_t i = order.size(); i > 1; --i)
    std::swap(order[i - 1], order[static_cast<size_t>(drawBelow(random, static_cast<int>(i)))]);
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
    return words[static_cast<size_t>(a)].size() > words[static_cast<size_t>(b)].size();
  });
  return order;
}

// The crossings word `w` must make so that the words still to place can
// cover exactly `cover` cells: those after it in the order hold `rest`
// letters and can cross at most `restCrossings` times.
WantedCrossings wantedCrossings(int length, int covered, int rest, int restCrossings, int cover) {
  const int needed = covered + length + rest - cover;  // by this word and the rest
  return {std::max(0, needed - restCrossings), std::min(length - 1, needed),
          static_cast<double>(needed) * length / (length + rest)};
}

}  // namespace

PlacerResult placeSpread(const std::vector<Word>& words, GridSize size, const PlacerSettings& settings,
                         Random& random, SearchObserver& observer, StopRequest stop) {
  PlacerResult result;
  const Grid empty = settings.shape ? shapedGrid(*settings.shape) : Grid(size.cols, size.rows);
  const Mask cells = settings.shape ? *settings.shape : Mask(size.cols, size.rows);
  result.grid = empty;
  int letters = 0, longest = 0;
  for (const Word& w : words) {
    letters += static_cast<int>(w.size());
    longest = std::max(longest, static_cast<int>(w.size()));
  }
  // A word that no allowed direction can hold ends the placer at once, as
  // free cells that no arrangement leaves do.
  const int cellCount = cells.cellCount();
  const bool exact = settings.freeCells.has_value();
  const int cover = exact ? cellCount - *settings.freeCells : 0;  // the cells the words cover
  if (longestRun(cells, settings.directions) < longest || (exact && (cover > letters || cover < longest))) {
    result.end = SearchEnd::notPossible;
    return result;
  }
  const double share = static_cast<double>(exact ? cover : letters) / cellCount;
  for (;;) {
    Arrangement a(words, empty, settings, share);
    std::vector<int> order = placingOrder(words, random);
    bool placed = true;
    if (settings.firstAlongBottom) {
      // Any word that fits the row, the one drawn leading.
      std::vector<int> fitting;
      for (int w : order)
        if (static_cast<int>(words[static_cast<size_t>(w)].size()) <= size.cols) fitting.push_back(w);
      placed = !fitting.empty() &&
               a.placeAlongBottom(
                   fitting[static_cast<size_t>(drawBelow(random, static_cast<int>(fitting.size())))]);
      if (placed) order.erase(std::find(order.begin(), order.end(), a.placements().front().word));
    }
    // The letters of the words after each in the order, and the most they can cross.
    int rest =
        letters - (a.placements().empty()
                       ? 0
                       : static_cast<int>(words[static_cast<size_t>(a.placements().front().word)].size()));
    int restCrossings = rest - static_cast<int>(order.size());
    for (size_t i = 0; placed && i < order.size(); ++i) {
      const int length = static_cast<int>(words[static_cast<size_t>(order[i])].size());
      rest -= length;
      restCrossings -= length - 1;
      std::optional<WantedCrossings> wanted;
      if (exact) wanted = wantedCrossings(length, a.covered(), rest, restCrossings, cover);
      placed = (!wanted || wanted->least <= wanted->most) && a.place(order[i], random, wanted);
      if (observer.checkpoint(a.grid(),
                              {result.counts.candidates + a.candidates(), result.counts.backtracks}) ||
          stop.requested()) {
        result.end = SearchEnd::stopped;
        result.counts.candidates += a.candidates();
        result.grid = a.grid();
        return result;
      }
    }
    result.counts.candidates += a.candidates();
    if (placed) {
      result.end = SearchEnd::made;
      result.grid = a.grid();
      result.placements = a.placements();
      // The hint names a word drawn at random, unless the first is fixed.
      if (!settings.firstAlongBottom)
        std::swap(result.placements.front(),
                  result.placements[static_cast<size_t>(drawBelow(random, static_cast<int>(words.size())))]);
      return result;
    }
    ++result.counts.backtracks;
    if (result.counts.candidates >= settings.candidateBudget) {
      result.end = SearchEnd::budgetSpent;
      result.grid = a.grid();
      return result;
    }
  }
}

}  // namespace qx::engine
