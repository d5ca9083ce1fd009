#include "make/shape.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace qx {
namespace {

engine::Mask mirrored(const engine::Mask& m, bool leftRight) {
  engine::Mask out(m.cols(), m.rows());
  for (int r = 1; r <= m.rows(); ++r)
    for (int c = 1; c <= m.cols(); ++c)
      out.set(c, r, leftRight ? m.has(m.cols() + 1 - c, r) : m.has(c, m.rows() + 1 - r));
  return out;
}

// Every built-in shape, small and large, fills its box and keeps the
// symmetry it is drawn with; the shapes differ from one another.
TEST(Shape, EveryBuiltInFillsItsGridAndKeepsItsSymmetryAtTwelveAndThirty) {
  const std::set<std::string> leftRight = {"heart", "star", "circle", "diamond", "triangle", "tree", "cat"};
  const std::set<std::string> upDown = {"circle", "diamond"};
  for (const int side : {12, 30}) {
    std::set<std::vector<std::string>> drawn;
    for (const std::string_view name : shapeNames()) {
      SCOPED_TRACE(std::string(name) + " at " + std::to_string(side));
      const std::optional<Shape> shape = Shape::named(name);
      ASSERT_TRUE(shape);
      const engine::GridSize size = shape->sizeWithSide(side);
      EXPECT_EQ(std::max(size.cols, size.rows), side);
      const engine::Mask mask = shape->maskAt(size);
      const double share = static_cast<double>(mask.cellCount()) / (size.cols * size.rows);
      EXPECT_GT(share, 0.3);
      EXPECT_LT(share, 0.95);
      // The shape reaches across its grid, within a cell of each edge.
      int left = side, right = 0, top = side, bottom = 0;
      for (int r = 1; r <= size.rows; ++r)
        for (int c = 1; c <= size.cols; ++c)
          if (mask.has(c, r)) {
            left = std::min(left, c), right = std::max(right, c);
            top = std::min(top, r), bottom = std::max(bottom, r);
          }
      EXPECT_LE(left, 2);
      EXPECT_GE(right, size.cols - 1);
      EXPECT_LE(top, 2);
      EXPECT_GE(bottom, size.rows - 1);
      if (leftRight.count(std::string(name))) {
        EXPECT_EQ(maskRows(mirrored(mask, true)), maskRows(mask));
      }
      if (upDown.count(std::string(name))) {
        EXPECT_EQ(maskRows(mirrored(mask, false)), maskRows(mask));
      }
      EXPECT_TRUE(drawn.insert(maskRows(mask)).second);
    }
  }
  EXPECT_FALSE(Shape::named("hexagon"));
}

TEST(Shape, AMaskOfTextScalesItsCellsToTheGridKeepingItsProportions) {
  struct Case {
    const char* text;
    engine::GridSize size;
    std::vector<std::string> rows;
  };
  const Case cases[] = {
      {"#.\n.#\n", {4, 4}, {"##..", "##..", "..##", "..##"}},
      // Blank lines around it and trailing blanks left out; a short line ends in no cells.
      {"\n\n##\r\n#\n\n", {2, 2}, {"##", "#."}},
      // Three across and one down, in a square grid: a band across its middle.
      {"###", {3, 3}, {"...", "###", "..."}},
      {"#.#\n###\n", {6, 4}, {"##..##", "##..##", "######", "######"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const ShapeText read = shapeOfText(c.text);
    ASSERT_TRUE(read.shape) << read.problem;
    EXPECT_EQ(maskRows(read.shape->maskAt(c.size)), c.rows);
  }
}

TEST(Shape, AMaskTextThatIsNoMaskIsRefusedSayingWhereAndWhy) {
  const std::pair<std::string, std::string> cases[] = {
      {"##\n#x\n", "line 2, column 2: \"x\" is neither # (a cell) nor . (no cell)"},
      {"\n# #\n", "line 2, column 2: \" \" is neither # (a cell) nor . (no cell)"},
      {"...\n...\n", "the mask has no cell (#)"},
      {"", "the mask has no cell (#)"},
      {std::string(2001, '#'), "a mask has at most 2000 lines of 2000 characters"},
  };
  for (const auto& [text, problem] : cases) {
    SCOPED_TRACE(text.substr(0, 20));
    const ShapeText read = shapeOfText(text);
    EXPECT_FALSE(read.shape);
    EXPECT_EQ(read.problem, problem);
  }
}

}  // namespace
}  // namespace qx
