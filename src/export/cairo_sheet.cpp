#include "export/cairo_sheet.h"

#include <variant>
#include <vector>

#include "export/sheet_drawing.h"
#include "export/sheet_font.h"
#include "platform/failure.h"

namespace qx {
namespace {

// How far, in points, cairo may stray from a curve where it flattens one to
// learn what it covers: the pages are vectors and their curves come out as
// drawn, so a coarser flattening than cairo's (0.1) only saves time. It
// stays well below the thinnest outline: one of twice an outline's width
// was seen to lose the outline.
constexpr double kFlatteningTolerance = 0.5;

void tracePath(cairo_t* cr, const Path& path) {
  for (const PathStep& step : path) {
    switch (step.kind) {
      case PathStep::move: cairo_move_to(cr, step.to.x, step.to.y); break;
      case PathStep::line: cairo_line_to(cr, step.to.x, step.to.y); break;
      case PathStep::curve:
        cairo_curve_to(cr, step.c1.x, step.c1.y, step.c2.x, step.c2.y, step.to.x, step.to.y);
        break;
      case PathStep::quad: {  // as the cubic that draws it
        double x, y;
        cairo_get_current_point(cr, &x, &y);
        const Point c = step.c1, to = step.to;
        cairo_curve_to(cr, x + 2 * (c.x - x) / 3, y + 2 * (c.y - y) / 3, to.x + 2 * (c.x - to.x) / 3,
                       to.y + 2 * (c.y - to.y) / 3, to.x, to.y);
        break;
      }
      case PathStep::close: cairo_close_path(cr); break;
    }
  }
}

void draw(cairo_t* cr, const StrokedPath& s, const SheetFaces&) {
  cairo_set_source_rgba(cr, s.colour.r, s.colour.g, s.colour.b, s.opacity);
  cairo_set_line_width(cr, s.width);
  cairo_set_line_cap(cr, s.roundCap ? CAIRO_LINE_CAP_ROUND : CAIRO_LINE_CAP_BUTT);
  tracePath(cr, s.path);
  cairo_stroke(cr);
}

// The sheet's type, unhinted as its glyphs were measured.
void setSheetFont(cairo_t* cr, cairo_font_face_t* face, double size) {
  cairo_set_font_face(cr, face);
  cairo_set_font_size(cr, size);
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  cairo_set_font_options(cr, options);
  cairo_font_options_destroy(options);
}

void draw(cairo_t* cr, const GlyphRun& run, const SheetFaces& faces) {
  if (run.glyphs.empty()) return;  // an empty line may have no size, which no font takes
  std::vector<cairo_glyph_t> glyphs;
  glyphs.reserve(run.glyphs.size());
  for (const PlacedGlyph& g : run.glyphs) glyphs.push_back({g.glyph->index, g.at.x, g.at.y});
  setSheetFont(cr, faces.face(run.bold), run.size);
  cairo_set_source_rgb(cr, run.colour.r, run.colour.g, run.colour.b);
  cairo_show_glyphs(cr, glyphs.data(), static_cast<int>(glyphs.size()));
}

}  // namespace

void drawMarks(cairo_t* cr, const std::vector<SheetMark>& marks, const SheetFaces& faces) {
  cairo_set_tolerance(cr, kFlatteningTolerance);
  for (const SheetMark& mark : marks) std::visit([&](const auto& m) { draw(cr, m, faces); }, mark);
}

void drawSheetPage(cairo_t* cr, const Puzzle& p, const SheetLayout& l, const SheetFaces& faces) {
  drawMarks(cr, sheetMarks(p, l), faces);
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
