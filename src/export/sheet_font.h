// The sheet's typeface, DejaVu Sans regular and bold, loaded straight from
// its font files (sheet_font_files.h finds them).
#pragma once

#include <cairo.h>

#include <string>

#include "export/sheet_font_files.h"
#include "export/sheet_path.h"

namespace qx {

// The sheet's regular and bold faces for cairo, lent to one rendering at a
// time: cairo locks a face's sizes while it draws text in them, so
// renderings that shared one face would run one at a time. A set no
// rendering holds is lent again; a new one is loaded only while every set
// is lent, so the command line loads each face once and a server as many
// as it renders at once. Throws SheetFontFailure.
class SheetFaces {
 public:
  SheetFaces();
  ~SheetFaces();
  SheetFaces(const SheetFaces&) = delete;
  SheetFaces& operator=(const SheetFaces&) = delete;

  cairo_font_face_t* face(bool bold) const { return bold ? bold_ : regular_; }

 private:
  cairo_font_face_t* regular_;
  cairo_font_face_t* bold_;
};

// What the sheet needs of one glyph of its type: the glyph's number in its
// font; in type of size 1, how far it moves the pen and the left and right
// edges of its ink (both 0 for a glyph without ink); and its outline from
// the pen's place on the baseline in the font's own units, unitsPerEm to
// the size of the type, y down: whole numbers, with the font's quadratic
// curves, so that a page can give it once for every size.
struct SheetGlyph {
  unsigned index = 0;
  double advance = 0;
  double inkLeft = 0, inkRight = 0;
  Path outline;
  double unitsPerEm = 1;
};

// The glyph of the regular or bold type that shows the character `c`: read
// from the font file once per process, shared by every thread. A character
// a sheet's texts never hold (they hold code page 437, the Latin, Greek
// and Cyrillic letters and the direction arrows) shows the font's
// missing-glyph box. Throws SheetFontFailure.
const SheetGlyph& sheetGlyph(bool bold, char32_t c);

// The glyphs of a UTF-8 text, one for each character.
std::vector<const SheetGlyph*> sheetGlyphs(bool bold, const std::string& utf8);

// How far a UTF-8 text moves the pen, in type of size 1.
double textAdvance(bool bold, const std::string& utf8);

// A face loaded from the font file at `path`, for the caller to release
// with cairo_font_face_destroy. Throws SheetFontFailure.
cairo_font_face_t* loadFontFace(const std::string& path);

}  // namespace qx
