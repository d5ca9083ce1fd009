#include "puzzle/grid_sizing.h"

#include "engine/grid_sizing.h"
#include "puzzle/puzzle_values.h"
#include "state/grid_cells.h"

namespace qx {

void GridSizing(ProgramState& s) {
  engine::WordMeasures measures = engine::measureWords(engineWords(listedWords(s)));
  // Each word of the word text is followed by one blank.
  measures.letters = static_cast<int>(s.storedWords.size()) - s.wordCount;
  const engine::GridSize size = engine::gridSizeFor(measures, s.fillPercent, kLargestGridSide);
  s.gridCols = static_cast<int16_t>(size.cols);
  s.gridRows = static_cast<int16_t>(size.rows);

  s.PlacedFlags.redim(s.wordCount);
  s.PlacementStack.redim(s.wordCount);
  s.PuzzleGrid.redim(s.gridCols, s.gridRows);
}

}  // namespace qx
