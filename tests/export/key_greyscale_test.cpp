// The answer key as a black-and-white copier gives it: the page rendered in
// grey by poppler, each stroke's outline measured against the paper.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "export/renderers.h"
#include "export/sheet_layout.h"
#include "export_samples.h"
#include "files/puzzle_record.h"
#include "platform/cp437.h"
#include "support/poppler_tools.h"

namespace qx {
namespace {

constexpr double kDotsPerInch = 150;
constexpr double kStrokeRadius = 0.36;  // half a stroke's width, in cells

// A greyscale picture: 0 black to 255 white.
struct Grey {
  int width = 0, height = 0;
  std::string pixels;
  int at(int x, int y) const {
    return static_cast<unsigned char>(pixels[static_cast<size_t>(y) * width + x]);
  }
  // The darkest pixel within two of (x, y).
  int darkestNear(double x, double y) const {
    int darkest = 255;
    for (int dy = -2; dy <= 2; ++dy)
      for (int dx = -2; dx <= 2; ++dx) {
        const int px = static_cast<int>(std::lround(x)) + dx, py = static_cast<int>(std::lround(y)) + dy;
        if (px >= 0 && py >= 0 && px < width && py < height) darkest = std::min(darkest, at(px, py));
      }
    return darkest;
  }
};

// Page `page` of the PDF as pdftoppm -gray renders it (a binary PGM).
Grey greyPage(const std::string& pdf, int page) {
  const std::string base = test::testTempPath("");
  std::ofstream(base + ".pdf", std::ios::binary) << pdf;
  const std::string command = "pdftoppm -gray -r " + std::to_string(static_cast<int>(kDotsPerInch)) + " -f " +
                              std::to_string(page) + " -l " + std::to_string(page) + " -singlefile '" + base +
                              ".pdf' '" + base + "'";
  Grey g;
  if (std::system(command.c_str()) != 0) {
    ADD_FAILURE() << command;
    return g;
  }
  std::ifstream in(base + ".pgm", std::ios::binary);
  std::string magic;
  int most = 0;
  in >> magic >> g.width >> g.height >> most;
  in.get();
  g.pixels.assign(std::istreambuf_iterator<char>(in), {});
  EXPECT_EQ(magic, "P5");
  EXPECT_EQ(most, 255);
  EXPECT_EQ(g.pixels.size(), static_cast<size_t>(g.width) * g.height);
  std::remove((base + ".pdf").c_str());
  std::remove((base + ".pgm").c_str());
  return g;
}

// Every stroke's outline on the key of `p`, measured.
void expectOutlinesShowInGrey(const Puzzle& p) {
  const Grey key = greyPage(renderPdf(p, Paper::A4, true, 0), 2);
  ASSERT_GT(key.width, 0);
  const SheetLayout l = sheetLayout(p, Paper::A4, true);
  const double scale = kDotsPerInch / 72;
  const int paper = key.at(2, 2);
  EXPECT_EQ(paper, 255);

  // Points on each outline: beyond both ends, and on both sides between
  // every two letters, where no letter of the grid stands.
  for (const PlacedEntry& w : p.placements) {
    const std::vector<std::array<int, 2>> cells = cellsOf(p, w);
    const Point from = l.centreOf(cells.front()[0], cells.front()[1]);
    const Point to = l.centreOf(cells.back()[0], cells.back()[1]);
    const double length = std::hypot(to.x - from.x, to.y - from.y);
    const double ux = (to.x - from.x) / length, uy = (to.y - from.y) / length;
    const double r = kStrokeRadius * l.cell;
    std::vector<Point> outline = {{to.x + ux * r, to.y + uy * r}, {from.x - ux * r, from.y - uy * r}};
    const int letters = static_cast<int>(cells.size());
    for (int i = 0; i + 1 < letters; ++i) {
      const double along = (i + 0.5) / (letters - 1);
      const Point between{from.x + (to.x - from.x) * along, from.y + (to.y - from.y) * along};
      outline.push_back({between.x - uy * r, between.y + ux * r});
      outline.push_back({between.x + uy * r, between.y - ux * r});
    }
    for (const Point& at : outline) {
      const int grey = key.darkestNear(at.x * scale, at.y * scale);
      EXPECT_GE(paper - grey, 255 / 3)
          << utf8Of(p.entryOf(w).letters) << " at " << at.x << ", " << at.y << ": grey " << grey;
    }
  }
}

TEST(KeyOnACopier, EveryStrokesOutlineDiffersFromThePaperByAThirdOfTheRange) {
  test::TestState t;
  test::makeDemonstration(t, 4242);
  expectOutlinesShowInGrey(puzzleOf(test::savedRecordOf(t.s)));
  // The thinnest outlines, round the strokes of the smallest cells.
  expectOutlinesShowInGrey(test::packedPuzzle("Puzzle Book", 40, 40, 150));
}

}  // namespace
}  // namespace qx
