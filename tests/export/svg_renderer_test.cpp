// The SVG pages parsed as XML: the grid's frame, the key's strokes and the
// colour of every letter.
#include <gtest/gtest.h>

#include <algorithm>
#include <barrier>
#include <cctype>
#include <cmath>
#include <map>
#include <set>
#include <thread>

#include "engine/directions.h"
#include "export/renderers.h"
#include "export_samples.h"
#include "files/puzzle_record.h"
#include "printing/print_puzzle.h"
#include "svg_reading.h"

namespace qx {
namespace {

// 72 % of 255 is 183.6, which rounds to 184 in each channel.
constexpr std::array<int, 3> kBlack{0, 0, 0}, kFillGrey{184, 184, 184};  // 72 % grey

// The grid's frame: the one stroked rectangle, its corners from the top
// left round to the bottom left, as left, top, right, bottom.
std::array<double, 4> frameOf(const test::SvgPage& page) {
  // The first stroke that fits is taken as the frame. Four points alone do not make a rectangle,
  // as a move with one cubic curve has four too, so the sides must also run level, upright, level
  // and upright in turn.
  for (const test::SvgStroke& s : page.strokes) {
    const std::vector<Point> v = test::pointsOf(s.path);
    const auto same = [](double a, double b) { return std::abs(a - b) < 0.001; };  // sums of steps
    if (v.size() == 4 && same(v[0].y, v[1].y) && same(v[1].x, v[2].x) && same(v[2].y, v[3].y) &&
        same(v[3].x, v[0].x))
      return {v[0].x, v[0].y, v[1].x, v[2].y};
  }
  // The failure is recorded and the test goes on, so the box returned is one unit wide and high:
  // callers that divide by a cell's size do not divide by zero.
  ADD_FAILURE() << "no frame";
  return {0, 0, 1, 1};
}

// The grid in page units. Columns and rows count from 1 as in the puzzle record, hence the half
// taken off: with left 100 and size 20, column 1 has its centre at 110 and column 3 at 150.
struct Cells {
  double left, top, size;
  double centreX(int col) const { return left + (col - 0.5) * size; }
  double centreY(int row) const { return top + (row - 0.5) * size; }
};

Cells cellsOf(const test::SvgPage& page, int cols, int rows) {
  const auto [left, top, right, bottom] = frameOf(page);
  // The size is taken from the width alone, so the height of a row has to agree with it before
  // centreY can be relied on.
  EXPECT_NEAR((right - left) / cols, (bottom - top) / rows, 0.01) << "square cells";
  return {left, top, (right - left) / cols};
}

using Segment = std::array<double, 4>;  // from x, y to x, y

// Whether the segments are the same up to the SVG's rounding, in any order.
bool sameSegments(std::vector<Segment> found, const std::vector<Segment>& expected) {
  if (found.size() != expected.size()) return false;
  for (const Segment& e : expected) {
    const auto match = std::find_if(found.begin(), found.end(), [&](const Segment& f) {
      // Start is compared with start and end with end, so a stroke drawn from the last letter to
      // the first does not match.
      for (int i = 0; i < 4; ++i)
        if (std::abs(f[i] - e[i]) > 0.02) return false;
      return true;
    });
    if (match == found.end()) return false;
    // A found segment answers for one expected segment and no more. With the equal counts checked
    // above, this makes a one-to-one pairing even where segments repeat; `found` is the function's
    // own copy.
    found.erase(match);
  }
  return true;
}

TEST(RenderSvg, KeyStrokesRunFromTheFirstCellsCentreToTheLastsOfAPuzzleSavedAfterPrinting) {
  test::TestState t;
  test::makeDemonstration(t, 4242);
  // Copied before printing because the expected strokes look their words up through wordIndex, and
  // in a record saved after printing the indexes name other words. The page is rendered from the
  // later record.
  const PuzzleFileRecord made = test::savedRecordOf(t.s);
  PrintOneCopy(t.s);
  const test::SvgPage page = test::readSvg(renderSvg(puzzleOf(test::savedRecordOf(t.s)), Paper::A4, true));
  ASSERT_TRUE(page.wellFormed);
  const Cells cells = cellsOf(page, made.gridCols, made.gridRows);

  std::vector<Segment> expected, found;
  // One row and one column more than the grid has, so that the record's numbers from 1 index it
  // directly; index 0 stays unused.
  std::vector<std::vector<bool>> covered(made.gridRows + 1, std::vector<bool>(made.gridCols + 1, false));
  for (int level = 1; level <= made.wordCount; ++level) {
    const int length =
        static_cast<int>(made.WordList[made.PlacementStack.at(level, stack::wordIndex)].size());
    const engine::DirectionInfo& rule = engine::infoNumbered(made.PlacementStack.at(level, stack::direction));
    const int col = made.PlacementStack.at(level, stack::startCol);
    const int row = made.PlacementStack.at(level, stack::startRow);
    for (int i = 0; i < length; ++i) covered[row + i * rule.dr][col + i * rule.dc] = true;
    // The last letter is length - 1 steps from the first: four letters running right from column 3
    // end at column 6.
    const int lastCol = col + (length - 1) * rule.dc, lastRow = row + (length - 1) * rule.dr;
    expected.push_back(
        {cells.centreX(col), cells.centreY(row), cells.centreX(lastCol), cells.centreY(lastRow)});
  }
  std::set<std::string> colours, outlineColours;
  for (const test::SvgStroke& s : page.strokes) {
    // Looked at before the test for round caps, so that an outline's hue counts whatever its caps
    // are.
    if (s.curved()) outlineColours.insert(s.look.at("stroke"));
    // Round caps tell the key's strokes from the frame and the outlines, which are passed over
    // here.
    if (s.look.count("stroke-linecap") == 0 || s.look.at("stroke-linecap") != "round") continue;
    const std::vector<Point> v = test::pointsOf(s.path);
    ASSERT_EQ(v.size(), 2u) << "one straight line";
    found.push_back({v[0].x, v[0].y, v[1].x, v[1].y});
    colours.insert(s.look.at("stroke"));
    EXPECT_LT(std::stod(s.look.at("stroke-opacity")), 1.0);
  }
  EXPECT_TRUE(sameSegments(found, expected));
  // Each word has one stroke, so as many colours as words means that no two words share one.
  EXPECT_EQ(colours.size(), static_cast<size_t>(made.wordCount));
  EXPECT_EQ(outlineColours.size(), static_cast<size_t>(made.wordCount))
      << "each stroke outlined in its own hue";

  int letters = 0;
  for (const test::SvgUse& g : page.uses) {
    // With left 100 and size 20, x = 145 gives floor(2.25) + 1, column 3. The floor matters left
    // of the grid: x = 95 gives column 0, which is skipped below, where cutting off the decimals
    // would give column 1.
    const int col = static_cast<int>(std::floor((g.x - cells.left) / cells.size)) + 1;
    const int row = static_cast<int>(std::floor((g.y - cells.top) / cells.size)) + 1;
    if (col < 1 || col > made.gridCols || row < 1 || row > made.gridRows) continue;
    ++letters;
    EXPECT_EQ(test::rgbOf(g.fill), covered[row][col] ? kBlack : kFillGrey) << col << "," << row;
  }
  // Without this count, letters missing from the grid would go unnoticed, since the loop checks
  // what it finds.
  EXPECT_EQ(letters, made.gridCols * made.gridRows);
}

TEST(RenderSvg, PagesRenderedOnSeveralThreadsAtOnceAreThePagesRenderedAlone) {
  const Puzzle p = puzzleOf(test::largestRecord());
  constexpr size_t kThreads = 6;
  std::vector<std::string> made(kThreads);
  {
    // Holds each thread until all six have arrived, so that the renderings overlap instead of
    // running one after another.
    std::barrier together(kThreads);
    // The threads join when this vector is destroyed at the end of the block. Declared after the
    // barrier, it goes first, so the barrier outlives its users and `made` is complete before it
    // is read.
    std::vector<std::jthread> threads;
    for (size_t i = 0; i < kThreads; ++i)
      threads.emplace_back([&, i] {
        together.arrive_and_wait();
        // Each thread writes its own element of a vector sized beforehand, so no string is shared.
        // Odd threads render the key and even ones the puzzle page.
        made[i] = renderSvg(p, Paper::A4, i % 2 == 1);
      });
  }
  for (size_t i = 0; i < kThreads; ++i)
    EXPECT_EQ(made[i], renderSvg(p, Paper::A4, i % 2 == 1)) << "thread " << i;
}

TEST(RenderSvg, PuzzlePageHasNoStrokesAndBlackLettersAndTheSameBytesEveryTime) {
  const Puzzle p = puzzleOf(test::largestRecord());
  const std::string svg = renderSvg(p, Paper::Letter, false);
  const test::SvgPage page = test::readSvg(svg);
  ASSERT_TRUE(page.wellFormed);
  // Letter paper is 8.5 by 11 inches, which at 72 points to the inch is 612 by 792.
  EXPECT_EQ(page.root.at("width"), "612pt");
  EXPECT_EQ(page.root.at("height"), "792pt");
  EXPECT_EQ(page.root.at("viewBox"), "0 0 612 792");
  const Cells cells = cellsOf(page, 19, 19);
  EXPECT_GT(cells.size, 15.0);
  // The round cap is how the key test above recognises a word's stroke, so its absence here shows
  // that the sheet gives no answers away.
  for (const test::SvgStroke& s : page.strokes) EXPECT_EQ(s.look.count("stroke-linecap"), 0u);
  for (const test::SvgUse& g : page.uses) EXPECT_EQ(test::rgbOf(g.fill), kBlack);

  (void)renderPdf(p, Paper::A4, true, 0);  // other cairo surfaces in between change nothing
  EXPECT_EQ(renderSvg(p, Paper::Letter, false), svg);
  EXPECT_EQ(renderSvg(p, Paper::Letter, true), renderSvg(p, Paper::Letter, true));
}

// Whether every number of `text` has at most two decimals and no trailing
// zero after its point.
bool toTheHundredth(const std::string& text) {
  for (size_t at = text.find('.'); at != std::string::npos; at = text.find('.', at + 1)) {
    size_t digits = 0;
    while (at + 1 + digits < text.size() && std::isdigit(static_cast<unsigned char>(text[at + 1 + digits])))
      ++digits;
    // `at + digits` is the last digit after the point: "12.25" ends in 5 and passes, "12.50" ends
    // in 0 and fails, as do "3." with no digit and "1.234" with three.
    if (digits == 0 || digits > 2 || text[at + digits] == '0') return false;
  }
  return true;
}

double scaleOf(const std::string& transform) {
  if (!transform.starts_with("scale(") || !transform.ends_with(")")) {
    ADD_FAILURE() << "not a scale: " << transform;
    return 0;
  }
  // "scale(" is six characters and the bracket one more: "scale(0.5)" has ten, of which three are
  // read from the seventh on.
  return std::stod(transform.substr(6, transform.size() - 7));
}

// The box of an outline's points, curves' control points too: as left, top,
// right, bottom.
std::array<double, 4> boxOf(const std::string& d) {
  // Starts inside out, so the first point sets all four sides. A curve stays within the hull of
  // its control points, so the box may be larger than the drawn outline but never smaller.
  std::array<double, 4> box{1e9, 1e9, -1e9, -1e9};
  for (const Point q : test::pointsOf(test::readPathData(d)))
    box = {std::min(box[0], q.x), std::min(box[1], q.y), std::max(box[2], q.x), std::max(box[3], q.y)};
  return box;
}

TEST(RenderSvg, EachGlyphIsOutlinedOnceAndItsSizesAreScaledUsesOfThatOutlinePlacedByXAndYAlone) {
  test::TestState t;
  test::makeDemonstration(t, 4242);
  const PuzzleFileRecord made = test::savedRecordOf(t.s);
  const Puzzle p = puzzleOf(made);
  std::map<std::string, std::string> sheetOutlines;  // by id
  int alike = 0;                                     // the key's outlines of glyphs on the sheet
  // The sheet must come first: its pass fills sheetOutlines, which the key's pass compares with.
  for (const bool key : {false, true}) {
    SCOPED_TRACE(key ? "key" : "sheet");
    const test::SvgPage page = test::readSvg(renderSvg(p, Paper::A4, key));
    ASSERT_TRUE(page.wellFormed);
    EXPECT_EQ(std::set<std::string>(page.ids.begin(), page.ids.end()).size(), page.ids.size())
        << "an id twice";

    std::set<std::string> outlineData, outlinesUsed, sizesUsed;
    for (const auto& [id, definition] : page.defined) {
      const auto& [name, a] = definition;
      if (name == "path") {
        EXPECT_TRUE(outlineData.insert(a.at("d")).second) << "an outline twice: " << id;
        if (!key) {
          sheetOutlines[id] = a.at("d");
        } else if (sheetOutlines.count(id) != 0) {
          EXPECT_EQ(a.at("d"), sheetOutlines[id]) << "as on the sheet";
          ++alike;
        }
      } else {
        ASSERT_EQ(name, "use") << id;
        // The attributes in `defined` are kept as written, so the '#' is cut off here;
        // SvgUse::href comes without it.
        const std::string outline = a.at("href").substr(1);
        ASSERT_EQ(page.defined.count(outline), 1u) << id << " uses " << outline;
        EXPECT_EQ(page.defined.at(outline).first, "path");
        EXPECT_GT(scaleOf(a.at("transform")), 0);
        outlinesUsed.insert(outline);
      }
    }
    // outlinesUsed holds ids already found to be paths, so equal counts mean that no path is left
    // over.
    EXPECT_EQ(outlinesUsed.size(), outlineData.size()) << "an outline no size uses";

    // Each letter of the grid drawn in the middle of its cell, within it.
    const Cells cells = cellsOf(page, made.gridCols, made.gridRows);
    int letters = 0;
    for (const test::SvgUse& u : page.uses) {
      EXPECT_EQ(u.own.size(), 3u) << "href, x and y alone";
      ASSERT_EQ(page.defined.count(u.href), 1u) << u.href;
      const test::Attributes& sized = page.defined.at(u.href).second;
      // A position here would add to the one on the page's use, and the sums below would no longer
      // give where the glyph lands.
      EXPECT_EQ(sized.count("x") + sized.count("y"), 0u) << u.href;
      // Noted before the grid check, so that sizes used for text outside the grid count as well.
      sizesUsed.insert(u.href);
      const int col = static_cast<int>(std::floor((u.x - cells.left) / cells.size)) + 1;
      const int row = static_cast<int>(std::floor((u.y - cells.top) / cells.size)) + 1;
      if (col < 1 || col > made.gridCols || row < 1 || row > made.gridRows) continue;
      ++letters;
      const double scale = scaleOf(sized.at("transform"));
      const auto [left, top, right, bottom] =
          boxOf(page.defined.at(sized.at("href").substr(1)).second.at("d"));
      // The outline is scaled first and then moved by the use: with x 100, scale 0.5 and a box
      // from 2 to 22, the middle lies at 100 + 0.5 * 12 = 106.
      EXPECT_NEAR(u.x + scale * (left + right) / 2, cells.centreX(col), 0.02) << col << "," << row;
      // y grows downwards, so the top is the smaller value. Upright, the letter need only stay
      // inside its cell, not sit in the middle.
      EXPECT_GT(u.y + scale * top, cells.centreY(row) - cells.size / 2) << col << "," << row;
      EXPECT_LT(u.y + scale * bottom, cells.centreY(row) + cells.size / 2) << col << "," << row;
    }
    EXPECT_EQ(letters, made.gridCols * made.gridRows);
    // What is defined besides the outlines are the sizes, and each must have been named by some
    // use.
    EXPECT_EQ(sizesUsed.size(), page.defined.size() - outlineData.size()) << "a size no text uses";
  }
  EXPECT_GE(alike, 26) << "the grid's letters at least";
}

TEST(RenderSvg, NumbersGoToTheHundredthAndNothingInThePageNeedsEscapingInAJsonString) {
  test::TestState t;
  test::makeDemonstration(t, 4242);
  const Puzzle p = puzzleOf(test::savedRecordOf(t.s));
  for (const Paper paper : {Paper::A4, Paper::Letter})
    for (const bool key : {false, true}) {
      const std::string svg = renderSvg(p, paper, key);
      const test::SvgPage page = test::readSvg(svg);
      ASSERT_TRUE(page.wellFormed);
      for (const auto& [name, value] : page.values) {
        if (name == "transform") continue;  // a glyph's scale to its size
        EXPECT_TRUE(toTheHundredth(value)) << name << "='" << value << "'";
      }
      // JSON strings must escape double quotes, backslashes and bytes below 0x20. This line covers
      // the first two and the next check the rest, apart from the line end that closes the page.
      EXPECT_EQ(svg.find_first_of("\"\\"), std::string::npos);
      EXPECT_TRUE(std::all_of(svg.begin(), svg.end() - 1, [](char c) {
        return static_cast<unsigned char>(c) >= 0x20;
      })) << "no line end but the last";
      EXPECT_EQ(svg.back(), '\n');
    }
}

}  // namespace
}  // namespace qx
