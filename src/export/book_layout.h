// Where everything stands on the pages of a puzzle book: its trim sizes,
// the margins (the inner one, the gutter, growing with the page count and
// standing on the left of a right-hand page and on the right of a
// left-hand one), the title page, the contents, one puzzle to a page and
// the solutions at the back, in points from each page's top left corner.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "export/sheet_layout.h"
#include "make/puzzle.h"

namespace qx {

inline constexpr double kPointsPerInch = 72;

enum class Trim { sixByNine, eightByTen, letter, a4, a5 };

struct TrimSize {
  Trim trim;
  std::string_view name;   // as --trim names it: "6x9"
  std::string_view shown;  // as a message names it: "6 x 9 in"
  Point size;              // width and height in points
};

// Every trim, in the order the help lists them.
std::span<const TrimSize> trimSizes();
const TrimSize& trimSize(Trim trim);

// The margins: the outer, top and bottom ones of every page, and the
// inner one by the book's page count: 0.375 in up to 150 pages, 0.5 in up
// to 300, 0.625 in up to 500 and 0.75 in beyond.
inline constexpr double kOuterMargin = 0.375 * kPointsPerInch;
inline constexpr double kTopMargin = 0.5 * kPointsPerInch;
inline constexpr double kBottomMargin = 0.75 * kPointsPerInch;  // the page number stands in it
double gutterFor(int pages);

// The part of page `page` (from 1; odd pages are right-hand pages) of a
// book of `pages` pages that lies inside its margins.
struct PageBox {
  double left, top, width, height;
};
PageBox pageBox(Point trim, int page, int pages);

struct BookOptions {
  Trim trim = Trim::sixByNine;
  bool largePrint = false;  // grid letters of at least 20 pt and the list in 16 pt, solutions too
  int solutionsPerPage = 6;
  std::string title;  // UTF-8
};

// The solutions on a page: 1, 2 (one above the other), 4 or 6 (two across).
inline constexpr int kSolutionsPerPageChoices[] = {1, 2, 4, 6};
bool solutionsPerPageAllowed(int perPage);

// The least sizes the book keeps: the puzzle page's cell and word list,
// the solutions' cell, and the type of its other texts.
struct BookType {
  double cell, wordSize, solutionCell;
  double title, heading, text;  // the title page's title, headings, the contents and page numbers
};
BookType bookType(bool largePrint);

// A puzzle of the book with the chapter it stands in ("Easy").
struct BookPuzzle {
  Puzzle puzzle;
  std::string chapter;
};

// The pages of a book whose chapters hold these many puzzles, in order:
// the title page, the contents, the puzzles and the solutions.
struct BookPlan {
  int puzzles = 0, contentsPages = 0, solutionPages = 0;
  int pages() const { return 1 + contentsPages + puzzles + solutionPages; }
  int puzzlePage(int i) const { return 2 + contentsPages + i; }  // puzzle i from 0
  int firstSolutionPage() const { return 2 + contentsPages + puzzles; }
};
BookPlan bookPlan(const std::vector<int>& chapters, const BookOptions& options);

// The largest square grid that keeps the book's least cell across the
// width of a puzzle page (its word list may ask for a smaller one:
// puzzlePage says whether it fits), and across the width and height of a
// solution's share of a page.
int mostPuzzleSide(const BookOptions& options, const BookPlan& plan);
int mostSolutionSide(const BookOptions& options, const BookPlan& plan);

// A page: its lines of text, and the sheets on it.
struct BookSheet {
  const Puzzle* puzzle;
  SheetLayout layout;
};
struct BookPage {
  std::vector<SheetLine> lines;
  std::vector<BookSheet> sheets;
};

// The page of the book's puzzle i (from 0), and whether it keeps the book's
// least sizes.
BookPage puzzlePage(const BookPuzzle& puzzle, int i, const BookOptions& options, const BookPlan& plan,
                    bool& fits);

// Every page of the book in order. Throws BookPageDoesNotFit.
struct BookPageDoesNotFit {
  int number;     // the puzzle's, from 1
  bool solution;  // its solution, not its page
};
std::vector<BookPage> bookPages(const std::vector<BookPuzzle>& book, const BookOptions& options);

}  // namespace qx
