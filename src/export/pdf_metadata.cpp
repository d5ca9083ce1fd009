/*
 * Formats one time as text and gives that same text to cairo for both dates, so the two cannot
 * differ, then passes the title on unchanged.
 */
#include "export/pdf_metadata.h"

#include <cairo-pdf.h>

#include <chrono>
#include <cstdio>

namespace qx {
namespace {

// Seconds since the epoch as an ISO 8601 date in UTC, the form the PDF's
// dates are given in.
std::string isoDate(long long seconds) {
  using namespace std::chrono;
  const sys_seconds t{std::chrono::seconds{seconds}};
  // Rounds towards the earlier day, not towards zero, so the time of day is never negative even
  // before 1970: -1 second gives 1969-12-31T23:59:59Z, the day before the epoch plus 86399
  // seconds.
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

void setPdfMetadata(cairo_surface_t* pdf, const std::string& title, long long creationDate) {
  const std::string date = isoDate(creationDate);
  cairo_pdf_surface_set_metadata(pdf, CAIRO_PDF_METADATA_CREATE_DATE, date.c_str());
  cairo_pdf_surface_set_metadata(pdf, CAIRO_PDF_METADATA_MOD_DATE, date.c_str());
  cairo_pdf_surface_set_metadata(pdf, CAIRO_PDF_METADATA_TITLE, title.c_str());
}

}  // namespace qx
