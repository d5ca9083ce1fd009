// The sheet's typeface, loaded from its font files once per process.
#include "export/sheet_font.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <thread>
#include <vector>

#include "export/renderers.h"
#include "export_samples.h"

namespace qx {
namespace {

TEST(SheetFont, AFontFileThatCannotBeLoadedIsNamedWithItsErrorNumber) {
  const std::string notAFont = testing::TempDir() + "qx_not_a_font_" + std::to_string(getpid()) + ".ttf";
  std::ofstream(notAFont) << "not a font\n";
  struct Case {
    std::string path;
    int code;
  };
  for (const Case& c : {Case{"/nonexistent/DejaVuSans.ttf", err::FileNotFound},
                        Case{notAFont, err::PathFileAccessError}}) {
    try {
      cairo_font_face_destroy(loadFontFace(c.path));
      ADD_FAILURE() << c.path << " loaded";
    } catch (const SheetFontFailure& f) {
      EXPECT_EQ(f.path, c.path);
      EXPECT_EQ(f.code, c.code) << c.path;
    }
  }
  std::remove(notAFont.c_str());
}

TEST(SheetFont, ThreadsRenderingAtOnceShareTheFacesAndMakeTheSameBytes) {
  const FinishedPuzzle p = finishedPuzzleOf(test::largestRecord());
  std::vector<std::string> made(6);
  std::vector<cairo_font_face_t*> faces(made.size());
  {
    std::vector<std::jthread> threads;
    for (size_t i = 0; i < made.size(); ++i)
      threads.emplace_back([&, i] {
        faces[i] = sheetFace(i % 2 == 1);
        made[i] = renderPdf(p, Paper::A4, true, 0);
      });
  }
  const std::string alone = renderPdf(p, Paper::A4, true, 0);  // the faces are loaded by then
  for (size_t i = 0; i < made.size(); ++i) {
    EXPECT_EQ(made[i], alone) << "thread " << i;
    EXPECT_EQ(faces[i], sheetFace(i % 2 == 1)) << "thread " << i;
  }
  EXPECT_NE(sheetFace(false), sheetFace(true));
}

}  // namespace
}  // namespace qx
