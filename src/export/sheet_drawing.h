// A sheet as the marks on its page, in the order they are drawn: stroked
// outlines and runs of glyphs, each in its colour. The PDF and the SVG
// draw the same marks, so they show the same page.
#pragma once

#include <variant>
#include <vector>

#include "export/sheet_font.h"
#include "export/sheet_layout.h"

namespace qx {

struct Rgb {
  double r, g, b;
};

struct StrokedPath {
  Path path;
  double width;
  bool roundCap;  // round ends, else cut square at the end points
  Rgb colour;
  double opacity = 1;
};

// A glyph with its origin on the baseline.
struct PlacedGlyph {
  const SheetGlyph* glyph;
  Point at;
};

// Glyphs of one type and colour, drawn as one run.
struct GlyphRun {
  bool bold;
  double size;
  Rgb colour;
  std::vector<PlacedGlyph> glyphs;
};

using SheetMark = std::variant<StrokedPath, GlyphRun>;

// A line of text in black.
GlyphRun lineRun(const SheetLine& line);

// The marks of the puzzle's sheet, or of its answer key, as laid out.
// Throws SheetFontFailure.
std::vector<SheetMark> sheetMarks(const Puzzle& p, const SheetLayout& layout);

}  // namespace qx
