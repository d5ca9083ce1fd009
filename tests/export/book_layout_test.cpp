/*
 * Checks the measures and the pagination of a puzzle book, in points of 72 to the inch. Gutters
 * and page boxes are tested alone first; later tests lay out whole books of real puzzles and
 * compare them with the plan or with the page boxes. bookPlan needs just the number of puzzles in
 * each chapter, so its counts must agree with what bookPages builds from the puzzles themselves.
 * Page numbers start at 1 but puzzle indices and the vector of pages at 0, so page n is pages[n -
 * 1].
 */
#include "export/book_layout.h"

#include <gtest/gtest.h>

#include <variant>

#include "export/sheet_drawing.h"
#include "export/sheet_font.h"
#include "make/make_puzzle.h"

namespace qx {
namespace {

// Makes a square puzzle of ten words from a fixed seed. std::get throws if makePuzzle gives
// anything but a Puzzle, so a side too small for the words ends the test here.
BookPuzzle bookPuzzle(const std::string& title, int side, uint32_t seed,
                      const std::string& chapter = "Easy") {
  MakeRequest r;
  takeEntries(r, parseWordList("lion, tiger, zebra, hippo, rhino, eland, kudu, okapi, gnu, hyena"));
  r.title = title;
  r.size = engine::GridSize{side, side};
  r.seed = seed;
  return {std::get<Puzzle>(makePuzzle(r, {})), chapter};
}

TEST(BookLayout, TheGutterGrowsWithThePageCount) {
  struct Case {
    int pages;
    double inches;
  };
  // The pairs 150 and 151, 300 and 301, 500 and 501 stand on either side of each step, so a limit
  // off by one page fails.
  const Case cases[] = {{1, 0.375},   {24, 0.375},  {150, 0.375}, {151, 0.5},  {300, 0.5},
                        {301, 0.625}, {500, 0.625}, {501, 0.75},  {1200, 0.75}};
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(gutterFor(c.pages), c.inches * 72) << c.pages << " pages";
}

TEST(BookLayout, TheGutterStandsOnTheBindingSideOfEachPage) {
  for (const TrimSize& t : trimSizes()) {
    // One page count from each of the four gutter widths.
    for (const int pages : {40, 200, 420, 640}) {
      const double gutter = gutterFor(pages);
      const PageBox right = pageBox(t.size, 3, pages), left = pageBox(t.size, 4, pages);
      EXPECT_DOUBLE_EQ(right.left, gutter) << t.name;  // a right-hand page: at its left
      EXPECT_DOUBLE_EQ(t.size.x - left.left - left.width, gutter)
          << t.name;  // a left-hand page: at its right
      EXPECT_DOUBLE_EQ(t.size.x - right.left - right.width, kOuterMargin) << t.name;
      EXPECT_DOUBLE_EQ(left.left, kOuterMargin) << t.name;
      EXPECT_GE(kOuterMargin, 0.25 * 72);
      EXPECT_GE(left.top, 0.25 * 72);
      EXPECT_GE(t.size.y - left.top - left.height, 0.25 * 72);
    }
  }
}

TEST(BookLayout, TrimSizesInPoints) {
  struct Case {
    const char* name;
    double width, height;
  };
  const Case cases[] = {{"6x9", 432, 648},
                        {"8x10", 576, 720},
                        {"8.5x11", 612, 792},
                        {"a4", 595.276, 841.890},
                        {"a5", 419.528, 595.276}};
  ASSERT_EQ(trimSizes().size(), std::size(cases));
  for (size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_EQ(trimSizes()[i].name, cases[i].name);
    EXPECT_NEAR(trimSizes()[i].size.x, cases[i].width, 0.001);
    EXPECT_NEAR(trimSizes()[i].size.y, cases[i].height, 0.001);
  }
}

TEST(BookLayout, ThePlanCountsTitleContentsPuzzlesAndSolutionPages) {
  BookOptions o;
  o.solutionsPerPage = 4;
  const BookPlan small = bookPlan({9}, o);
  EXPECT_EQ(small.contentsPages, 1);
  EXPECT_EQ(small.solutionPages, 3);
  // Nine solutions at four a page need three pages, 14 in all; the puzzles take pages 3 to 11.
  EXPECT_EQ(small.pages(), 1 + 1 + 9 + 3);
  EXPECT_EQ(small.puzzlePage(0), 3);
  EXPECT_EQ(small.firstSolutionPage(), 12);
  o.solutionsPerPage = 6;
  const BookPlan large = bookPlan({25, 25, 25, 25}, o);
  EXPECT_EQ(large.contentsPages,
            4);  // 105 lines (the chapters' headings and the solutions' among them), 31 a page
  // Sixteen pages of six hold 96 solutions; the last four need a seventeenth.
  EXPECT_EQ(large.solutionPages, 17);
  EXPECT_EQ(large.pages(), 1 + 4 + 100 + 17);
}

TEST(BookLayout, AChapterHeadingNeverEndsAContentsPage) {
  // A 6 x 9 in contents page holds 31 lines: the first chapter's heading
  // and 29 puzzles, then the second's heading would be the last.
  BookOptions o;
  std::vector<BookPuzzle> book;
  for (int i = 0; i < 31; ++i) book.push_back(bookPuzzle("P", 10, 100 + i, i < 29 ? "Easy" : "Hard"));
  const BookPlan plan = bookPlan({29, 2}, o);
  // Two headings, 31 puzzles and the solutions' line make 34 lines, so two pages are needed
  // wherever the second heading falls. Its place is shown only by the text checks below.
  EXPECT_EQ(plan.contentsPages, 2);
  const std::vector<BookPage> pages = bookPages(book, o);
  ASSERT_EQ(static_cast<int>(pages.size()), plan.pages());
  const std::vector<SheetLine>& first = pages[1].lines;
  const std::vector<SheetLine>& second = pages[2].lines;
  EXPECT_EQ(first.at(1).text, "Easy");
  // Puzzle 29's page number ends the first page's contents, then the page's own number.
  EXPECT_EQ(first.at(first.size() - 2).text, std::to_string(plan.puzzlePage(28)));
  EXPECT_EQ(first.back().text, "2");
  EXPECT_EQ(second.at(1).text, "Hard");
}

TEST(BookLayout, LargePrintKeepsTwentyPointLettersAndASixteenPointListOnPuzzleAndSolutionPages) {
  BookOptions o;
  o.trim = Trim::letter;
  o.largePrint = true;
  o.solutionsPerPage = 1;
  const BookPlan plan = bookPlan({1}, o);
  // The same grid is printed on the puzzle's page and again as its solution, so the smaller limit
  // governs.
  const int most = std::min(mostPuzzleSide(o, plan), mostSolutionSide(o, plan));
  EXPECT_GE(most, 12);
  const std::vector<BookPuzzle> book = {bookPuzzle("Savanna", 12, 5)};
  bool fits = false;
  const BookPage page = puzzlePage(book[0], 0, o, plan, fits);
  ASSERT_TRUE(fits);
  const SheetLayout& l = page.sheets.at(0).layout;
  EXPECT_GE(kLetterShare * l.cell, 20 - 1e-9);
  EXPECT_GE(l.list.size, 16);
  for (const SheetLine& line : l.above) EXPECT_GE(line.size, 16) << line.text;     // its title and number
  for (const SheetLine& line : page.lines) EXPECT_GE(line.size, 16) << line.text;  // its page number
  const std::vector<BookPage> pages = bookPages(book, o);
  ASSERT_EQ(pages.size(), 4u);
  EXPECT_GE(kLetterShare * pages[3].sheets.at(0).layout.cell, 20 - 1e-9);

  // A grid wider than the page holds at that size does not fit, nor does
  // a solution in a sixth of a page.
  const BookPuzzle wide = bookPuzzle("Savanna", most + 1, 5);
  // fits is still true from the first call, so this call has to set it to false itself.
  puzzlePage(wide, 0, o, plan, fits);
  EXPECT_FALSE(fits);
  o.solutionsPerPage = 6;
  // puzzlePage reports a misfit through its flag, bookPages by throwing. The 12 x 12 grid that
  // fitted with a page to itself must now fail as a solution, and the exception names the puzzle
  // counted from 1.
  try {
    bookPages(book, o);
    ADD_FAILURE() << "a sixth of a page held a large-print solution";
  } catch (const BookPageDoesNotFit& f) {
    EXPECT_EQ(f.number, 1);
    EXPECT_TRUE(f.solution);
  }
}

TEST(BookLayout, TheSolutionsAreOpaqueGreysAndTheTextBlack) {
  BookOptions o;
  o.solutionsPerPage = 4;
  std::vector<BookPuzzle> book;
  for (int i = 0; i < 5; ++i) book.push_back(bookPuzzle("Animals", 12, 10 + i, i < 2 ? "Easy" : "Hard"));
  const std::vector<BookPage> pages = bookPages(book, o);
  // Title, contents, five puzzles, and two pages for five solutions at four a page.
  ASSERT_EQ(pages.size(), 1u + 1 + 5 + 2);
  int strokes = 0;
  for (const BookPage& page : pages) {
    for (const BookSheet& sheet : page.sheets) {
      for (const SheetMark& mark : sheetMarks(*sheet.puzzle, sheet.layout)) {
        if (const auto* s = std::get_if<StrokedPath>(&mark)) {
          ++strokes;
          EXPECT_EQ(s->opacity, 1);
          EXPECT_TRUE(s->colour.r == s->colour.g && s->colour.g == s->colour.b);
        } else {
          const GlyphRun& run = std::get<GlyphRun>(mark);
          EXPECT_TRUE(run.colour.r == run.colour.g && run.colour.g == run.colour.b);
          // Letters on solution sheets may be any grey, so black is asked of the puzzle sheets
          // alone.
          if (!sheet.layout.keyPage && !run.glyphs.empty()) {
            EXPECT_EQ(run.colour.r, 0);  // a puzzle's letters and words in black
          }
        }
      }
    }
  }
  // Without this count the stroke checks above would pass even if no stroke were found.
  EXPECT_GT(strokes, 5 * 10);  // every word of every solution
}

TEST(BookLayout, ALongTitleIsBrokenIntoLinesOfTheTitlesSize) {
  BookOptions o;
  o.title = "The Great Big Book of Word Searches for Long Winter Evenings";
  const std::vector<BookPage> pages = bookPages({bookPuzzle("Animals", 12, 1)}, o);
  const std::vector<SheetLine>& lines = pages.at(0).lines;
  ASSERT_GE(lines.size(), 3u);  // the title's lines and the count under them
  std::string title;
  // The last line is the puzzle count, so it is left out. Joining the others with single spaces
  // must give back the title, which shows that no word was lost or split at a break.
  for (size_t i = 0; i + 1 < lines.size(); ++i) {
    title += (i > 0 ? " " : "") + lines[i].text;
    EXPECT_EQ(lines[i].size, bookType(false).title) << lines[i].text;
    if (i > 0) {
      EXPECT_GT(lines[i].baseline, lines[i - 1].baseline);
    }
  }
  EXPECT_EQ(title, o.title);
}

TEST(BookLayout, EverythingStaysInsideThePagesMargins) {
  for (const TrimSize& t : trimSizes()) {
    BookOptions o;
    o.trim = t.trim;
    o.solutionsPerPage = 6;
    std::vector<BookPuzzle> book;
    // Seven solutions at six a page run on to a second solutions page.
    for (int i = 0; i < 7; ++i) book.push_back(bookPuzzle("A title of some length", 15, 30 + i));
    const std::vector<BookPage> pages = bookPages(book, o);
    for (size_t n = 0; n < pages.size(); ++n) {
      // The real page number and total go in, since they decide the gutter's side and width.
      const PageBox box = pageBox(t.size, static_cast<int>(n) + 1, static_cast<int>(pages.size()));
      for (const BookSheet& sheet : pages[n].sheets) {
        const SheetLayout& l = sheet.layout;
        EXPECT_GE(l.gridLeft, box.left - 1e-9) << t.name << " page " << n + 1;
        EXPECT_LE(l.gridLeft + sheet.puzzle->grid.cols() * l.cell, box.left + box.width + 1e-9) << t.name;
        EXPECT_GE(l.gridTop, box.top);
        EXPECT_LE(l.gridTop + sheet.puzzle->grid.rows() * l.cell, box.top + box.height + 1e-9) << t.name;
      }
      for (const SheetLine& line : pages[n].lines) {
        EXPECT_GE(line.left, box.left - 1e-9) << t.name << " page " << n + 1 << ": " << line.text;
        // textAdvance is the width at size 1, so it is scaled by the line's size to find the right
        // end.
        EXPECT_LE(line.left + line.size * textAdvance(line.bold, line.text), box.left + box.width + 1e-9)
            << t.name << " page " << n + 1 << ": " << line.text;
        EXPECT_GT(line.baseline, box.top);
        // Measured from the trim's edge and not from the box, since the page number may stand
        // below the box but must keep a quarter inch from the edge.
        EXPECT_LT(line.baseline, t.size.y - 0.25 * 72) << line.text;  // the page number too
      }
    }
  }
}

}  // namespace
}  // namespace qx
