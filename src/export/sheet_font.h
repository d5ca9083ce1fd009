// The sheet's typeface, DejaVu Sans regular and bold, loaded straight from
// its font files: no font search runs, and each thread that renders loads
// the faces once for itself.
#pragma once

#include <cairo.h>

#include <string>

#include "platform/failure.h"

namespace qx {

// A font file of the sheet that could not be loaded: missing (error 53) or
// not a font (error 75). The renderers cannot draw a sheet without it.
struct SheetFontFailure : PlatformError {
  std::string path;
};

// The face of the sheet's regular or bold type, this thread's own: cairo
// locks a face's sizes while it shapes or draws text in them, so threads
// that shared one face would render one at a time. The command line
// renders on one thread and loads each face once. Throws SheetFontFailure.
cairo_font_face_t* sheetFace(bool bold);

// A face loaded from the font file at `path`, for the caller to release
// with cairo_font_face_destroy. Throws SheetFontFailure.
cairo_font_face_t* loadFontFace(const std::string& path);

}  // namespace qx
