// Puzzles as a PDF: the sheets, then their answer keys, one or two to a page.
#include <cairo-pdf.h>

#include "export/cairo_sheet.h"
#include "export/pdf_metadata.h"
#include "export/renderers.h"
#include "platform/failure.h"

namespace qx {
namespace {

constexpr double kCutLineGrey = 0.6;
constexpr double kCutLineDash = 4;

// A dashed line down the middle of a page of two sheets, to cut along.
void drawCutLine(cairo_t* cr, const SheetLayout& l) {
  cairo_save(cr);
  cairo_set_source_rgb(cr, kCutLineGrey, kCutLineGrey, kCutLineGrey);
  cairo_set_line_width(cr, 0.5);
  cairo_set_dash(cr, &kCutLineDash, 1, 0);
  cairo_move_to(cr, l.width / 2, kSheetMargin / 2);
  cairo_line_to(cr, l.width / 2, l.height - kSheetMargin / 2);
  cairo_stroke(cr);
  cairo_restore(cr);
}

// A sheet in its place; copies of one sheet share their layout.
struct PlacedSheet {
  const Puzzle* puzzle;
  const SheetLayout* layout;
  int slot;
};

// The sheets drawn in their order, a new page wherever one stands at the top.
std::string pdfOfSheets(const std::vector<PlacedSheet>& sheets, const SheetOptions& options,
                        long long creationDate) {
  std::string bytes;
  {
    const Point paper = paperSize(options.paper);
    const CairoSurface surface(cairo_pdf_surface_create_for_stream(appendToString, &bytes, paper.x, paper.y));
    setPdfMetadata(surface.get(), sheets.front().puzzle->title, creationDate);
    const SheetFaces faces;  // held until the surface, which draws in them, is finished
    const CairoContext cr(cairo_create(surface.get()));
    for (size_t i = 0; i < sheets.size(); ++i) {
      const PlacedSheet& sheet = sheets[i];
      if (i > 0 && sheet.slot == 0) cairo_show_page(cr.get());
      if (sheet.slot == 1) drawCutLine(cr.get(), *sheet.layout);
      drawSheetPage(cr.get(), *sheet.puzzle, *sheet.layout, faces);
    }
    finishSurface(surface.get());
  }
  return bytes;
}

}  // namespace

std::string renderPdf(const Puzzle& p, const SheetOptions& options, bool withKey, long long creationDate,
                      int copies) {
  if (copies < 1) throw PlatformError{err::IllegalFunctionCall};
  // Copies of one puzzle are one sheet: they carry no numbers.
  const SheetLayout sheet = sheetLayout(p, options, false, SheetPlace{});
  std::vector<PlacedSheet> sheets(copies, PlacedSheet{&p, &sheet, 0});
  const SheetLayout key = withKey ? sheetLayout(p, options, true, SheetPlace{}) : SheetLayout{};
  if (withKey) sheets.push_back({&p, &key, 0});
  return pdfOfSheets(sheets, options, creationDate);
}

std::string renderPdfSet(const std::vector<Puzzle>& puzzles, const SheetOptions& options, bool withKey,
                         int perPage, long long creationDate) {
  if (puzzles.empty() || perPage < 1 || perPage > kMostSheetsPerPage)
    throw PlatformError{err::IllegalFunctionCall};
  // Every sheet is laid out before any is drawn, so a set that does not
  // fit is refused whole.
  std::vector<SheetLayout> layouts;
  std::vector<PlacedSheet> sheets;
  layouts.reserve(2 * puzzles.size());  // the sheets point into it
  const bool numbered = puzzles.size() > 1;
  for (const bool keyPage : {false, true}) {
    if (keyPage && !withKey) break;
    for (size_t i = 0; i < puzzles.size(); ++i) {
      const SheetPlace place{numbered ? static_cast<int>(i) + 1 : 0, static_cast<int>(i) % perPage, perPage};
      layouts.push_back(sheetLayout(puzzles[i], options, keyPage, place));
      if (perPage > 1 && !layouts.back().legible) throw SheetDoesNotFit{static_cast<int>(i) + 1};
      sheets.push_back({&puzzles[i], &layouts.back(), place.slot});
    }
  }
  return pdfOfSheets(sheets, options, creationDate);
}

}  // namespace qx
