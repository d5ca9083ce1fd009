#include "export/book_layout.h"

#include <algorithm>
#include <cmath>

#include "export/sheet_font.h"
#include "export/sheet_text.h"

namespace qx {
namespace {

constexpr TrimSize kTrims[] = {
    {Trim::sixByNine, "6x9", "6 x 9 in", {6 * kPointsPerInch, 9 * kPointsPerInch}},
    {Trim::eightByTen, "8x10", "8 x 10 in", {8 * kPointsPerInch, 10 * kPointsPerInch}},
    {Trim::letter, "8.5x11", "8.5 x 11 in", {8.5 * kPointsPerInch, 11 * kPointsPerInch}},
    {Trim::a4, "a4", "A4", {595.276, 841.890}},
    {Trim::a5, "a5", "A5", {419.528, 595.276}},
};

// The inner margin grows in steps with the page count: up to each count, this margin.
struct GutterStep {
  int mostPages;
  double inches;
};
constexpr GutterStep kGutterSteps[] = {{150, 0.375}, {300, 0.5}, {500, 0.625}};
constexpr double kWidestGutter = 0.75;

constexpr double kLineSpacing = 1.5;  // of the contents, in type sizes
constexpr double kGap = 16;
constexpr double kSlotGap = 18;  // between solutions
// The title page's title stands this far down its box, the line under it below.
constexpr double kTitleDrop = 0.3;

double lineHeight(double size) { return kLineSpacing * size; }

// The height the heading of a contents or solutions page takes.
double pageHeadingHeight(const BookType& type) { return lineHeight(type.heading) + kGap; }

int contentsLinesPerPage(const BookOptions& o) {
  const BookType type = bookType(o.largePrint);
  const double room = trimSize(o.trim).size.y - kTopMargin - kBottomMargin - pageHeadingHeight(type);
  return std::max(1, static_cast<int>(room / lineHeight(type.text)));
}

// The solutions' places on a page: columns and rows.
struct SolutionGrid {
  int cols, rows;
};
SolutionGrid solutionGrid(int perPage) {
  return perPage <= 2 ? SolutionGrid{1, perPage} : SolutionGrid{2, perPage / 2};
}

// A solution's place on a page, from 0 in reading order.
PageBox solutionSlot(const PageBox& box, const BookType& type, int perPage, int slot) {
  const SolutionGrid g = solutionGrid(perPage);
  const double top = box.top + pageHeadingHeight(type);
  const double width = (box.width - (g.cols - 1) * kSlotGap) / g.cols;
  const double height = (box.top + box.height - top - (g.rows - 1) * kSlotGap) / g.rows;
  return {box.left + (slot % g.cols) * (width + kSlotGap), top + (slot / g.cols) * (height + kSlotGap), width,
          height};
}

// A puzzle's number and title, as the contents list it and its solution
// is headed: "12. Animals".
std::string numberedTitle(const BookPuzzle& b, int number) {
  const std::string title = b.puzzle.title;
  return std::to_string(number) + "." + (title.empty() ? "" : " " + title);
}

// A solution in its place: the key's grid, without the key's list, under
// its heading, as large as fits.
SheetLayout solutionLayout(const BookPuzzle& b, int number, const PageBox& slot, Point trim,
                           const BookType& type, bool& fits) {
  SheetLayout l;
  l.width = trim.x;
  l.height = trim.y;
  l.keyPage = true;
  l.greyKey = true;
  const double centre = slot.left + slot.width / 2;
  l.above.push_back(centredLine(numberedTitle(b, number), true, type.text, centre, slot.width, slot.top));
  const double top = slot.top + lineHeight(type.text);
  const Puzzle& p = b.puzzle;
  l.cell = std::min(slot.width / p.grid.cols(), (slot.top + slot.height - top) / p.grid.rows());
  fits = l.cell >= type.solutionCell;
  l.gridLeft = centre - p.grid.cols() * l.cell / 2;
  l.gridTop = top;
  return l;
}

// A line at the foot of the page with its number, centred under the box.
SheetLine pageNumberLine(int page, const PageBox& box, Point trim, const BookType& type) {
  SheetLine line =
      centredLine(std::to_string(page), false, type.text, box.left + box.width / 2, box.width, 0);
  line.baseline = trim.y - kBottomMargin / 2;
  return line;
}

SheetLine textAt(std::string text, bool bold, double size, double left, double baseline) {
  return {std::move(text), bold, size, left, baseline};
}

// A contents line: the text at the box's left, the page number at its
// right, and dots between them that stand where the other lines' dots do,
// ending before the widest number.
void addContentsLine(std::vector<SheetLine>& lines, const std::string& text, int page, int lastPage,
                     const PageBox& box, double baseline, const BookType& type) {
  const std::string number = std::to_string(page);
  const double numberWidth = type.text * textAdvance(false, number);
  const double widestNumber = type.text * textAdvance(false, std::to_string(lastPage));
  const double dot = type.text * textAdvance(false, " .");
  const double leaderRight = box.left + box.width - widestNumber - dot / 2;
  // The text keeps room for a few dots; a longer one narrows.
  SheetLine shown = centredLine(text, false, type.text, 0, leaderRight - box.left - 3 * dot, baseline);
  shown.left = box.left;
  shown.baseline = baseline;
  const double textRight = box.left + shown.size * textAdvance(false, text);
  lines.push_back(shown);
  const int last = static_cast<int>((leaderRight - box.left) / dot);  // the dots' places from the box's left
  const int first = static_cast<int>(std::ceil((textRight - box.left) / dot));
  std::string leader;
  for (int k = first; k < last; ++k) leader += " .";
  if (!leader.empty()) lines.push_back(textAt(leader, false, type.text, box.left + first * dot, baseline));
  lines.push_back(textAt(number, false, type.text, box.left + box.width - numberWidth, baseline));
}

// The puzzles in each chapter of the book, in order.
std::vector<int> chapterSizes(const std::vector<BookPuzzle>& book) {
  std::vector<int> sizes;
  for (size_t i = 0; i < book.size(); ++i) {
    if (i == 0 || book[i].chapter != book[i - 1].chapter) sizes.push_back(0);
    ++sizes.back();
  }
  return sizes;
}

// What the contents list, in order: a chapter's heading (page 0) where the
// book has more than one, each puzzle, and the solutions.
struct ContentsEntry {
  std::string text;
  int page;
};
std::vector<ContentsEntry> contentsOf(const std::vector<BookPuzzle>& book, const BookPlan& plan) {
  std::vector<ContentsEntry> entries;
  const bool chapters = chapterSizes(book).size() > 1;
  for (size_t i = 0; i < book.size(); ++i) {
    if (chapters && (i == 0 || book[i].chapter != book[i - 1].chapter))
      entries.push_back({book[i].chapter, 0});
    entries.push_back(
        {numberedTitle(book[i], static_cast<int>(i) + 1), plan.puzzlePage(static_cast<int>(i))});
  }
  entries.push_back({"Solutions", plan.firstSolutionPage()});
  return entries;
}

// Which contents lines are a chapter's heading: one before each chapter's
// puzzles where the book has more than one, then the solutions' line.
std::vector<bool> contentsHeadings(const std::vector<int>& chapters) {
  std::vector<bool> headings;
  for (int size : chapters) {
    if (chapters.size() > 1) headings.push_back(true);
    headings.insert(headings.end(), static_cast<size_t>(size), false);
  }
  headings.push_back(false);
  return headings;
}

// Where each contents page starts, in the contents' lines: as many as a
// page holds, but a chapter's heading never last on its page.
std::vector<size_t> contentsPageStarts(const std::vector<bool>& headings, const BookOptions& o) {
  const size_t perPage = static_cast<size_t>(contentsLinesPerPage(o));
  std::vector<size_t> starts;
  for (size_t first = 0; first < headings.size();) {
    starts.push_back(first);
    size_t end = std::min(first + perPage, headings.size());
    if (end < headings.size() && end - first > 1 && headings[end - 1]) --end;
    first = end;
  }
  return starts;
}

// A text broken at its blanks into lines that fit the width at `size`,
// as many words on each as fit (a word wider than the width alone).
std::vector<std::string> wrapped(const std::string& text, bool bold, double size, double width) {
  std::vector<std::string> lines;
  for (size_t at = 0; at < text.size();) {
    const size_t end = std::min(text.find(' ', at), text.size());
    const std::string word = text.substr(at, end - at);
    at = end + 1;
    if (word.empty()) continue;
    if (!lines.empty() && size * textAdvance(bold, lines.back() + " " + word) <= width)
      lines.back() += " " + word;
    else
      lines.push_back(word);
  }
  return lines;
}

BookPage titlePage(const BookOptions& o, int puzzles, const PageBox& box, const BookType& type) {
  BookPage page;
  const double centre = box.left + box.width / 2;
  double y = box.top + kTitleDrop * box.height;
  for (const std::string& line : wrapped(o.title, true, type.title, box.width)) {
    page.lines.push_back(centredLine(line, true, type.title, centre, box.width, y));
    y += kLineSpacing * page.lines.back().size;
  }
  y += kGap;
  const std::string count = std::to_string(puzzles) + (o.largePrint ? " large-print" : "") +
                            (puzzles == 1 ? " word search" : " word searches");
  page.lines.push_back(centredLine(count, false, type.heading, centre, box.width, y));
  return page;
}

}  // namespace

std::span<const TrimSize> trimSizes() { return kTrims; }

const TrimSize& trimSize(Trim trim) {
  return *std::find_if(std::begin(kTrims), std::end(kTrims),
                       [&](const TrimSize& t) { return t.trim == trim; });
}

double gutterFor(int pages) {
  for (const GutterStep& step : kGutterSteps)
    if (pages <= step.mostPages) return step.inches * kPointsPerInch;
  return kWidestGutter * kPointsPerInch;
}

PageBox pageBox(Point trim, int page, int pages) {
  const double gutter = gutterFor(pages);
  const bool rightHand = page % 2 == 1;
  return {rightHand ? gutter : kOuterMargin, kTopMargin, trim.x - gutter - kOuterMargin,
          trim.y - kTopMargin - kBottomMargin};
}

bool solutionsPerPageAllowed(int perPage) {
  return std::find(std::begin(kSolutionsPerPageChoices), std::end(kSolutionsPerPageChoices), perPage) !=
         std::end(kSolutionsPerPageChoices);
}

BookType bookType(bool largePrint) {
  // The cell, the word list, the solution's cell; the title, the headings,
  // the other text. Large print: letters of 20 pt fill kLetterShare of
  // their cells.
  if (largePrint) return {20 / kLetterShare, 16, 20 / kLetterShare, 36, 20, 16};
  return {16, 9, 8, 28, 16, 11};
}

BookPlan bookPlan(const std::vector<int>& chapters, const BookOptions& o) {
  BookPlan plan;
  for (int size : chapters) plan.puzzles += size;
  plan.contentsPages = static_cast<int>(contentsPageStarts(contentsHeadings(chapters), o).size());
  plan.solutionPages = (plan.puzzles + o.solutionsPerPage - 1) / o.solutionsPerPage;
  return plan;
}

int mostPuzzleSide(const BookOptions& o, const BookPlan& plan) {
  const PageBox box = pageBox(trimSize(o.trim).size, 1, plan.pages());
  return std::min(static_cast<int>(box.width / bookType(o.largePrint).cell), engine::kMostGridSide);
}

int mostSolutionSide(const BookOptions& o, const BookPlan& plan) {
  const BookType type = bookType(o.largePrint);
  const PageBox slot =
      solutionSlot(pageBox(trimSize(o.trim).size, 1, plan.pages()), type, o.solutionsPerPage, 0);
  const double side = std::min(slot.width, slot.height - lineHeight(type.text));
  return std::clamp(static_cast<int>(side / type.solutionCell), 0, engine::kMostGridSide);
}

BookPage puzzlePage(const BookPuzzle& puzzle, int i, const BookOptions& o, const BookPlan& plan, bool& fits) {
  const Point trim = trimSize(o.trim).size;
  const BookType type = bookType(o.largePrint);
  const int number = plan.puzzlePage(i);
  const PageBox box = pageBox(trim, number, plan.pages());
  SheetOptions sheet;
  sheet.hint = false;
  const SheetFrame frame{trim, box.left, box.top, box.width, box.height, type.cell, type.wordSize, type.text};
  BookPage page;
  page.sheets.push_back(
      {&puzzle.puzzle, sheetLayout(puzzle.puzzle, sheet, false, SheetPlace{i + 1, 0, 1}, frame)});
  fits = page.sheets.back().layout.legible;
  page.lines.push_back(pageNumberLine(number, box, trim, type));
  return page;
}

std::vector<BookPage> bookPages(const std::vector<BookPuzzle>& book, const BookOptions& o) {
  const Point trim = trimSize(o.trim).size;
  const BookType type = bookType(o.largePrint);
  const int count = static_cast<int>(book.size());
  const std::vector<int> chapters = chapterSizes(book);
  const BookPlan plan = bookPlan(chapters, o);
  std::vector<BookPage> pages;
  pages.push_back(titlePage(o, count, pageBox(trim, 1, plan.pages()), type));

  const std::vector<ContentsEntry> contents = contentsOf(book, plan);
  std::vector<size_t> starts = contentsPageStarts(contentsHeadings(chapters), o);
  starts.push_back(contents.size());
  for (size_t c = 0; c + 1 < starts.size(); ++c) {
    const int number = static_cast<int>(pages.size()) + 1;
    const PageBox box = pageBox(trim, number, plan.pages());
    BookPage page;
    page.lines.push_back(
        centredLine("Contents", true, type.heading, box.left + box.width / 2, box.width, box.top));
    double baseline = box.top + pageHeadingHeight(type) + kCapHeight * type.text;
    for (size_t k = starts[c]; k < starts[c + 1]; ++k) {
      const ContentsEntry& e = contents[k];
      if (e.page == 0)
        page.lines.push_back(textAt(e.text, true, type.text, box.left, baseline));
      else
        addContentsLine(page.lines, e.text, e.page, plan.pages(), box, baseline, type);
      baseline += lineHeight(type.text);
    }
    page.lines.push_back(pageNumberLine(number, box, trim, type));
    pages.push_back(std::move(page));
  }

  for (int i = 0; i < count; ++i) {
    bool fits = true;
    pages.push_back(puzzlePage(book[i], i, o, plan, fits));
    if (!fits) throw BookPageDoesNotFit{i + 1, false};
  }

  for (int first = 0; first < count; first += o.solutionsPerPage) {
    const int number = static_cast<int>(pages.size()) + 1;
    const PageBox box = pageBox(trim, number, plan.pages());
    BookPage page;
    page.lines.push_back(
        centredLine("Solutions", true, type.heading, box.left + box.width / 2, box.width, box.top));
    for (int i = first; i < std::min(count, first + o.solutionsPerPage); ++i) {
      bool fits = true;
      const PageBox slot = solutionSlot(box, type, o.solutionsPerPage, i - first);
      page.sheets.push_back({&book[i].puzzle, solutionLayout(book[i], i + 1, slot, trim, type, fits)});
      if (!fits) throw BookPageDoesNotFit{i + 1, true};
    }
    page.lines.push_back(pageNumberLine(number, box, trim, type));
    pages.push_back(std::move(page));
  }
  return pages;
}

}  // namespace qx
