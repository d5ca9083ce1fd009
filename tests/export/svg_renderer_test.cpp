// The SVG pages parsed as XML: the grid's frame, the key's strokes and the
// colour of every letter.
#include <gtest/gtest.h>
#include <libxml/parser.h>
#include <libxml/tree.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <sstream>

#include "engine/directions.h"
#include "export/renderers.h"
#include "export_samples.h"
#include "files/puzzle_record.h"
#include "printing/print_puzzle.h"

namespace qx {
namespace {

struct Glyph {
  double x, y;       // origin, on the baseline
  std::string fill;  // the fill of the group it is drawn in
};

struct Stroke {
  std::vector<double> d;  // the path's coordinates, without its commands
  std::string style;
  bool curved;  // the path holds curves (arcs)
};

// What the page draws: its stroked paths and its glyphs.
struct Page {
  std::vector<Stroke> paths;
  std::vector<Glyph> glyphs;
};

std::string attribute(xmlNode* node, const char* name) {
  xmlChar* value = xmlGetProp(node, reinterpret_cast<const xmlChar*>(name));
  if (value == nullptr) return {};
  std::string text(reinterpret_cast<char*>(value));
  xmlFree(value);
  return text;
}

// The value of `key` in a style such as "fill:none;stroke-width:1.5;".
std::string styleValue(const std::string& style, const std::string& key) {
  std::istringstream items(style);
  for (std::string item; std::getline(items, item, ';');)
    if (item.starts_with(key + ":")) return item.substr(key.size() + 1);
  return "";
}

void collect(xmlNode* node, bool inDefs, const std::string& fill, Page& page) {
  for (xmlNode* n = node; n != nullptr; n = n->next) {
    if (n->type != XML_ELEMENT_NODE) continue;
    const std::string name(reinterpret_cast<const char*>(n->name));
    const std::string style = attribute(n, "style");
    if (!inDefs && name == "path" && styleValue(style, "fill") == "none") {
      std::vector<double> numbers;
      std::string path = attribute(n, "d");
      const bool curved = path.find('C') != std::string::npos;
      std::replace_if(
          path.begin(), path.end(), [](char c) { return c == 'M' || c == 'L' || c == 'Z'; }, ' ');
      std::istringstream d(path);
      for (double v; d >> v;) numbers.push_back(v);
      page.paths.push_back({numbers, style, curved});
    }
    if (!inDefs && name == "use")
      page.glyphs.push_back({std::stod(attribute(n, "x")), std::stod(attribute(n, "y")), fill});
    const std::string groupFill =
        name == "g" && !styleValue(style, "fill").empty() ? styleValue(style, "fill") : fill;
    collect(n->children, inDefs || name == "defs", groupFill, page);
  }
}

Page parse(const std::string& svg) {
  xmlDoc* doc = xmlReadMemory(svg.data(), static_cast<int>(svg.size()), "page.svg", nullptr, XML_PARSE_NONET);
  EXPECT_NE(doc, nullptr) << "not well-formed XML";
  Page page;
  if (doc == nullptr) return page;
  collect(xmlDocGetRootElement(doc), false, "", page);
  xmlFreeDoc(doc);
  return page;
}

// The grid's frame: the one stroked rectangle, its corners from the top
// left round to the bottom left, as left, top, right, bottom.
std::array<double, 4> frameOf(const Page& page) {
  for (const Stroke& s : page.paths) {
    const std::vector<double>& v = s.d;
    if (v.size() >= 8 && v[1] == v[3] && v[2] == v[4] && v[5] == v[7] && v[6] == v[0])
      return {v[0], v[1], v[2], v[5]};
  }
  ADD_FAILURE() << "no frame";
  return {0, 0, 1, 1};
}

struct Cells {
  double left, top, size;
  double centreX(int col) const { return left + (col - 0.5) * size; }
  double centreY(int row) const { return top + (row - 0.5) * size; }
};

Cells cellsOf(const Page& page, int cols, int rows) {
  const auto [left, top, right, bottom] = frameOf(page);
  EXPECT_NEAR((right - left) / cols, (bottom - top) / rows, 0.01) << "square cells";
  return {left, top, (right - left) / cols};
}

using Segment = std::array<double, 4>;  // from x, y to x, y

// Whether the segments are the same up to the SVG's rounding, in any order.
bool sameSegments(std::vector<Segment> found, const std::vector<Segment>& expected) {
  if (found.size() != expected.size()) return false;
  for (const Segment& e : expected) {
    const auto match = std::find_if(found.begin(), found.end(), [&](const Segment& f) {
      for (int i = 0; i < 4; ++i)
        if (std::abs(f[i] - e[i]) > 0.02) return false;
      return true;
    });
    if (match == found.end()) return false;
    found.erase(match);
  }
  return true;
}

TEST(RenderSvg, KeyStrokesRunFromTheFirstCellsCentreToTheLastsOfAPuzzleSavedAfterPrinting) {
  test::TestState t;
  test::makeDemonstration(t, 4242);
  const PuzzleFileRecord made = test::savedRecordOf(t.s);
  PrintOneCopy(t.s);
  const Page page = parse(renderSvg(puzzleOf(test::savedRecordOf(t.s)), Paper::A4, true));
  const Cells cells = cellsOf(page, made.gridCols, made.gridRows);

  std::vector<Segment> expected, found;
  std::vector<std::vector<bool>> covered(made.gridRows + 1, std::vector<bool>(made.gridCols + 1, false));
  for (int level = 1; level <= made.wordCount; ++level) {
    const int length =
        static_cast<int>(made.WordList[made.PlacementStack.at(level, stack::wordIndex)].size());
    const engine::DirectionInfo& rule = engine::infoNumbered(made.PlacementStack.at(level, stack::direction));
    const int col = made.PlacementStack.at(level, stack::startCol);
    const int row = made.PlacementStack.at(level, stack::startRow);
    for (int i = 0; i < length; ++i) covered[row + i * rule.dr][col + i * rule.dc] = true;
    const int lastCol = col + (length - 1) * rule.dc, lastRow = row + (length - 1) * rule.dr;
    expected.push_back(
        {cells.centreX(col), cells.centreY(row), cells.centreX(lastCol), cells.centreY(lastRow)});
  }
  std::set<std::string> colours, outlineColours;
  for (const Stroke& s : page.paths) {
    if (s.curved) outlineColours.insert(styleValue(s.style, "stroke"));
    if (styleValue(s.style, "stroke-linecap") != "round") continue;
    ASSERT_EQ(s.d.size(), 4u) << "one straight line";
    found.push_back({s.d[0], s.d[1], s.d[2], s.d[3]});
    colours.insert(styleValue(s.style, "stroke"));
    EXPECT_LT(std::stod(styleValue(s.style, "stroke-opacity")), 1.0);
  }
  EXPECT_TRUE(sameSegments(found, expected));
  EXPECT_EQ(colours.size(), static_cast<size_t>(made.wordCount));
  EXPECT_EQ(outlineColours.size(), static_cast<size_t>(made.wordCount))
      << "each stroke outlined in its own hue";

  int letters = 0;
  for (const Glyph& g : page.glyphs) {
    const int col = static_cast<int>(std::floor((g.x - cells.left) / cells.size)) + 1;
    const int row = static_cast<int>(std::floor((g.y - cells.top) / cells.size)) + 1;
    if (col < 1 || col > made.gridCols || row < 1 || row > made.gridRows) continue;
    ++letters;
    EXPECT_EQ(g.fill, covered[row][col] ? "rgb(0%,0%,0%)" : "rgb(72%,72%,72%)") << col << "," << row;
  }
  EXPECT_EQ(letters, made.gridCols * made.gridRows);
}

TEST(RenderSvg, PuzzlePageHasNoStrokesAndBlackLettersAndTheSameBytesEveryTime) {
  const Puzzle p = puzzleOf(test::largestRecord());
  const std::string svg = renderSvg(p, Paper::Letter, false);
  const Page page = parse(svg);
  EXPECT_NE(svg.find(R"(width="612pt" height="792pt")"), std::string::npos);
  const Cells cells = cellsOf(page, 19, 19);
  EXPECT_GT(cells.size, 15.0);
  for (const Stroke& s : page.paths) EXPECT_NE(styleValue(s.style, "stroke-linecap"), "round");
  for (const Glyph& g : page.glyphs) EXPECT_EQ(g.fill, "rgb(0%,0%,0%)");

  (void)renderPdf(p, Paper::A4, true, 0);  // other cairo surfaces in between change nothing
  EXPECT_EQ(renderSvg(p, Paper::Letter, false), svg);
  EXPECT_EQ(renderSvg(p, Paper::Letter, true), renderSvg(p, Paper::Letter, true));
}

}  // namespace
}  // namespace qx
