#include "make/avoided_spelling.h"

#include <map>
#include <utility>

namespace qx {

namespace {

// Whether `word` reads from (col, row) along d, compared in place.
bool readsAt(const engine::Grid& grid, const std::string& word, int col, int row,
             const engine::DirectionInfo& d) {
  const int length = static_cast<int>(word.size());
  if (!grid.inside(col + (length - 1) * d.dc, row + (length - 1) * d.dr)) return false;
  for (int i = 0; i < length; ++i)
    if (grid.at(col + i * d.dc, row + i * d.dr) != static_cast<uint8_t>(word[static_cast<size_t>(i)]))
      return false;
  return true;
}

// Whether the cells from (col, row) along d, `length` of them, all lie on
// the path of one placed word.
bool insideOneWord(int col, int row, const engine::DirectionInfo& d, int length,
                   const std::vector<std::string>& words, const std::vector<engine::Placement>& placements) {
  const auto onPath = [](const engine::Placement& p, int wordLength, int c, int r) {
    const engine::DirectionInfo& step = engine::info(p.start.direction);
    for (int i = 0; i < wordLength; ++i)
      if (p.start.col + i * step.dc == c && p.start.row + i * step.dr == r) return true;
    return false;
  };
  for (const engine::Placement& p : placements) {
    const int wordLength = static_cast<int>(words[static_cast<size_t>(p.word)].size());
    if (onPath(p, wordLength, col, row) &&
        onPath(p, wordLength, col + (length - 1) * d.dc, row + (length - 1) * d.dr))
      return true;  // both ends on one straight path: every cell between is on it
  }
  return false;
}

}  // namespace

bool spellsAvoidedAcrossWords(const engine::Grid& grid, const std::vector<std::string>& avoid,
                              const std::vector<std::string>& words,
                              const std::vector<engine::Placement>& placements) {
  if (avoid.empty()) return false;
  // The avoided words of two letters or more by their first two letters, so
  // that each start and direction meets only those its two cells begin.
  std::map<std::pair<uint8_t, uint8_t>, std::vector<const std::string*>> byFirstTwo;
  std::vector<const std::string*> single;
  for (const std::string& w : avoid) {
    if (w.size() == 1) single.push_back(&w);
    if (w.size() >= 2) byFirstTwo[{static_cast<uint8_t>(w[0]), static_cast<uint8_t>(w[1])}].push_back(&w);
  }
  for (int row = 1; row <= grid.rows(); ++row)
    for (int col = 1; col <= grid.cols(); ++col) {
      for (const std::string* w : single)
        if (grid.at(col, row) == static_cast<uint8_t>((*w)[0]) &&
            !insideOneWord(col, row, engine::info(engine::Direction::right), 1, words, placements))
          return true;
      for (const engine::DirectionInfo& d : engine::kDirections) {
        if (!grid.inside(col + d.dc, row + d.dr)) continue;
        const auto found = byFirstTwo.find({grid.at(col, row), grid.at(col + d.dc, row + d.dr)});
        if (found == byFirstTwo.end()) continue;
        for (const std::string* w : found->second)
          if (readsAt(grid, *w, col, row, d) &&
              !insideOneWord(col, row, d, static_cast<int>(w->size()), words, placements))
            return true;
      }
    }
  return false;
}

}  // namespace qx
