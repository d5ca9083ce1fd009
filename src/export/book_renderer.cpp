/*
 * Draws a laid-out book page by page on one cairo PDF surface whose output gathers in a string,
 * each page's text lines first and its sheets over them.
 */
#include "export/book_renderer.h"

#include <cairo-pdf.h>

#include "export/cairo_sheet.h"
#include "export/pdf_metadata.h"

namespace qx {

std::string renderBook(const std::vector<BookPuzzle>& book, const BookOptions& options,
                       long long creationDate, const BookProgress& progress) {
  const std::vector<BookPage> pages = bookPages(book, options);
  const Point trim = trimSize(options.trim).size;
  // Outlives the block below because the surface holds its address and appends to it until
  // finished.
  std::string bytes;
  {
    const CairoSurface surface(cairo_pdf_surface_create_for_stream(appendToString, &bytes, trim.x, trim.y));
    setPdfMetadata(surface.get(), options.title, creationDate);
    const SheetFaces faces;  // held until the surface, which draws in them, is finished
    const CairoContext cr(cairo_create(surface.get()));
    for (size_t i = 0; i < pages.size(); ++i) {
      // Ends the previous page, so three pages make two calls; finishing the surface emits the
      // last.
      if (i > 0) cairo_show_page(cr.get());
      std::vector<SheetMark> marks;
      marks.reserve(pages[i].lines.size());
      for (const SheetLine& line : pages[i].lines)
        marks.emplace_back(std::in_place_type<GlyphRun>, lineRun(line));
      drawMarks(cr.get(), marks, faces);
      for (const BookSheet& sheet : pages[i].sheets)
        drawSheetPage(cr.get(), *sheet.puzzle, sheet.layout, faces);
      if (progress) progress(static_cast<int>(i) + 1, static_cast<int>(pages.size()));
    }
    // Writes out the rest of the PDF, so bytes is complete only after this; a cairo failure throws
    // here.
    finishSurface(surface.get());
  }
  return bytes;
}

}  // namespace qx
