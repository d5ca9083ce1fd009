#include "export/cairo_sheet.h"

#include <array>
#include <cmath>

#include "export/sheet_font.h"
#include "platform/failure.h"

namespace qx {
namespace {

constexpr double kGridLineWidth = 0.5;
constexpr double kGridLineGrey = 0.75;
constexpr double kFrameWidth = 1.5;
constexpr double kFillGrey = 0.72;     // the fill letters of the key
constexpr double kLabelGrey = 0.35;    // the key's column and row numbers
constexpr double kStrokeShare = 0.72;  // key stroke width in cell sizes
constexpr double kStrokeAlpha = 0.4;
// A stroke's outline, in its own hue darkened so that a greyscale copy
// shows it: its width in cell sizes, at least kLeastOutline points.
constexpr double kOutlineShare = 0.05;
constexpr double kLeastOutline = 0.75;
constexpr double kOutlineShade = 0.45;

struct Rgb {
  double r, g, b;
};

// Colour k of a sequence whose neighbours differ clearly in hue: the hue
// steps by the golden ratio, so no two words of a puzzle look alike.
Rgb strokeColour(int k) {
  const double hue = std::fmod(k * 0.618033988749895, 1.0) * 6;
  const double s = 0.85, v = 0.9;
  const double f = hue - std::floor(hue);
  const double p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
  switch (static_cast<int>(hue)) {
    case 0: return {v, t, p};
    case 1: return {q, v, p};
    case 2: return {p, v, t};
    case 3: return {p, q, v};
    case 4: return {t, p, v};
    default: return {v, p, q};
  }
}

void showLine(cairo_t* cr, const SheetLine& line, double x) {
  setSheetFont(cr, line.bold, line.size);
  cairo_move_to(cr, x, line.baseline);
  cairo_show_text(cr, line.text.c_str());
}

void showCentred(cairo_t* cr, const SheetLine& line, double centre) {
  setSheetFont(cr, line.bold, line.size);
  showLine(cr, line, centre - textWidth(cr, line.text) / 2);
}

// Shows a text centred on x, its capitals centred on y, in the current font.
void showCentredAt(cairo_t* cr, const std::string& text, double x, double y, double size) {
  cairo_text_extents_t e;
  cairo_text_extents(cr, text.c_str(), &e);
  cairo_move_to(cr, x - e.x_bearing - e.width / 2, y + kCapHeight * size / 2);
  cairo_show_text(cr, text.c_str());
}

// The outline of a key stroke: round ends about the first and last cells'
// centres, as wide as the stroke.
void strokeOutlinePath(cairo_t* cr, Point from, Point to, double radius) {
  const double angle = std::atan2(to.y - from.y, to.x - from.x);
  cairo_new_sub_path(cr);
  cairo_arc(cr, to.x, to.y, radius, angle - M_PI / 2, angle + M_PI / 2);
  cairo_arc(cr, from.x, from.y, radius, angle + M_PI / 2, angle + 3 * M_PI / 2);
  cairo_close_path(cr);
}

// Each hidden word as a translucent stroke; the outlines go over every
// stroke, so a crossing word never hides one.
void drawKeyStrokes(cairo_t* cr, const FinishedPuzzle& p, const SheetLayout& l) {
  const auto ends = [&](const PlacedWord& w) {
    return std::array<Point, 2>{l.centreOf(w.cells.front()[0], w.cells.front()[1]),
                                l.centreOf(w.cells.back()[0], w.cells.back()[1])};
  };
  cairo_set_line_width(cr, kStrokeShare * l.cell);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (size_t k = 0; k < p.placed.size(); ++k) {
    const auto [from, to] = ends(p.placed[k]);
    const Rgb colour = strokeColour(static_cast<int>(k));
    cairo_set_source_rgba(cr, colour.r, colour.g, colour.b, kStrokeAlpha);
    cairo_move_to(cr, from.x, from.y);
    cairo_line_to(cr, to.x, to.y);
    cairo_stroke(cr);
  }
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
  cairo_set_line_width(cr, std::max(kLeastOutline, kOutlineShare * l.cell));
  for (size_t k = 0; k < p.placed.size(); ++k) {
    const auto [from, to] = ends(p.placed[k]);
    const Rgb colour = strokeColour(static_cast<int>(k));
    cairo_set_source_rgb(cr, kOutlineShade * colour.r, kOutlineShade * colour.g, kOutlineShade * colour.b);
    strokeOutlinePath(cr, from, to, kStrokeShare * l.cell / 2);
    cairo_stroke(cr);
  }
}

// The key's column numbers above the grid and row numbers at its left.
void drawGridNumbers(cairo_t* cr, const FinishedPuzzle& p, const SheetLayout& l) {
  cairo_set_source_rgb(cr, kLabelGrey, kLabelGrey, kLabelGrey);
  setSheetFont(cr, false, l.labelSize);
  for (int c = 1; c <= p.cols; ++c)
    showCentredAt(cr, std::to_string(c), l.centreOf(c, 1).x, l.gridTop - l.cell / 2, l.labelSize);
  for (int r = 1; r <= p.rows; ++r)
    showCentredAt(cr, std::to_string(r), l.gridLeft - l.cell / 2, l.centreOf(1, r).y, l.labelSize);
}

void drawGrid(cairo_t* cr, const FinishedPuzzle& p, const SheetLayout& l) {
  const double right = l.gridLeft + p.cols * l.cell;
  const double bottom = l.gridTop + p.rows * l.cell;
  cairo_set_source_rgb(cr, kGridLineGrey, kGridLineGrey, kGridLineGrey);
  cairo_set_line_width(cr, kGridLineWidth);
  for (int c = 1; c < p.cols; ++c) {
    cairo_move_to(cr, l.gridLeft + c * l.cell, l.gridTop);
    cairo_line_to(cr, l.gridLeft + c * l.cell, bottom);
  }
  for (int r = 1; r < p.rows; ++r) {
    cairo_move_to(cr, l.gridLeft, l.gridTop + r * l.cell);
    cairo_line_to(cr, right, l.gridTop + r * l.cell);
  }
  cairo_stroke(cr);

  if (l.keyPage) {
    drawKeyStrokes(cr, p, l);
    drawGridNumbers(cr, p, l);
  }

  const std::vector<std::vector<bool>> fill = fillCells(p);
  const double letterSize = kLetterShare * l.cell;
  setSheetFont(cr, false, letterSize);
  for (int r = 1; r <= p.rows; ++r) {
    for (int c = 1; c <= p.cols; ++c) {
      const double grey = l.keyPage && fill[r - 1][c - 1] ? kFillGrey : 0;
      cairo_set_source_rgb(cr, grey, grey, grey);
      const Point centre = l.centreOf(c, r);
      showCentredAt(cr, shownWord(std::string(1, p.grid[r - 1][c - 1]), l.lowercase), centre.x, centre.y,
                    letterSize);
    }
  }

  cairo_set_source_rgb(cr, 0, 0, 0);
  cairo_set_line_width(cr, kFrameWidth);
  cairo_rectangle(cr, l.gridLeft, l.gridTop, p.cols * l.cell, p.rows * l.cell);
  cairo_stroke(cr);
}

}  // namespace

void setSheetFont(cairo_t* cr, bool bold, double size) {
  cairo_set_font_face(cr, sheetFace(bold));
  cairo_set_font_size(cr, size);
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  cairo_set_font_options(cr, options);
  cairo_font_options_destroy(options);
}

double textWidth(cairo_t* cr, const std::string& text) {
  cairo_text_extents_t e;
  cairo_text_extents(cr, text.c_str(), &e);
  return e.x_advance;
}

void drawSheetPage(cairo_t* cr, const FinishedPuzzle& p, const SheetLayout& l) {
  const double centre = l.width / 2;
  cairo_set_source_rgb(cr, 0, 0, 0);
  for (const SheetLine& line : l.above) showCentred(cr, line, centre);
  drawGrid(cr, p, l);

  cairo_set_source_rgb(cr, 0, 0, 0);
  showLine(cr, l.list.heading, l.list.columnLeft.front());
  setSheetFont(cr, false, l.list.size);
  for (int i = 0; i < static_cast<int>(l.list.entries.size()); ++i) {
    const Point at = l.list.originOf(i);
    cairo_move_to(cr, at.x, at.y);
    cairo_show_text(cr, l.list.entries[i].c_str());
  }
  for (const SheetLine& line : l.below) showCentred(cr, line, centre);
}

cairo_status_t appendToString(void* closure, const unsigned char* data, unsigned int length) {
  // No exception may cross cairo's C frames; a failed append is cairo's
  // write error, which finishSurface reports.
  try {
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
  } catch (...) {  // in practice std::bad_alloc
    return CAIRO_STATUS_NO_MEMORY;
  }
}

void finishSurface(cairo_surface_t* surface) {
  cairo_surface_finish(surface);
  if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) throw PlatformError{err::OutOfMemory};
}

}  // namespace qx
