// The title and dates a PDF carries.
#pragma once

#include <cairo.h>

#include <string>

namespace qx {

// Stamps the title (UTF-8) and, as both the creation and the modification
// date, creationDate in seconds since the epoch (up to kLatestPdfDate).
void setPdfMetadata(cairo_surface_t* pdf, const std::string& title, long long creationDate);

}  // namespace qx
