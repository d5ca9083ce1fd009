#include "make/avoided_spelling.h"

#include <array>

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
  // The avoided words by their first letter, so each start meets only those
  // that begin with its letter.
  std::array<std::vector<const std::string*>, 256> byFirst;
  for (const std::string& w : avoid)
    if (!w.empty()) byFirst[static_cast<uint8_t>(w[0])].push_back(&w);
  for (int row = 1; row <= grid.rows(); ++row)
    for (int col = 1; col <= grid.cols(); ++col)
      for (const std::string* w : byFirst[grid.at(col, row)])
        for (const engine::DirectionInfo& d : engine::kDirections)
          if (readsAt(grid, *w, col, row, d) &&
              !insideOneWord(col, row, d, static_cast<int>(w->size()), words, placements))
            return true;
  return false;
}

}  // namespace qx
