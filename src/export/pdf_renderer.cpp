// The puzzle as a PDF: the sheet on page 1, the answer key on page 2.
#include <cairo-pdf.h>

#include <chrono>
#include <cstdio>

#include "export/cairo_sheet.h"
#include "export/renderers.h"

namespace qx {
namespace {

// Seconds since the epoch as an ISO 8601 date in UTC, the form the PDF's
// dates are given in.
std::string isoDate(long long seconds) {
  using namespace std::chrono;
  const sys_seconds t{std::chrono::seconds{seconds}};
  const sys_days day = floor<days>(t);
  const year_month_day date{day};
  const hh_mm_ss time{t - day};
  char text[40];
  std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02d:%02d:%02dZ", static_cast<int>(date.year()),
                static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                static_cast<int>(time.hours().count()), static_cast<int>(time.minutes().count()),
                static_cast<int>(time.seconds().count()));
  return text;
}

}  // namespace

std::string renderPdf(const FinishedPuzzle& p, Paper paper, bool withKey, long long creationDate) {
  const SheetLayout sheet = sheetLayout(p, paper, false);
  std::string bytes;
  {
    const CairoSurface surface(
        cairo_pdf_surface_create_for_stream(appendToString, &bytes, sheet.width, sheet.height));
    const std::string date = isoDate(creationDate);
    cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_CREATE_DATE, date.c_str());
    cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_MOD_DATE, date.c_str());
    cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_TITLE, sheetText(p.title).c_str());
    const CairoContext cr(cairo_create(surface.get()));
    drawSheetPage(cr.get(), p, sheet, false);
    if (withKey) {
      cairo_show_page(cr.get());
      drawSheetPage(cr.get(), p, sheetLayout(p, paper, true), true);
    }
    finishSurface(surface.get());
  }
  return bytes;
}

}  // namespace qx
