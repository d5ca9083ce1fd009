#include "files/puzzle_record.h"

#include <algorithm>
#include <array>
#include <limits>
#include <map>
#include <set>
#include <utility>

#include "engine/grid.h"
#include "platform/cp437.h"
#include "state/grid_cells.h"

namespace qx {
namespace {

// A record that holds no finished puzzle: unfinished, or its placement rows
// do not describe its grid.
[[noreturn]] void notFinished() { throw PlatformError{err::IllegalFunctionCall}; }

bool isLetter(const std::string& cell) { return cell.size() == 1 && cell[0] >= 'A' && cell[0] <= 'Z'; }

// Matches rows to words in counts. Rows at one place (start cell and
// direction) read the same letters, and equal words are one word, so
// groups are matched rather than single rows and words: a flow from each
// place, as many units as it has rows, to the texts it reads, each taking
// as many units as it has words. A place reads at most one text of each
// length, so the work grows with the places and the lengths, never with
// the rows times the words.
class CountMatcher {
 public:
  CountMatcher(const std::vector<int>& rowsAt, const std::vector<int>& wordsOf)
      : rowsAt_(rowsAt),
        places_(static_cast<int>(rowsAt.size())),
        sink_(places_ + static_cast<int>(wordsOf.size()) + 1),
        out_(sink_ + 1),
        textsAt_(rowsAt.size()) {
    for (int p = 0; p < places_; ++p) add(kSource, placeNode(p), rowsAt[p]);
    for (int t = 0; t < static_cast<int>(wordsOf.size()); ++t) add(textNode(t), sink_, wordsOf[t]);
  }

  // The rows at `place` may take the words of `text`.
  void allow(int place, int text) {
    textsAt_[place].push_back({text, static_cast<int>(edges_.size())});
    add(placeNode(place), textNode(text), rowsAt_[place]);
  }

  // One row at `place` takes a word of `text` while both have one free, so
  // that a row keeps the word it indexes wherever the counts allow.
  void prefer(int place, int text) {
    const int e = edgeTo(place, text);
    const int fromSource = 2 * place, toSink = 2 * (places_ + text);
    if (e < 0 || edges_[fromSource].room == 0 || edges_[toSink].room == 0) return;
    for (int through : {fromSource, e, toSink}) push(through, 1);
  }

  // Matches every row it can; false when some row is left without a word.
  bool complete() {
    while (layer()) {
      next_.assign(out_.size(), 0);
      while (augment(kSource, std::numeric_limits<int>::max()) > 0) {
      }
    }
    for (int p = 0; p < places_; ++p)
      if (edges_[2 * p].room > 0) return false;
    return true;
  }

  // The texts the rows at `place` are matched to, with how many rows each.
  std::vector<std::pair<int, int>> matchedAt(int place) const {
    std::vector<std::pair<int, int>> shares;
    for (const auto& [text, e] : textsAt_[place])
      if (edges_[e ^ 1].room > 0) shares.emplace_back(text, edges_[e ^ 1].room);
    return shares;
  }

 private:
  struct Edge {
    int to;
    int room;  // units it can still take; its pair's room is what it carries
  };
  static constexpr int kSource = 0;
  int placeNode(int place) const { return 1 + place; }
  int textNode(int text) const { return 1 + places_ + text; }

  // An edge and, next to it, its reverse (edge e ^ 1).
  void add(int from, int to, int room) {
    out_[from].push_back(static_cast<int>(edges_.size()));
    edges_.push_back({to, room});
    out_[to].push_back(static_cast<int>(edges_.size()));
    edges_.push_back({from, 0});
  }
  void push(int e, int units) {
    edges_[e].room -= units;
    edges_[e ^ 1].room += units;
  }
  int edgeTo(int place, int text) const {
    for (const auto& [t, e] : textsAt_[place])
      if (t == text) return e;
    return -1;
  }

  // Levels of the nodes by their distance from the source over edges with
  // room; false when the sink cannot be reached.
  bool layer() {
    level_.assign(out_.size(), -1);
    level_[kSource] = 0;
    std::vector<int> queue{kSource};
    for (size_t i = 0; i < queue.size(); ++i)
      for (int e : out_[queue[i]])
        if (edges_[e].room > 0 && level_[edges_[e].to] < 0) {
          level_[edges_[e].to] = level_[queue[i]] + 1;
          queue.push_back(edges_[e].to);
        }
    return level_[sink_] >= 0;
  }

  // Sends up to `units` from `node` to the sink, one level down at each
  // step; gives what went through. An edge that leads nowhere is not tried
  // again in this layering.
  int augment(int node, int units) {
    if (node == sink_) return units;
    for (size_t& i = next_[node]; i < out_[node].size(); ++i) {
      const int e = out_[node][i];
      const Edge& edge = edges_[e];
      if (edge.room == 0 || level_[edge.to] != level_[node] + 1) continue;
      if (const int sent = augment(edge.to, std::min(units, edge.room)); sent > 0) {
        push(e, sent);
        return sent;
      }
    }
    return 0;
  }

  std::vector<int> rowsAt_;
  int places_;
  int sink_;
  std::vector<Edge> edges_;                                // a place's edge from the source is 2 * place
  std::vector<std::vector<int>> out_;                      // per node, its edges
  std::vector<std::vector<std::pair<int, int>>> textsAt_;  // per place, (text, edge) of what it may take
  std::vector<int> level_;
  std::vector<size_t> next_;  // per node, the first of its edges still worth trying
};

// The word of each placement row (pointing into `words`): one that reads at
// the row's place, the word the row indexes where the counts allow. Throws
// PlatformError when the rows and the words cannot be matched.
std::vector<const std::string*> wordOfEachRow(const PuzzleFileRecord& r,
                                              const std::vector<std::string>& words,
                                              const engine::Grid& grid) {
  const int n = static_cast<int>(words.size());
  // The words as texts, each with how many words it has.
  std::map<std::string, int> textNumber;
  std::vector<const std::string*> texts;  // the first word of each text
  std::vector<int> wordsOf;
  std::set<int> lengths;
  for (const std::string& w : words) {
    const auto [found, added] = textNumber.try_emplace(w, static_cast<int>(texts.size()));
    if (added) {
      texts.push_back(&w);
      wordsOf.push_back(0);
      lengths.insert(static_cast<int>(w.size()));
    }
    ++wordsOf[found->second];
  }
  // The rows by place, each place with how many rows it has.
  std::map<std::array<int, 3>, int> placeNumber;
  std::vector<std::array<int, 3>> places;  // column, row, direction
  std::vector<int> rowsAt, placeOfRow(n);
  for (int level = 1; level <= n; ++level) {
    const int d = r.PlacementStack.at(level, stack::direction);
    if (!engine::directionNumbered(d)) notFinished();
    const std::array<int, 3> place{r.PlacementStack.at(level, stack::startCol),
                                   r.PlacementStack.at(level, stack::startRow), d};
    const auto [found, added] = placeNumber.try_emplace(place, static_cast<int>(places.size()));
    if (added) {
      places.push_back(place);
      rowsAt.push_back(0);
    }
    ++rowsAt[found->second];
    placeOfRow[level - 1] = found->second;
  }

  CountMatcher matcher(rowsAt, wordsOf);
  for (int place = 0; place < static_cast<int>(places.size()); ++place)
    for (int length : lengths) {
      const auto& [col, row, d] = places[place];
      const auto text = textNumber.find(
          cp437Word(engine::readAlong(grid, {col, row, *engine::directionNumbered(d)}, length)));
      if (text != textNumber.end()) matcher.allow(place, text->second);
    }
  // The text of the word each row indexes, -1 for an index out of range.
  std::vector<int> ownText(n, -1);
  for (int level = 1; level <= n; ++level) {
    const int indexed = r.PlacementStack.at(level, stack::wordIndex) - 1;
    if (indexed < 0 || indexed >= n) continue;
    ownText[level - 1] = textNumber.at(words[indexed]);
    matcher.prefer(placeOfRow[level - 1], ownText[level - 1]);
  }
  if (!matcher.complete()) notFinished();

  // Each place hands its matched words to its rows, a row's own word first.
  std::vector<std::vector<std::pair<int, int>>> shares(places.size());
  for (int place = 0; place < static_cast<int>(places.size()); ++place)
    shares[place] = matcher.matchedAt(place);
  std::vector<const std::string*> wordOfRow(n);
  const auto take = [&](int i, auto fits) {
    for (auto& [text, left] : shares[placeOfRow[i]])
      if (left > 0 && fits(text)) {
        --left;
        wordOfRow[i] = texts[text];
        return;
      }
  };
  for (int i = 0; i < n; ++i) take(i, [&](int text) { return text == ownText[i]; });
  for (int i = 0; i < n; ++i)
    if (!wordOfRow[i]) take(i, [](int) { return true; });
  return wordOfRow;
}

}  // namespace

PuzzleFileRecord recordOf(const Puzzle& p) {
  PuzzleFileRecord record;
  for (const Entry& e : p.entries) record.storedWords += cp437Word(e.letters) + ' ';
  record.puzzleTitle = utf8ToCp437(p.title);  // the make kept it to the code page
  // The file holds the words in search order, and each placement row
  // names its word by its slot there.
  const std::vector<int> order = searchOrderOf(p.entries);
  const int count = static_cast<int>(order.size());
  std::vector<int> slotOf(p.entries.size());
  record.wordCount = static_cast<int16_t>(count);
  record.WordList.redim(count + 1);
  for (int slot = 1; slot <= count; ++slot) {
    record.WordList[slot] = cp437Word(p.entries[static_cast<size_t>(order[slot - 1])].letters);
    slotOf[static_cast<size_t>(order[slot - 1])] = slot;
  }
  record.PlacedFlags.redim(count);
  record.PlacementStack.redim(count);
  for (int level = 1; level <= static_cast<int>(p.placements.size()); ++level) {
    const PlacedEntry& placed = p.placements[static_cast<size_t>(level - 1)];
    const int slot = slotOf[static_cast<size_t>(placed.entry)];
    record.PlacementStack.at(level, stack::wordIndex) = static_cast<int16_t>(slot);
    record.PlacementStack.at(level, stack::direction) =
        static_cast<int16_t>(engine::numberOf(placed.start.direction));
    record.PlacementStack.at(level, stack::startCol) = static_cast<int16_t>(placed.start.col);
    record.PlacementStack.at(level, stack::startRow) = static_cast<int16_t>(placed.start.row);
    record.PlacedFlags[slot] = -1;
  }
  record.gridCols = static_cast<int16_t>(p.grid.cols());
  record.gridRows = static_cast<int16_t>(p.grid.rows());
  record.PuzzleGrid.redim(p.grid.cols(), p.grid.rows());
  storeGrid(record.PuzzleGrid, p.grid);
  record.firstWordText = cp437Word(p.firstEntry().letters);
  return record;
}

Puzzle puzzleOf(const PuzzleFileRecord& r) {
  const int n = r.wordCount;
  const int cols = r.gridCols;
  const int rows = r.gridRows;
  if (n < 1 || cols < 1 || rows < 1) notFinished();

  Puzzle p;
  // The code 0 has no glyph: a blank.
  std::string title = r.puzzleTitle;
  std::replace(title.begin(), title.end(), '\0', ' ');
  p.title = cp437ToUtf8(title);
  for (int y = 1; y <= rows; ++y)
    for (int x = 1; x <= cols; ++x)
      if (!isLetter(r.PuzzleGrid.at(x, y))) notFinished();
  p.grid = gridOf(r.PuzzleGrid, cols, rows);

  std::vector<std::string> words;
  for (int i = 1; i <= n; ++i) {
    if (r.WordList[i].empty() || r.PlacedFlags[i] == 0) notFinished();
    words.push_back(r.WordList[i]);
    const std::string shown = cp437ToUtf8(r.WordList[i]);
    p.entries.push_back({shown, shown, cp437ToCodePoints(r.WordList[i])});
  }

  // Each row takes an entry of the word matched to it; equal words are
  // handed out in the order of the list.
  const std::vector<const std::string*> wordOfRow = wordOfEachRow(r, words, p.grid);
  std::vector<bool> taken(words.size(), false);
  for (int level = 1; level <= n; ++level) {
    size_t entry = 0;
    while (taken[entry] || words[entry] != *wordOfRow[level - 1]) ++entry;
    taken[entry] = true;
    const int d = r.PlacementStack.at(level, stack::direction);
    p.placements.push_back({static_cast<int>(entry),
                            {r.PlacementStack.at(level, stack::startCol),
                             r.PlacementStack.at(level, stack::startRow), *engine::directionNumbered(d)}});
  }

  // The hint tells where the first word stands; a record where it does not
  // would send the solver astray. The placement of that word comes first.
  const std::string& first = r.firstWordText;
  const int firstLength = static_cast<int>(first.size());
  if (first.empty() ||
      cp437Word(engine::readAlong(p.grid, {cols - firstLength + 1, rows, engine::Direction::right},
                                  firstLength)) != first)
    notFinished();
  // The row that runs there, or else the first of that word's.
  const engine::Start bottom{cols - firstLength + 1, rows, engine::Direction::right};
  const auto ofFirst = [&](const PlacedEntry& placed) {
    return cp437Word(p.entryOf(placed).letters) == first;
  };
  auto hinted = std::find_if(p.placements.begin(), p.placements.end(), [&](const PlacedEntry& placed) {
    return ofFirst(placed) && placed.start == bottom;
  });
  if (hinted == p.placements.end()) hinted = std::find_if(p.placements.begin(), p.placements.end(), ofFirst);
  if (hinted == p.placements.end()) notFinished();
  std::rotate(p.placements.begin(), hinted, hinted + 1);
  return p;
}

}  // namespace qx
