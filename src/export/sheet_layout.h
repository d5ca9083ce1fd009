// Where everything stands on a printed page of a puzzle: the heading, the
// grid's cells, the word list and the lines under it, in points from the
// page's top left corner. A page holds one sheet, or two side by side.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "export/renderers.h"
#include "export/sheet_path.h"
#include "export/sheet_text.h"

namespace qx {

// One line of text.
struct SheetLine {
  std::string text;  // UTF-8
  bool bold;
  double size;            // font size in points
  double left, baseline;  // where it starts, from the page's left edge and top
};

// A list read down its columns, each column as wide as its widest entry.
struct SheetList {
  SheetLine heading{};               // "FIND:", or the key's heading, at the list's left edge
  std::vector<std::string> entries;  // UTF-8
  double size = 0, top = 0, lineHeight = 0;
  int lines = 0;
  std::vector<double> columnLeft;  // the left edge of each column

  Point originOf(int i) const;  // where entry i starts, on its baseline
};

struct SheetLayout {
  double width = 0, height = 0;  // the paper
  bool keyPage = false;
  bool lowercase = false;
  // The key's strokes in opaque greys rather than translucent colours: a
  // page printed in black ink, with nothing drawn through another.
  bool greyKey = false;
  std::vector<SheetLine> above;  // the heading, centred
  double gridLeft = 0, gridTop = 0, cell = 0;
  // The key numbers the columns above the grid and the rows at its left,
  // in type of this size (0: no numbers).
  double labelSize = 0;
  SheetList list;                // the words to find, or where each word starts
  std::vector<SheetLine> below;  // which ways words run and the hint (puzzle page only), centred
  bool legible = true;           // cells and type at least the sizes a solver reads with ease

  Point centreOf(int col, int row) const {
    return {gridLeft + (col - 0.5) * cell, gridTop + (row - 0.5) * cell};
  }
};

// A page of its own size with the part of it a sheet fills and the least
// sizes the sheet keeps there: a book's page.
struct SheetFrame {
  Point page;                                       // the page's width and height
  double left = 0, top = 0, width = 0, height = 0;  // the sheet's part, from the page's top left corner
  double legibleCell = 0;                           // the least cell
  double legibleWordSize = 0;                       // the least type of the word list
  double legibleTextSize = 0;                       // the least type of the heading's lines
};

// Which sheet of a page, and of a set, a layout is for.
struct SheetPlace {
  int number = 0;  // the puzzle's number in a set, from 1; 0 for a puzzle alone
  int slot = 0;    // from the left of the page, 0 to perPage - 1
  int perPage = 1;
};

// The sheet of the puzzle, or of its answer key, in its place on the page.
// Everything fits inside the paper's margins and the place's share of the
// page; where the sizes a solver reads with ease do not fit, everything is
// smaller and the layout says it is not legible.
// A frame puts the sheet on its page instead of the paper's page within
// its margins.
SheetLayout sheetLayout(const Puzzle& p, const SheetOptions& options, bool keyPage,
                        const SheetPlace& place = {}, const std::optional<SheetFrame>& frame = std::nullopt);

// A line centred on x = centre, at most `size` and as large as fits the
// width, its top at y.
SheetLine centredLine(const std::string& text, bool bold, double size, double centre, double width, double y);

// Width and height of the paper in points.
Point paperSize(Paper paper);

// The margin kept free on every side.
inline constexpr double kSheetMargin = 42;

// The height of DejaVu Sans capitals in font sizes: a line's baseline stands
// this far below its top, and a letter this far below its cell's centre.
inline constexpr double kCapHeight = 0.73;

// The size of a grid's letters in cell sizes.
inline constexpr double kLetterShare = 0.6;

// The least sizes a solver reads with ease: a cell (larger where two
// sheets share a page, which is for small puzzles; smaller on the key,
// whose strokes show the words), and the word list's type, larger for the
// short lists of young solvers.
inline constexpr double kLegibleCell = 10;
inline constexpr double kLegibleSharedCell = 14;
inline constexpr double kLegibleKeyCell = 8;
inline constexpr double kLegibleWordSize = 6.5;
inline constexpr double kShortListWordSize = 14;
inline constexpr int kShortList = 20;  // entries

}  // namespace qx
