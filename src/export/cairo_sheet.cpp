#include "export/cairo_sheet.h"

#include <array>
#include <cmath>
#include <map>
#include <vector>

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
// How far, in points, cairo may stray from a curve where it flattens one to
// learn what it covers: the pages are vectors and their curves come out as
// drawn, so a coarser flattening than cairo's (0.1) only saves time. It
// stays well below the thinnest outline: one of twice an outline's width
// was seen to lose the outline.
constexpr double kFlatteningTolerance = 0.5;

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

void showLine(cairo_t* cr, const SheetLine& line) {
  setSheetFont(cr, line.bold, line.size);
  cairo_move_to(cr, line.left, line.baseline);
  cairo_show_text(cr, line.text.c_str());
}

// Texts in the font current when the run is made, gathered to be drawn in
// one call: a PDF then holds one run of text where it would hold hundreds.
// Each different text is shaped once.
class GlyphRun {
 public:
  explicit GlyphRun(cairo_t* cr) : font_(cairo_scaled_font_reference(cairo_get_scaled_font(cr))) {}
  ~GlyphRun() { cairo_scaled_font_destroy(font_); }
  GlyphRun(const GlyphRun&) = delete;
  GlyphRun& operator=(const GlyphRun&) = delete;

  // Adds a text starting at (x, y) on its baseline.
  void add(const std::string& text, double x, double y) { place(shapedOf(text), x, y); }
  // Adds a text centred on x, its capitals centred on y, in type of `size`.
  void addCentred(const std::string& text, double x, double y, double size) {
    const Shaped& shaped = shapedOf(text);
    place(shaped, x - shaped.extents.x_bearing - shaped.extents.width / 2, y + kCapHeight * size / 2);
  }
  void show(cairo_t* cr) {
    cairo_set_scaled_font(cr, font_);
    cairo_show_glyphs(cr, glyphs_.data(), static_cast<int>(glyphs_.size()));
    glyphs_.clear();
  }

 private:
  struct Shaped {
    std::vector<cairo_glyph_t> glyphs;  // from the origin
    cairo_text_extents_t extents{};
  };

  const Shaped& shapedOf(const std::string& text) {
    const auto known = shaped_.find(text);
    if (known != shaped_.end()) return known->second;
    Shaped shaped;
    cairo_glyph_t* glyphs = nullptr;
    int count = 0;
    if (cairo_scaled_font_text_to_glyphs(font_, 0, 0, text.data(), static_cast<int>(text.size()), &glyphs, &count,
                                         nullptr, nullptr, nullptr) == CAIRO_STATUS_SUCCESS) {
      shaped.glyphs.assign(glyphs, glyphs + count);
      cairo_scaled_font_glyph_extents(font_, glyphs, count, &shaped.extents);
    }
    cairo_glyph_free(glyphs);
    return shaped_.emplace(text, std::move(shaped)).first->second;
  }

  void place(const Shaped& shaped, double x, double y) {
    for (cairo_glyph_t g : shaped.glyphs) glyphs_.push_back({g.index, g.x + x, g.y + y});
  }

  cairo_scaled_font_t* font_;
  std::map<std::string, Shaped> shaped_;
  std::vector<cairo_glyph_t> glyphs_;
};

// A quarter of the circle of `radius` about c, from the current point at
// `angle` on through a right angle the way `turn` (+1 or -1) says: the one
// cubic curve that draws it within 0.03 % of its radius, the same at every
// size and flattening tolerance.
void quarterArc(cairo_t* cr, Point c, double radius, double angle, int turn) {
  const double end = angle + turn * M_PI / 2;
  const double handle = radius * 4.0 / 3.0 * std::tan(M_PI / 8);
  const Point to{c.x + radius * std::cos(end), c.y + radius * std::sin(end)};
  cairo_curve_to(cr, c.x + radius * std::cos(angle) - turn * handle * std::sin(angle),
                 c.y + radius * std::sin(angle) + turn * handle * std::cos(angle),
                 to.x + turn * handle * std::sin(end), to.y - turn * handle * std::cos(end), to.x, to.y);
}

// The outline of a key stroke: round ends about the first and last cells'
// centres, as wide as the stroke.
void strokeOutlinePath(cairo_t* cr, Point from, Point to, double radius) {
  const double angle = std::atan2(to.y - from.y, to.x - from.x);
  const double side = angle - M_PI / 2;
  cairo_move_to(cr, to.x + radius * std::cos(side), to.y + radius * std::sin(side));
  quarterArc(cr, to, radius, side, 1);
  quarterArc(cr, to, radius, angle, 1);
  cairo_line_to(cr, from.x - radius * std::cos(side), from.y - radius * std::sin(side));
  quarterArc(cr, from, radius, side + M_PI, 1);
  quarterArc(cr, from, radius, angle + M_PI, 1);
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
  GlyphRun numbers(cr);
  for (int c = 1; c <= p.cols; ++c)
    numbers.addCentred(std::to_string(c), l.centreOf(c, 1).x, l.gridTop - l.cell / 2, l.labelSize);
  for (int r = 1; r <= p.rows; ++r)
    numbers.addCentred(std::to_string(r), l.gridLeft - l.cell / 2, l.centreOf(1, r).y, l.labelSize);
  numbers.show(cr);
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

  // The letters: the hidden words' in black, the key's fill letters in grey.
  const std::vector<std::vector<bool>> fill = fillCells(p);
  const double letterSize = kLetterShare * l.cell;
  setSheetFont(cr, false, letterSize);
  GlyphRun black(cr), grey(cr);
  for (int r = 1; r <= p.rows; ++r) {
    for (int c = 1; c <= p.cols; ++c) {
      const Point centre = l.centreOf(c, r);
      (l.keyPage && fill[r - 1][c - 1] ? grey : black)
          .addCentred(shownLetter(std::string(1, p.grid[r - 1][c - 1]), l.lowercase), centre.x, centre.y,
                      letterSize);
    }
  }
  cairo_set_source_rgb(cr, 0, 0, 0);
  black.show(cr);
  cairo_set_source_rgb(cr, kFillGrey, kFillGrey, kFillGrey);
  grey.show(cr);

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
  cairo_set_tolerance(cr, kFlatteningTolerance);
  cairo_set_source_rgb(cr, 0, 0, 0);
  for (const SheetLine& line : l.above) showLine(cr, line);
  drawGrid(cr, p, l);

  cairo_set_source_rgb(cr, 0, 0, 0);
  showLine(cr, l.list.heading);
  setSheetFont(cr, false, l.list.size);
  GlyphRun entries(cr);
  for (int i = 0; i < static_cast<int>(l.list.entries.size()); ++i) {
    const Point at = l.list.originOf(i);
    entries.add(l.list.entries[i], at.x, at.y);
  }
  entries.show(cr);
  for (const SheetLine& line : l.below) showLine(cr, line);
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
