// Drawing a puzzle page with cairo, shared by the PDF and SVG renderers.
#pragma once

#include <cairo.h>

#include <memory>
#include <string>

#include "export/sheet_drawing.h"
#include "export/sheet_font.h"
#include "export/sheet_layout.h"

namespace qx {

struct CairoDeleter {
  void operator()(cairo_t* cr) const { cairo_destroy(cr); }
  void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
using CairoContext = std::unique_ptr<cairo_t, CairoDeleter>;
using CairoSurface = std::unique_ptr<cairo_surface_t, CairoDeleter>;

// Draws the puzzle's sheet, or its answer key, as laid out, in the faces
// lent to this rendering. Throws SheetFontFailure.
void drawSheetPage(cairo_t* cr, const Puzzle& p, const SheetLayout& layout, const SheetFaces& faces);

// Draws marks in the faces lent to this rendering. Throws SheetFontFailure.
void drawMarks(cairo_t* cr, const std::vector<SheetMark>& marks, const SheetFaces& faces);

// A cairo write function that appends to the std::string at `closure`.
cairo_status_t appendToString(void* closure, const unsigned char* data, unsigned int length);

// Finishes the surface; a failure inside cairo (in practice, memory) is
// reported as running out of memory.
void finishSurface(cairo_surface_t* surface);

}  // namespace qx
