#include "export/sheet_font.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include FT_OUTLINE_H

#include <algorithm>
#include <memory>
#include <mutex>
#include <string_view>
#include <tuple>
#include <unordered_map>

#include "engine/directions.h"
#include "export/sheet_font_files.h"
#include "export/sheet_text.h"
#include "make/grid_letters.h"
#include "make/letters.h"
#include "make/word_list_file.h"
#include "platform/cp437.h"

namespace qx {
namespace {

// The one FreeType library of the process. Each of its faces is used by
// one thread, through cairo.
FT_Library freeType() {
  static const FT_Library library = [] {
    FT_Library made = nullptr;
    if (FT_Init_FreeType(&made) != 0) throw PlatformError{err::OutOfMemory};
    return made;
  }();
  return library;
}

// FT_New_Face and FT_Done_Face change the library's list of faces, which
// FreeType leaves to its caller to guard. No cairo call is made under it.
std::mutex& faceListLock() {
  static std::mutex lock;
  return lock;
}

void doneFace(void* face) {
  const std::lock_guard<std::mutex> lock(faceListLock());
  FT_Done_Face(static_cast<FT_Face>(face));
}

FT_Face openFace(const std::string& path) {
  FT_Face face = nullptr;
  const std::lock_guard<std::mutex> lock(faceListLock());
  if (const FT_Error e = FT_New_Face(freeType(), path.c_str(), 0, &face); e != 0)
    throw SheetFontFailure{{e == FT_Err_Cannot_Open_Resource ? err::FileNotFound : err::PathFileAccessError},
                           path};
  return face;
}

// A glyph's outline in font units, y down as on the sheet: whole numbers,
// and the font's quadratic curves as they are.
class OutlineReader {
 public:
  Path read(FT_Outline& outline) {
    static constexpr FT_Outline_Funcs kSteps{
        [](const FT_Vector* to, void* self) {
          return static_cast<OutlineReader*>(self)->add(PathStep::move, *to);
        },
        [](const FT_Vector* to, void* self) {
          return static_cast<OutlineReader*>(self)->add(PathStep::line, *to);
        },
        [](const FT_Vector* c, const FT_Vector* to, void* self) {
          return static_cast<OutlineReader*>(self)->add(PathStep::quad, *to, *c);
        },
        [](const FT_Vector* c1, const FT_Vector* c2, const FT_Vector* to, void* self) {
          return static_cast<OutlineReader*>(self)->add(PathStep::curve, *to, *c1, *c2);
        },
        0,
        0};
    path_.clear();
    FT_Outline_Decompose(&outline, &kSteps, this);
    if (!path_.empty()) path_.push_back({PathStep::close});
    return std::move(path_);
  }

 private:
  static Point at(const FT_Vector& v) { return {static_cast<double>(v.x), -static_cast<double>(v.y)}; }
  int add(PathStep::Kind kind, const FT_Vector& to, const FT_Vector& c1 = {}, const FT_Vector& c2 = {}) {
    if (kind == PathStep::move && !path_.empty()) path_.push_back({PathStep::close});
    path_.push_back({kind, at(to), at(c1), at(c2)});
    return 0;
  }

  Path path_;
};

// Every character a sheet's texts may hold, each given a place in the
// glyph tables: code page 437, the Latin, Greek and Cyrillic letters a
// grid may hold with the marks among them, the apostrophe as word
// processors type it, and the direction arrows. Place 0 is the font's
// missing glyph.
const std::unordered_map<char32_t, int>& placesOfCharacters() {
  static const std::unordered_map<char32_t, int> places = [] {
    std::unordered_map<char32_t, int> made;
    const auto add = [&](const std::string& utf8) {
      const long c = decodeUtf8Sequence(utf8);
      if (c >= 0) made.emplace(static_cast<char32_t>(c), static_cast<int>(made.size()) + 1);
    };
    for (int code = 0; code < 256; ++code) add(cp437ToUtf8(std::string(1, static_cast<char>(code))));
    const auto addCode = [&](char32_t c) {
      std::string utf8;
      appendUtf8(utf8, c);
      add(utf8);
    };
    // A letter's small letter may lie beyond its block (Ɓ and ɓ).
    for (const auto& [first, last] : kSheetCharacterBlocks)
      for (char32_t c = first; c <= last; ++c) {
        addCode(c);
        if (const std::optional<Letter> letter = letterOf(c)) addCode(letter->small);
      }
    addCode(kRightQuote);
    for (int d = 1; d <= engine::kDirectionCount; ++d) add(directionArrow(d));
    return made;
  }();
  return places;
}

// The glyphs of one of the sheet's fonts, each read from the font file at
// its first use and kept, unchanged, to the end of the process.
class GlyphTable {
 public:
  explicit GlyphTable(const std::string& path)
      : face_(openFace(path)), places_(std::make_unique<Place[]>(placesOfCharacters().size() + 1)) {}

  const SheetGlyph& glyphOf(char32_t c) {
    const auto known = placesOfCharacters().find(c);
    const int at = known == placesOfCharacters().end() ? 0 : known->second;
    Place& place = places_[at];
    std::call_once(place.read, [&] { place.glyph = read(at == 0 ? 0 : FT_Get_Char_Index(face_, c)); });
    return place.glyph;
  }

 private:
  struct Place {
    std::once_flag read;
    SheetGlyph glyph;
  };

  SheetGlyph read(FT_UInt index) {
    const std::lock_guard<std::mutex> lock(faceLock_);  // the face's one glyph slot
    SheetGlyph g;
    g.index = index;
    if (FT_Load_Glyph(face_, index, FT_LOAD_NO_SCALE | FT_LOAD_NO_BITMAP) != 0) return g;
    const double scale = 1.0 / face_->units_per_EM;
    const FT_Glyph_Metrics& m = face_->glyph->metrics;
    g.advance = m.horiAdvance * scale;
    g.unitsPerEm = face_->units_per_EM;
    g.outline = OutlineReader().read(face_->glyph->outline);
    if (m.width > 0 && m.height > 0) {
      g.inkLeft = m.horiBearingX * scale;
      g.inkRight = (m.horiBearingX + m.width) * scale;
    }
    return g;
  }

  FT_Face face_;  // kept to the end of the process, as the glyphs are
  std::mutex faceLock_;
  std::unique_ptr<Place[]> places_;
};

}  // namespace

const SheetGlyph& sheetGlyph(bool bold, char32_t c) {
  if (bold) {
    static GlyphTable boldTable(sheetFontFile(true));
    return boldTable.glyphOf(c);
  }
  static GlyphTable regular(sheetFontFile(false));
  return regular.glyphOf(c);
}

std::vector<const SheetGlyph*> sheetGlyphs(bool bold, const std::string& utf8) {
  std::vector<const SheetGlyph*> glyphs;
  for (size_t at = 0; at < utf8.size();) {
    const int length = std::max(1, utf8SequenceLength(static_cast<uint8_t>(utf8[at])));
    const long c = decodeUtf8Sequence(std::string_view(utf8).substr(at, length));
    glyphs.push_back(&sheetGlyph(bold, c < 0 ? 0 : static_cast<char32_t>(c)));
    at += length;
  }
  return glyphs;
}

double textAdvance(bool bold, const std::string& utf8) {
  double advance = 0;
  for (const SheetGlyph* g : sheetGlyphs(bold, utf8)) advance += g->advance;
  return advance;
}

cairo_font_face_t* loadFontFace(const std::string& path) {
  FT_Face face = openFace(path);
  cairo_font_face_t* cairoFace = cairo_ft_font_face_create_for_ft_face(face, FT_LOAD_NO_HINTING);
  // The FreeType face lives as long as cairo's face of it.
  static const cairo_user_data_key_t kFreeTypeFace{};
  if (cairo_font_face_status(cairoFace) != CAIRO_STATUS_SUCCESS ||
      cairo_font_face_set_user_data(cairoFace, &kFreeTypeFace, face, doneFace) != CAIRO_STATUS_SUCCESS) {
    cairo_font_face_destroy(cairoFace);
    doneFace(face);
    throw PlatformError{err::OutOfMemory};
  }
  return cairoFace;
}

namespace {

// The sets of faces no rendering holds now.
struct FreeFaces {
  std::mutex lock;
  std::vector<std::pair<cairo_font_face_t*, cairo_font_face_t*>> sets;
};
FreeFaces& freeFaces() {
  static FreeFaces* const faces = new FreeFaces;  // lent sets come back until the process ends
  return *faces;
}

}  // namespace

SheetFaces::SheetFaces() {
  {
    FreeFaces& free = freeFaces();
    const std::lock_guard<std::mutex> lock(free.lock);
    if (!free.sets.empty()) {
      std::tie(regular_, bold_) = free.sets.back();
      free.sets.pop_back();
      return;
    }
  }
  regular_ = loadFontFace(sheetFontFile(false));
  try {
    bold_ = loadFontFace(sheetFontFile(true));
  } catch (...) {
    cairo_font_face_destroy(regular_);
    throw;
  }
}

SheetFaces::~SheetFaces() {
  FreeFaces& free = freeFaces();
  const std::lock_guard<std::mutex> lock(free.lock);
  try {
    free.sets.emplace_back(regular_, bold_);
  } catch (...) {  // no room to keep them: released, and loaded again when needed
    cairo_font_face_destroy(regular_);
    cairo_font_face_destroy(bold_);
  }
}

}  // namespace qx
