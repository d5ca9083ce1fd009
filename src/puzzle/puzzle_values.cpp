/*
 * Turns the state's grid into the engine's and writes a search result back, shifting the engine's
 * word and level indexes from 0 to the state's from 1.
 */
#include "puzzle/puzzle_values.h"

namespace qx {

engine::Grid gridOf(const ProgramState& s) { return gridOf(s.PuzzleGrid, s.gridCols, s.gridRows); }

void storePlacements(PlacementStackArray& levelRows, IntArray& flags, const engine::SearchResult& r) {
  for (size_t i = 0; i < r.levels.size(); ++i) {
    const int level = static_cast<int>(i) + 1;
    const engine::LevelRecord& record = r.levels[i];
    // A negative word leaves the row's old number; word 0 is stored as 1.
    if (record.word >= 0) levelRows.at(level, stack::wordIndex) = static_cast<int16_t>(record.word + 1);
    if (!record.placedAt) continue;
    levelRows.at(level, stack::direction) =
        static_cast<int16_t>(engine::numberOf(record.placedAt->direction));
    levelRows.at(level, stack::startCol) = static_cast<int16_t>(record.placedAt->col);
    levelRows.at(level, stack::startRow) = static_cast<int16_t>(record.placedAt->row);
  }
  // Clearing finishes before any flag is set, since level and word numbers can differ: a placement
  // of word 4 sets flags[5], which a later clear would wipe.
  for (size_t i = 0; i < r.levels.size(); ++i) flags[static_cast<int>(i) + 1] = 0;
  for (const engine::Placement& p : r.placements()) flags[p.word + 1] = -1;
}

void storeSearchResult(ProgramState& s, const std::vector<std::string>& words,
                       const engine::SearchResult& r) {
  storeGrid(s.PuzzleGrid, r.grid);
  storePlacements(s.PlacementStack, s.PlacedFlags, r);
  if (r.firstWord >= 0) s.firstWordText = words[static_cast<size_t>(r.firstWord)];
  s.backtrackMark = static_cast<int16_t>(r.backtrackMark);
}

}  // namespace qx
