#include "make/puzzle.h"

#include <algorithm>

#include "engine/word_order.h"

namespace qx {

std::vector<int> searchOrderOf(const std::vector<Entry>& entries) {
  std::vector<std::string> letters;
  for (const Entry& e : entries) letters.push_back(e.letters);
  std::vector<bool> taken(entries.size(), false);
  std::vector<int> order;
  for (const std::string& word : engine::searchOrder(letters))
    for (size_t e = 0; e < entries.size(); ++e)
      if (!taken[e] && entries[e].letters == word) {
        taken[e] = true;
        order.push_back(static_cast<int>(e));
        break;
      }
  return order;
}

std::vector<PlacedEntry> listedPlacements(const Puzzle& p) {
  std::vector<PlacedEntry> listed = p.placements;
  std::stable_sort(listed.begin(), listed.end(), [&](const PlacedEntry& a, const PlacedEntry& b) {
    return p.entryOf(a).letters < p.entryOf(b).letters;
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
