// The sheet's typeface, loaded from its font files once by each thread that
// renders.
#include "export/sheet_font.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <barrier>
#include <fstream>
#include <set>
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

TEST(SheetFont, ThreadsRenderingAtOnceEachHaveTheirOwnFacesAndMakeTheSameBytes) {
  const FinishedPuzzle p = finishedPuzzleOf(test::largestRecord());
  constexpr size_t kThreads = 6;
  std::vector<std::string> made(kThreads);
  std::vector<std::array<cairo_font_face_t*, 2>> faces(kThreads);
  std::vector<bool> kept(kThreads);
  {
    // Every thread holds its faces until all have looked theirs up, so no
    // two of them can be the same memory one after the other.
    std::barrier allLoaded(kThreads);
    std::vector<std::jthread> threads;
    for (size_t i = 0; i < kThreads; ++i)
      threads.emplace_back([&, i] {
        faces[i] = {sheetFace(false), sheetFace(true)};
        made[i] = renderPdf(p, Paper::A4, true, 0);
        kept[i] = faces[i][0] == sheetFace(false) && faces[i][1] == sheetFace(true);
        allLoaded.arrive_and_wait();
      });
  }
  const std::string alone = renderPdf(p, Paper::A4, true, 0);
  std::set<cairo_font_face_t*> distinct = {sheetFace(false), sheetFace(true)};
  for (size_t i = 0; i < kThreads; ++i) {
    EXPECT_EQ(made[i], alone) << "thread " << i;
    EXPECT_TRUE(kept[i]) << "thread " << i << " loaded its faces once";
    distinct.insert(faces[i].begin(), faces[i].end());
  }
  EXPECT_EQ(distinct.size(), 2 * (kThreads + 1)) << "no face shared between threads or faces";
}

}  // namespace
}  // namespace qx
