// The sheet's typeface, loaded from its font files and lent to one rendering
// at a time.
#include "export/sheet_font.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <barrier>
#include <fstream>
#include <optional>
#include <set>
#include <thread>
#include <vector>

#include "export/renderers.h"
#include "export_samples.h"
#include "files/puzzle_record.h"
#include "make/grid_letters.h"
#include "make/letters.h"
#include "make/word_list_file.h"

namespace qx {
namespace {

// The two cases differ in what stands at the path: nothing at all gives FileNotFound, while a file
// that is there but holds no font gives PathFileAccessError.
TEST(SheetFont, AFontFileThatCannotBeLoadedIsNamedWithItsErrorNumber) {
  // The process id in the name keeps test processes that run at once from writing and removing
  // each other's file.
  const std::string notAFont = testing::TempDir() + "qx_not_a_font_" + std::to_string(getpid()) + ".ttf";
  std::ofstream(notAFont) << "not a font\n";
  struct Case {
    std::string path;
    int code;
  };
  for (const Case& c :
       {Case{"/nonexistent/DejaVuSans.ttf", err::FileNotFound}, Case{notAFont, err::PathFileAccessError}}) {
    try {
      // The face is destroyed at once so that a load that wrongly succeeds leaks nothing before
      // the failure is recorded.
      cairo_font_face_destroy(loadFontFace(c.path));
      ADD_FAILURE() << c.path << " loaded";
    } catch (const SheetFontFailure& f) {
      EXPECT_EQ(f.path, c.path);
      EXPECT_EQ(f.code, c.code) << c.path;
    }
  }
  std::remove(notAFont.c_str());
}

TEST(SheetFont, EveryCharacterAnEntryMayShowHasItsGlyph) {
  // Punctuation is listed by hand because the loop below adds only what letterOf returns, skipping
  // code points for which it has no letter.
  std::vector<char32_t> shown = {U'\'', U'-', U'.', U' ', kRightQuote};
  // Every letter of every script a grid holds, as a capital and in lowercase.
  for (const auto& [first, last] : kSheetCharacterBlocks)
    for (char32_t c = first; c <= last; ++c)
      if (const std::optional<Letter> letter = letterOf(c))
        shown.insert(shown.end(), {letter->capital, letter->small});
  // The glyph of code point 0 serves as the mark of a missing character: a character that gets the
  // same index has no glyph of its own in that weight.
  for (const bool bold : {false, true})
    for (char32_t c : shown)
      EXPECT_NE(sheetGlyph(bold, c).index, sheetGlyph(bold, 0).index)
          << "U+" << std::hex << static_cast<int>(c);
}

TEST(SheetFont, RenderingsAtOnceHoldFacesOfTheirOwnAndLaterOnesTakeThemAgain) {
  const Puzzle p = puzzleOf(test::largestRecord());
  constexpr size_t kThreads = 6;
  std::vector<std::string> made(kThreads);
  std::vector<std::array<cairo_font_face_t*, 2>> faces(kThreads);
  {
    // Every thread holds its faces until all have theirs.
    std::barrier allLent(kThreads);
    // Declared after the barrier, the threads are joined before it is destroyed, and made and
    // faces are read only once the block has ended.
    std::vector<std::jthread> threads;
    for (size_t i = 0; i < kThreads; ++i)
      threads.emplace_back([&, i] {
        made[i] = renderPdf(p, Paper::A4, true, 0);
        // The faces must stay lent across the barrier. Without the wait, an early thread could
        // give its set back and a later one take it, leaving fewer than 6 x 2 = 12 distinct faces.
        const SheetFaces lent;
        faces[i] = {lent.face(false), lent.face(true)};
        allLent.arrive_and_wait();
      });
  }
  std::set<cairo_font_face_t*> distinct;
  for (const auto& set : faces) distinct.insert(set.begin(), set.end());
  EXPECT_EQ(distinct.size(), 2 * kThreads) << "no face lent to two renderings at once";

  const SheetFaces again;
  EXPECT_TRUE(distinct.count(again.face(false)) == 1 && distinct.count(again.face(true)) == 1)
      << "a set given back is lent again, not loaded anew";
  EXPECT_NE(again.face(false), again.face(true));
  const std::string alone = renderPdf(p, Paper::A4, true, 0);
  // The bytes must equal those of a rendering made alone, so nothing of one thread's drawing may
  // leak into another's.
  for (size_t i = 0; i < kThreads; ++i) EXPECT_EQ(made[i], alone) << "thread " << i;
}

}  // namespace
}  // namespace qx
