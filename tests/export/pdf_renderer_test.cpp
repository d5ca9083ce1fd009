// The PDF read back by poppler's tools, as a reader of the file sees it.
#include <gtest/gtest.h>

#include <set>
#include <sstream>

#include "export/renderers.h"
#include "export/sheet_layout.h"
#include "export_samples.h"
#include "files/puzzle_record.h"
#include "platform/cp437.h"
#include "support/poppler_tools.h"

namespace qx {
namespace {

using test::hasLine;
using test::pagesOf;
using test::squeezedLines;
using test::wordsOf;

// Looks for the grid rows and the hint as whole lines with their spaces squeezed out, because the
// layout text puts gaps between letters. The listed words are looked up as separate words of the
// page instead, since several may stand on one line.
void expectSheet(const std::string& page, const Puzzle& p) {
  const std::vector<std::string> lines = squeezedLines(page);
  for (int r = 1; r <= p.grid.rows(); ++r)
    EXPECT_TRUE(hasLine(lines, utf8Of(p.grid.rowText(r)))) << "grid row " << utf8Of(p.grid.rowText(r));
  const std::vector<std::string> words = wordsOf(page);
  for (const Entry& e : p.entries)
    EXPECT_NE(std::find(words.begin(), words.end(), e.shown), words.end()) << e.shown;
  // The hint wraps after "bottom," and so is matched as two lines. It names the first entry, which
  // ties the sentence to this puzzle.
  EXPECT_TRUE(hasLine(lines, "Tostartyouoff," + p.firstEntry().shown + "isacrossthebottom,")) << page;
  EXPECT_TRUE(hasLine(lines, "fromlefttoright,endingattherightedge.")) << page;
}

TEST(RenderPdf, ReadsBackAsTheSheetAndItsKey) {
  test::TestState t;
  test::makeDemonstration(t, 4242);
  const Puzzle p = puzzleOf(test::savedRecordOf(t.s));

  const std::vector<std::string> sheetOnly =
      pagesOf(test::popplerOutput("pdftotext -layout", renderPdf(p, Paper::A4, false, 0)));
  // With the key not asked for, the sheet is the whole document.
  ASSERT_EQ(sheetOnly.size(), 1u);
  EXPECT_TRUE(hasLine(squeezedLines(sheetOnly[0]), "ComputerTerms"));
  expectSheet(sheetOnly[0], p);

  const std::string withKey = renderPdf(p, Paper::Letter, true, 0);
  const std::vector<std::string> pages = pagesOf(test::popplerOutput("pdftotext -layout", withKey));
  ASSERT_EQ(pages.size(), 2u);
  expectSheet(pages[0], p);
  const std::vector<std::string> keyLines = squeezedLines(pages[1]);
  EXPECT_TRUE(hasLine(keyLines, "Answerkey"));
  // The numbers above the key's columns run together once squeezed: 17 columns give
  // 1234567891011121314151617.
  std::string columnNumbers;
  for (int c = 1; c <= p.grid.cols(); ++c) columnNumbers += std::to_string(c);
  EXPECT_TRUE(hasLine(keyLines, columnNumbers)) << pages[1];
  for (int r = 1; r <= p.grid.rows(); ++r)  // after its row's number
    EXPECT_TRUE(hasLine(keyLines, std::to_string(r) + utf8Of(p.grid.rowText(r)))) << "key row " << r;

  // pdffonts: two heading lines, then one line per font, named first
  // after the six letters of its subset.
  std::istringstream fonts(test::popplerOutput("pdffonts", withKey));
  std::set<std::string> names;
  // In a line such as "ABCDEF+DejaVuSans-Bold TrueType" the plus sign is at index 6 and the name
  // runs from 7 to the first space. The heading lines have no plus sign there and drop out, and
  // the set merges repeats.
  for (std::string line; std::getline(fonts, line);)
    if (line.size() > 7 && line[6] == '+') names.insert(line.substr(7, line.find(' ') - 7));
  EXPECT_EQ(names, (std::set<std::string>{"DejaVuSans", "DejaVuSans-Bold"}));
}

// Every word box that poppler finds on each page lies on the paper, inside
// half the margin.
void expectInsidePages(const std::string& pdf, size_t pageCount, double width, double height) {
  const std::string boxes = test::popplerOutput("pdftotext -bbox", pdf);
  size_t pages = 0;
  // The space after "<page" keeps closing tags out of the count.
  for (size_t at = boxes.find("<page "); at != std::string::npos; at = boxes.find("<page ", at + 1)) ++pages;
  EXPECT_EQ(pages, pageCount);
  // <word xMin="..." yMin="..." xMax="..." yMax="...">text</word>
  const auto number = [&](size_t word, const std::string& name) {
    // Searches on from the word's own tag, then skips the name and the two characters =" to reach
    // the digits; stod stops at the closing quote.
    return std::stod(boxes.substr(boxes.find(name + "=\"", word) + name.size() + 2));
  };
  int seen = 0;
  for (size_t at = boxes.find("<word "); at != std::string::npos; at = boxes.find("<word ", at + 1), ++seen) {
    const double xMin = number(at, "xMin"), yMin = number(at, "yMin");
    const double xMax = number(at, "xMax"), yMax = number(at, "yMax");
    const size_t text = boxes.find('>', at) + 1;
    // In points, like the boxes and the page size. On Letter, 612 wide, a word may reach from x =
    // 21 to x = 591.
    const double edge = 21;
    EXPECT_TRUE(xMin >= edge && yMin >= edge && xMax <= width - edge && yMax <= height - edge)
        << boxes.substr(text, boxes.find('<', text) - text) << " at " << xMin << "," << yMin << " to " << xMax
        << "," << yMax;
  }
  // An empty page would satisfy the loop above without checking anything, so at least one word
  // must have been found.
  EXPECT_GT(seen, 0);
}

TEST(RenderPdf, OneSheetOfEitherPaperFromOneCellToNineteenSquareWithNinetyFiveWords) {
  const Puzzle largest = puzzleOf(test::largestRecord());
  ASSERT_EQ(largest.entries.size(), 95u);
  // The smallest case: one cell, one word of one letter that is also the hint word, and an empty
  // title.
  const Puzzle single = puzzleOf(test::recordOfPlaces("", {"A"}, {{1, 1, 1}}));
  struct Size {
    Paper paper;
    double width, height;
  };
  // Paper sizes in points, 72 to the inch: Letter is 8.5 x 11 inches, so 612 x 792.
  for (const Size& size : {Size{Paper::A4, 595.276, 841.89}, Size{Paper::Letter, 612, 792}}) {
    for (const Puzzle* p : {&largest, &single}) {
      SCOPED_TRACE(std::to_string(p->grid.cols()) + " columns on " +
                   (size.paper == Paper::A4 ? "A4" : "Letter"));
      const std::string pdf = renderPdf(*p, size.paper, true, 0);
      const std::vector<std::string> pages = pagesOf(test::popplerOutput("pdftotext -layout", pdf));
      ASSERT_EQ(pages.size(), 2u);
      expectSheet(pages[0], *p);
      expectInsidePages(pdf, 2, size.width, size.height);
      const std::string info = test::popplerOutput("pdfinfo", pdf);
      // Compares whole points only, so 595.276 is looked for as 595 and the decimals pdfinfo
      // prints do not matter.
      EXPECT_NE(info.find(std::to_string(static_cast<int>(size.width))), std::string::npos) << info;
    }
  }
}

// The time is an argument in seconds since 1970, so the bytes depend on the call and not on when
// the test runs. Both date fields are read back to show that the argument is what they hold.
TEST(RenderPdf, SameBytesEveryTimeWithTheDateGiven) {
  test::TestState t;
  test::makeDemonstration(t, 12345);
  const Puzzle p = puzzleOf(test::savedRecordOf(t.s));
  const std::string first = renderPdf(p, Paper::A4, true, 1766534400);
  (void)renderSvg(p, Paper::A4, true);  // other cairo surfaces in between change nothing
  EXPECT_EQ(renderPdf(p, Paper::A4, true, 1766534400), first);
  const std::string info = test::popplerOutput("pdfinfo -isodates", first);
  EXPECT_NE(info.find("CreationDate:    2025-12-24T00:00:00Z"), std::string::npos) << info;
  EXPECT_NE(info.find("ModDate:         2025-12-24T00:00:00Z"), std::string::npos) << info;
  // Shows that the time does reach the file; if it were ignored, the equality above would hold for
  // the wrong reason.
  EXPECT_NE(renderPdf(p, Paper::A4, true, 0), first);
}

// Whether the page holds every row of the grid, as its lines or after
// its row numbers (the key's).
bool hasGrid(const std::string& page, const Puzzle& p) {
  const std::vector<std::string> lines = squeezedLines(page);
  // One row missing in both forms is enough to fail. On a key, row 3 reading ABC would appear as
  // 3ABC.
  for (int r = 1; r <= p.grid.rows(); ++r)
    if (!hasLine(lines, utf8Of(p.grid.rowText(r))) &&
        !hasLine(lines, std::to_string(r) + utf8Of(p.grid.rowText(r))))
      return false;
  return true;
}

TEST(RenderPdfSet, TheSheetsThenTheKeysEachNumberedAndTitledWithItsSeed) {
  std::vector<Puzzle> set;
  for (uint32_t seed : {4242u, 4243u, 4244u}) {
    test::TestState t;
    test::makeDemonstration(t, seed);
    set.push_back(puzzleOf(test::savedRecordOf(t.s)));
    // The key prints the puzzle's seed field, so it is filled in here with the number the search
    // was started from.
    set.back().seed = seed;
  }
  // If two puzzles had the same grid, pages in the wrong order could still pass the grid checks
  // below.
  ASSERT_NE(set[0].grid, set[1].grid);
  SheetOptions options(Paper::A4);
  options.keySeed = true;
  const std::vector<std::string> pages =
      pagesOf(test::popplerOutput("pdftotext -layout", renderPdfSet(set, options, true, 1, 0)));
  // One puzzle to a page: sheets at indexes 0 to 2, then keys at 3 to 5, so puzzle i has its key
  // at 3 + i.
  ASSERT_EQ(pages.size(), 6u);
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE("puzzle " + std::to_string(i + 1));
    const std::vector<std::string> sheet = squeezedLines(pages[i]), key = squeezedLines(pages[3 + i]);
    EXPECT_TRUE(hasLine(sheet, "ComputerTerms")) << pages[i];
    EXPECT_TRUE(hasLine(sheet, "Puzzle" + std::to_string(i + 1))) << pages[i];
    EXPECT_TRUE(hasGrid(pages[i], set[i]));
    expectSheet(pages[i], set[i]);
    EXPECT_TRUE(hasLine(key, "Answerkey,puzzle" + std::to_string(i + 1))) << pages[3 + i];
    EXPECT_TRUE(hasLine(key, "ComputerTerms(seed" + std::to_string(*set[i].seed) + ")")) << pages[3 + i];
    EXPECT_TRUE(hasGrid(pages[3 + i], set[i]));
  }
  // Without being asked for, no key names its seed.
  const std::string unnamed =
      test::popplerOutput("pdftotext -layout", renderPdfSet(set, Paper::A4, true, 1, 0));
  // The search is case-sensitive and covers the whole document, sheets as well as keys. The
  // capitals of the grid cannot match it.
  EXPECT_EQ(unnamed.find("seed"), std::string::npos) << unnamed;
}

TEST(RenderPdfSet, TwoSmallPuzzlesShareAPageAndALargeOneIsRefused) {
  std::vector<Puzzle> set;
  // packedPuzzle starts its draws from a fixed number, so these three share one grid, and it is
  // the numbered headings that tell them apart.
  for (const char* title : {"Pets", "Farm", "Zoo"}) set.push_back(test::packedPuzzle(title, 9, 8, 8));
  for (const Paper paper : {Paper::A4, Paper::Letter}) {
    const std::string pdf = renderPdfSet(set, paper, true, 2, 0);
    // Keys start on a page of their own instead of filling the free half beside the third sheet,
    // hence four pages and not three.
    ASSERT_EQ(pagesOf(test::popplerOutput("pdftotext", pdf)).size(), 4u)
        << "two pages of sheets, two of keys";
    // Each half of each page read by itself: the left and right sheets.
    const Point size = paperSize(paper);
    // Cuts one half out of the page by x, y, width and height. pdftotext works at 72 dots to the
    // inch unless told otherwise, so these numbers are points. On A4 the right half starts at 297.
    const auto half = [&](int page, int side) {
      return test::popplerOutput("pdftotext -layout -f " + std::to_string(page) + " -l " +
                                     std::to_string(page) + " -x " +
                                     std::to_string(static_cast<int>(side * size.x / 2)) + " -y 0 -W " +
                                     std::to_string(static_cast<int>(size.x / 2)) + " -H " +
                                     std::to_string(static_cast<int>(size.y)),
                                 pdf);
    };
    // The puzzles on each page from left to right, as indexes into the set: two sheets, one sheet,
    // two keys, one key.
    const std::vector<std::vector<int>> onPage = {{0, 1}, {2}, {0, 1}, {2}};
    for (int page = 1; page <= 4; ++page) {
      for (int side = 0; side < 2; ++side) {
        SCOPED_TRACE("page " + std::to_string(page) + ", side " + std::to_string(side));
        const std::string text = half(page, side);
        // The half beside the third puzzle must be blank, on its sheet page and on its key page
        // alike.
        if (side >= static_cast<int>(onPage[page - 1].size())) {
          EXPECT_EQ(wordsOf(text).size(), 0u) << text;
          continue;
        }
        const int i = onPage[page - 1][side];
        // Headings count from 1, so page 4's left half, index 2, reads "Answerkey,puzzle3".
        const std::string heading = page <= 2 ? "Puzzle" : "Answerkey,puzzle";
        EXPECT_TRUE(hasLine(squeezedLines(text), heading + std::to_string(i + 1))) << text;
        EXPECT_TRUE(hasGrid(text, set[i])) << text;
      }
    }
    expectInsidePages(pdf, 4, size.x, size.y);
  }

  // Put in the middle, so that the number reported has to be the position of the puzzle that does
  // not fit, counted from 1, and not simply the first or the last.
  set.insert(set.begin() + 1, puzzleOf(test::largestRecord()));
  try {
    (void)renderPdfSet(set, Paper::A4, false, 2, 0);
    // Reached only when nothing was thrown.
    ADD_FAILURE() << "19 x 19 with 95 words on half a page";
  } catch (const SheetDoesNotFit& f) {
    EXPECT_EQ(f.number, 2);
  }
  // The same four puzzles are accepted at one to a page, so it is the half page that is too small
  // for the large one.
  EXPECT_EQ(pagesOf(test::popplerOutput("pdftotext", renderPdfSet(set, Paper::A4, false, 1, 0))).size(), 4u);
}

}  // namespace
}  // namespace qx
