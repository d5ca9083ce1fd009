/*
 * Works out views of a finished puzzle from its entries, grid and placements, leaving the puzzle
 * itself unchanged. Two of them are orders, one for the search and one for the printed list, made
 * by sorting indices or copies. The others are about cells: the free cells are found by taking the
 * cells of the placements and those outside the shape away from the full grid, then read row by
 * row. Columns and rows count from 1 in the grid and in cell pairs, but from 0 in the table of
 * free cells.
 */
#include "make/puzzle.h"

#include <algorithm>

#include "make/letters.h"

namespace qx {

std::vector<int> searchOrderOf(const std::vector<Entry>& entries) {
  // Longest first, equal lengths by codes from the largest down, as the
  // interactive program's two passes order them.
  std::vector<int> order(entries.size());
  for (size_t e = 0; e < order.size(); ++e) order[e] = static_cast<int>(e);
  // Only indices are sorted, so they stay valid for the caller's list: CAT, HORSE, DOG gives 1, 2,
  // 0.
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
    const engine::Word& x = entries[static_cast<size_t>(a)].letters;
    const engine::Word& y = entries[static_cast<size_t>(b)].letters;
    return x.size() != y.size() ? x.size() > y.size() : x > y;
  });
  return order;
}

namespace {

// Cyrillic letters whose code points stand apart from their place in the
// alphabet: each with the letter it follows.
constexpr std::pair<char32_t, char32_t> kCyrillicPlaces[] = {
    {U'Ё', U'Е'}, {U'Є', U'Е'}, {U'І', U'И'}, {U'Ї', U'И'}, {U'Ґ', U'Г'}, {U'Ў', U'У'}, {U'Ј', U'И'},
};

// A word's letters as the sheet sorts them: first by each letter's place
// in its alphabet, then, among words of the same places, by their marks.
std::pair<std::u32string, std::u32string> listingKey(const engine::Word& word) {
  std::pair<std::u32string, std::u32string> key;
  for (const char32_t c : word) {
    // The base decides the place, the mark breaks ties. Ё (U+0401) has a lower code than Е
    // (U+0415), so it takes Е as its base, and 0x10000 lifts its mark above that of a plain Е.
    char32_t base = c, mark = c;
    for (const auto& [letter, after] : kCyrillicPlaces)
      if (c == letter) base = after, mark = 0x10000 + c;
    // A letter with a folding sorts at the folding's first letter and keeps its own code as its
    // mark.
    if (const std::optional<Letter> l = letterOf(c); l && !l->folded.empty()) base = l->folded.front();
    key.first += base;
    key.second += mark;
  }
  // Pairs compare the whole base string first, so a mark counts only between words whose bases all
  // agree.
  return key;
}

}  // namespace

std::vector<PlacedEntry> listedPlacements(const Puzzle& p) {
  // Built once up front, since the sort compares each key several times; indexed by entry, not by
  // placement.
  std::vector<std::pair<std::u32string, std::u32string>> keys;  // by entry
  for (const Entry& e : p.entries) keys.push_back(listingKey(e.letters));
  std::vector<PlacedEntry> listed = p.placements;
  std::stable_sort(listed.begin(), listed.end(), [&](const PlacedEntry& a, const PlacedEntry& b) {
    return keys[static_cast<size_t>(a.entry)] < keys[static_cast<size_t>(b.entry)];
  });
  return listed;
}

std::vector<std::array<int, 2>> cellsOf(const Puzzle& p, const PlacedEntry& placed) {
  const engine::DirectionInfo& step = engine::info(placed.start.direction);
  std::vector<std::array<int, 2>> cells;
  const int length = static_cast<int>(p.entryOf(placed).letters.size());
  for (int i = 0; i < length; ++i)
    cells.push_back({placed.start.col + i * step.dc, placed.start.row + i * step.dr});
  return cells;
}

bool Puzzle::shaped() const {
  for (int row = 1; row <= grid.rows(); ++row)
    for (int col = 1; col <= grid.cols(); ++col)
      if (grid.at(col, row) == engine::kNoCell) return true;
  return false;
}

std::vector<std::vector<bool>> fillCells(const Puzzle& p) {
  // Starts with every cell free, then clears those outside the shape and those under entries. A
  // cell where entries cross is just cleared twice. Placements must lie inside the grid, as their
  // cells index the table unchecked.
  std::vector<std::vector<bool>> fill(static_cast<size_t>(p.grid.rows()),
                                      std::vector<bool>(static_cast<size_t>(p.grid.cols()), true));
  for (int row = 1; row <= p.grid.rows(); ++row)
    for (int col = 1; col <= p.grid.cols(); ++col)
      if (p.grid.at(col, row) == engine::kNoCell) fill[row - 1][col - 1] = false;
  for (const PlacedEntry& placed : p.placements)
    for (const auto& [col, row] : cellsOf(p, placed)) fill[row - 1][col - 1] = false;
  return fill;
}

std::vector<std::array<int, 2>> freeCellsInOrder(const Puzzle& p) {
  const std::vector<std::vector<bool>> fill = fillCells(p);
  std::vector<std::array<int, 2>> cells;
  for (int row = 1; row <= p.grid.rows(); ++row)
    for (int col = 1; col <= p.grid.cols(); ++col)
      if (fill[row - 1][col - 1]) cells.push_back({col, row});
  return cells;
}

std::vector<int> directionNumbers(engine::DirectionSet directions) {
  std::vector<int> numbers;
  for (const engine::DirectionInfo& d : engine::kDirections)
    if (directions.contains(d.direction)) numbers.push_back(d.number);
  return numbers;
}

}  // namespace qx
