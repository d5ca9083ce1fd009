// The outputs of a shaped puzzle with a hidden message: only the shape's
// cells are drawn or written, the sheet asks for the message and the key
// gives it; and a PNG image read as a mask.
#include <cairo.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "export/png_mask.h"
#include "export/renderers.h"
#include "export/sheet_drawing.h"
#include "export/sheet_layout.h"

namespace qx {
namespace {

// . C H .
// D O G S
// . W I .
// COW runs down, DOGS across; H and I are left over and spell "Hi".
Puzzle shapedPets() {
  Puzzle p;
  p.title = "Pets";
  p.entries = {{"dogs", "DOGS", U"DOGS"}, {"cow", "COW", U"COW"}};
  p.grid = engine::Grid(4, 3);
  const char* rows[] = {"\0CH\0", "DOGS", "\0WI\0"};
  for (int r = 1; r <= 3; ++r)
    for (int c = 1; c <= 4; ++c) p.grid.set(c, r, static_cast<uint8_t>(rows[r - 1][c - 1]));
  p.placements = {{1, {2, 1, engine::Direction::down}}, {0, {1, 2, engine::Direction::right}}};
  p.message = HiddenMessage{"Hi", U"HI"};
  return p;
}

TEST(ShapedOutputs, TheTextWritesOnlyTheShapesCellsAndTheKeyMarksTheMessage) {
  EXPECT_EQ(renderText(shapedPets(), true),
            "Pets\n"
            "\n"
            "  C H\n"
            "D O G S\n"
            "  W I\n"
            "\n"
            "FIND:\n"
            "COW    DOGS\n"
            "\n"
            "Words run across, down and diagonally, forwards and backwards.\n"
            "To start you off, COW begins in row 1,\n"
            "column 2 and runs down.\n"
            "The letters left over, read row by row, spell a secret message:\n"
            "\n"
            "___ ___\n"
            "\n"
            "Answer key\n"
            "\n"
            "  C h\n"
            "D O G S\n"
            "  W i\n"
            "\n"
            "STARTS AT (column, row):\n"
            "COW (2, 1) \u2193    DOGS (1, 2) \u2192\n"
            "\n"
            "Secret message: Hi\n");
}

TEST(ShapedOutputs, InLowercaseTheCellsOutsideTheShapeAreBlanksStill) {
  SheetOptions lowercase;
  lowercase.lowercase = true;
  const std::string text = renderText(shapedPets(), false, lowercase);
  EXPECT_EQ(text.find('\0'), std::string::npos);
  EXPECT_NE(text.find("\n  c h\nd o g s\n  w i\n"), std::string::npos) << text;
}

TEST(ShapedOutputs, TheJsonCarriesTheMaskAndTheMessage) {
  const nlohmann::json j = nlohmann::json::parse(renderJson(shapedPets()));
  EXPECT_EQ(j["grid"], nlohmann::json({" CH ", "DOGS", " WI "}));
  EXPECT_EQ(j["mask"], nlohmann::json({".##.", "####", ".##."}));
  EXPECT_EQ(j["message"], nlohmann::json({{"text", "Hi"}, {"letters", "HI"}, {"cells", {{3, 1}, {3, 3}}}}));
}

// The number of each kind of step of a path.
std::map<PathStep::Kind, int> stepsOf(const Path& path) {
  std::map<PathStep::Kind, int> steps;
  for (const PathStep& s : path) ++steps[s.kind];
  return steps;
}

TEST(ShapedOutputs, TheSheetDrawsTheShapesCellsFramedAndTheKeyRingsTheMessage) {
  const Puzzle p = shapedPets();
  for (const bool keyPage : {false, true}) {
    SCOPED_TRACE(keyPage ? "key" : "sheet");
    const std::vector<SheetMark> marks = sheetMarks(p, sheetLayout(p, SheetOptions{}, keyPage));
    std::vector<const StrokedPath*> strokes;
    size_t frameAt = 0;
    for (size_t k = 0; k < marks.size(); ++k)
      if (const auto* s = std::get_if<StrokedPath>(&marks[k])) {
        strokes.push_back(s);
        frameAt = k;
      }
    // The grid's letters, black and grey, are the two runs just before its frame: one for each cell.
    ASSERT_GE(frameAt, 2u);
    EXPECT_EQ(std::get<GlyphRun>(marks[frameAt - 1]).glyphs.size() +
                  std::get<GlyphRun>(marks[frameAt - 2]).glyphs.size(),
              8u);
    // The lines: across the boundaries of cells on both sides, five runs.
    const std::map<PathStep::Kind, int> lines = stepsOf(strokes.front()->path);
    EXPECT_EQ(lines.at(PathStep::move), 5);
    EXPECT_EQ(lines.at(PathStep::line), 5);
    // The frame: one outline of twelve corners about the cross of cells.
    const std::map<PathStep::Kind, int> frame = stepsOf(strokes.back()->path);
    EXPECT_EQ(frame.at(PathStep::move), 1);
    EXPECT_EQ(frame.at(PathStep::line), 11);
    EXPECT_EQ(frame.at(PathStep::close), 1);
    // On the key, a ring of four quarters about each of the message's two letters.
    const auto rings = std::count_if(strokes.begin(), strokes.end(), [](const StrokedPath* s) {
      const std::map<PathStep::Kind, int> steps = stepsOf(s->path);
      return steps.count(PathStep::curve) && steps.at(PathStep::curve) == 8 && steps.at(PathStep::move) == 2;
    });
    EXPECT_EQ(rings, keyPage ? 1 : 0);
  }
}

// A PNG of `width` x `height`, its pixels drawn by `paint`.
std::string pngOf(int width, int height, void (*paint)(cairo_t*)) {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  cairo_t* cr = cairo_create(surface);
  paint(cr);
  cairo_destroy(cr);
  std::string bytes;
  cairo_surface_write_to_png_stream(
      surface,
      [](void* out, const unsigned char* data, unsigned int length) {
        static_cast<std::string*>(out)->append(reinterpret_cast<const char*>(data), length);
        return CAIRO_STATUS_SUCCESS;
      },
      &bytes);
  cairo_surface_destroy(surface);
  return bytes;
}

TEST(PngMask, DarkPixelsAreCellsAndLightOrClearOnesAreNone) {
  // Black on the left, clear at the top right, white below it, a light grey in a corner.
  const std::string png = pngOf(4, 2, [](cairo_t* cr) {
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_rectangle(cr, 0, 0, 2, 2);
    cairo_fill(cr);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_rectangle(cr, 2, 1, 2, 1);
    cairo_fill(cr);
    cairo_set_source_rgb(cr, 0.7, 0.7, 0.7);
    cairo_rectangle(cr, 3, 0, 1, 1);
    cairo_fill(cr);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.6);  // dark enough on white
    cairo_rectangle(cr, 2, 0, 1, 1);
    cairo_fill(cr);
  });
  ASSERT_TRUE(looksLikePng(png));
  const PngMask mask = pngMask(png);
  ASSERT_TRUE(mask.text) << mask.problem;
  EXPECT_EQ(*mask.text, "###.\n##..\n");
}

TEST(PngMask, BytesThatAreNoReadableImageAreRefusedWithTheReason) {
  EXPECT_FALSE(looksLikePng("##..\n"));
  const std::string png = pngOf(3, 3, [](cairo_t*) {});
  const std::pair<std::string, std::string> cases[] = {
      {png.substr(0, png.size() / 2), "not a PNG image that can be read"},
      {"\x89PNG\r\n\x1a\n" + std::string(40, 'x'), "not a PNG image that can be read"},
      {pngOf(2001, 1, [](cairo_t*) {}), "the image has 2001 x 1 pixels; a mask has at most 2000 a side"},
  };
  for (const auto& [bytes, problem] : cases) {
    const PngMask mask = pngMask(bytes);
    EXPECT_FALSE(mask.text);
    EXPECT_EQ(mask.problem, problem);
  }
}

}  // namespace
}  // namespace qx
