#include "export/sheet_font.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <mutex>

#ifndef QX_SANS_FONT
#error "QX_SANS_FONT is the path of DejaVuSans.ttf, found when the build is configured"
#endif
#ifndef QX_SANS_BOLD_FONT
#error "QX_SANS_BOLD_FONT is the path of DejaVuSans-Bold.ttf, found when the build is configured"
#endif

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

}  // namespace

cairo_font_face_t* loadFontFace(const std::string& path) {
  FT_Face face = nullptr;
  {
    const std::lock_guard<std::mutex> lock(faceListLock());
    if (const FT_Error e = FT_New_Face(freeType(), path.c_str(), 0, &face); e != 0)
      throw SheetFontFailure{{e == FT_Err_Cannot_Open_Resource ? err::FileNotFound : err::PathFileAccessError},
                             path};
  }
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

cairo_font_face_t* sheetFace(bool bold) {
  // Loaded at the thread's first use and released when the thread ends
  // (cairo frees a face once nothing of its own still holds it); a failed
  // load is tried again at the next use.
  struct Face {
    cairo_font_face_t* const face;
    explicit Face(const char* path) : face(loadFontFace(path)) {}
    ~Face() { cairo_font_face_destroy(face); }
    Face(const Face&) = delete;
    Face& operator=(const Face&) = delete;
  };
  thread_local const Face regular(QX_SANS_FONT);
  thread_local const Face boldFace(QX_SANS_BOLD_FONT);
  return bold ? boldFace.face : regular.face;
}

}  // namespace qx
