// Where everything stands on a printed page of a puzzle: the heading, the
// grid's cells, the word columns and the hint, in points from the page's
// top left corner.
#pragma once

#include <string>
#include <vector>

#include "export/renderers.h"
#include "export/sheet_text.h"

namespace qx {

// One line of text; centred on the page unless said otherwise.
struct SheetLine {
  std::string text;  // UTF-8
  bool bold;
  double size;      // font size in points
  double baseline;  // from the top of the page
};

struct Point {
  double x, y;
};

struct SheetLayout {
  double width = 0, height = 0;  // the paper
  std::vector<SheetLine> above;  // title (or "Answer key" and the title)
  double gridLeft = 0, gridTop = 0, cell = 0;
  // The word list (puzzle page only): "FIND:" at the list's left edge,
  // then the words down columns, word i from the left edge of its column.
  SheetLine find{};
  double wordSize = 0, wordLeft = 0, wordTop = 0, columnWidth = 0, lineHeight = 0;
  WordColumns columns{0, 1};
  std::vector<SheetLine> below;  // the hint (puzzle page only)

  Point centreOf(int col, int row) const {
    return {gridLeft + (col - 0.5) * cell, gridTop + (row - 0.5) * cell};
  }
};

// The page of the puzzle, or of its answer key. Both pages draw the grid
// with the same cells; everything fits inside the paper's margins.
SheetLayout sheetLayout(const FinishedPuzzle& p, Paper paper, bool keyPage);

// Width and height of the paper in points.
Point paperSize(Paper paper);

// The margin kept free on every side.
inline constexpr double kSheetMargin = 42;

// The height of DejaVu Sans capitals in font sizes: a line's baseline stands
// this far below its top, and a letter this far below its cell's centre.
inline constexpr double kCapHeight = 0.73;

}  // namespace qx
