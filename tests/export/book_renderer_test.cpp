// The book's PDF read back by poppler's tools, as a printer would take it.
#include "export/book_renderer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <sstream>
#include <variant>

#include "make/make_puzzle.h"
#include "support/poppler_tools.h"

namespace qx {
namespace {

using test::pagesOf;
using test::popplerOutput;

std::vector<BookPuzzle> bookOf(int count, int easy) {
  std::vector<BookPuzzle> book;
  for (int i = 0; i < count; ++i) {
    MakeRequest r;
    takeEntries(r, parseWordList("lion, tiger, zebra, hippo, rhino, eland, kudu, okapi"));
    r.title = "Savanna " + std::to_string(i + 1);
    r.size = engine::GridSize{12, 12};
    r.seed = 100 + i;
    book.push_back({std::get<Puzzle>(makePuzzle(r, {})), i < easy ? "Easy" : "Hard"});
  }
  return book;
}

// The non-blank lines of a page, their blanks at the ends left out.
std::vector<std::string> linesOf(const std::string& page) {
  std::vector<std::string> lines;
  std::istringstream in(page);
  for (std::string line; std::getline(in, line);) {
    const size_t first = line.find_first_not_of(' ');
    if (first != std::string::npos)
      lines.push_back(line.substr(first, line.find_last_not_of(' ') - first + 1));
  }
  return lines;
}

// A contents line "12. Savanna 12 . . . . 14": the text before the dots
// and the page number after them; none for a line without dots.
struct ContentsLine {
  std::string text;
  int page;
};
std::optional<ContentsLine> contentsLine(const std::string& line) {
  const size_t leader = line.find(" . ");
  const size_t last = line.find_last_of(' ');
  if (leader == std::string::npos || line.find_first_not_of("0123456789", last + 1) != std::string::npos)
    return std::nullopt;
  return ContentsLine{line.substr(0, line.find_last_not_of(' ', leader) + 1),
                      std::stoi(line.substr(last + 1))};
}

TEST(RenderBook, TitleContentsPuzzlesAndSolutionsOnTheirPages) {
  const std::vector<BookPuzzle> book = bookOf(9, 4);
  BookOptions o;
  o.title = "Big Cats";
  o.solutionsPerPage = 4;
  const std::string pdf = renderBook(book, o, 0);

  const std::string info = popplerOutput("pdfinfo", pdf);
  EXPECT_NE(info.find("Pages:           14\n"), std::string::npos) << info;  // 1 + 1 + 9 + ceil(9 / 4)
  EXPECT_NE(info.find("Title:           Big Cats\n"), std::string::npos) << info;
  const std::vector<std::string> pages = pagesOf(popplerOutput("pdftotext -layout", pdf));
  ASSERT_GE(pages.size(), 14u);

  const std::vector<std::string> title = linesOf(pages[0]);
  EXPECT_EQ(title, (std::vector<std::string>{"Big Cats", "9 word searches"}));

  // The contents: each chapter, then each puzzle with the page it is on.
  const std::vector<std::string> contents = linesOf(pages[1]);
  EXPECT_EQ(contents.at(0), "Contents");
  EXPECT_EQ(contents.at(1), "Easy");
  EXPECT_EQ(contents.at(6), "Hard");
  std::vector<ContentsLine> listed;
  for (const std::string& line : contents)
    if (std::optional<ContentsLine> l = contentsLine(line)) listed.push_back(*l);
  ASSERT_EQ(listed.size(), 10u);
  for (int i = 0; i < 9; ++i) {
    EXPECT_EQ(listed[i].text, std::to_string(i + 1) + ". Savanna " + std::to_string(i + 1));
    EXPECT_EQ(listed[i].page, 3 + i);
  }
  EXPECT_EQ(listed[9].text, "Solutions");
  EXPECT_EQ(listed[9].page, 12);
  EXPECT_EQ(contents.back(), "2");

  // Each puzzle's page: its title and number at the top, its page number at the foot.
  for (int i = 0; i < 9; ++i) {
    const std::vector<std::string> lines = linesOf(pages[2 + i]);
    EXPECT_EQ(lines.at(0), "Savanna " + std::to_string(i + 1));
    EXPECT_EQ(lines.at(1), "Puzzle " + std::to_string(i + 1));
    EXPECT_EQ(lines.back(), std::to_string(3 + i));
  }
  // The solutions, four to a page, each headed with its puzzle's number.
  for (int s = 0; s < 3; ++s) {
    const std::string& page = pages[11 + s];
    EXPECT_EQ(linesOf(page).at(0), "Solutions");
    EXPECT_EQ(linesOf(page).back(), std::to_string(12 + s));
    for (int i = 4 * s; i < std::min(9, 4 * s + 4); ++i)
      EXPECT_NE(page.find(std::to_string(i + 1) + ". Savanna " + std::to_string(i + 1)), std::string::npos)
          << "solution " << i + 1 << " on page " << 12 + s << ":\n"
          << page;
  }
}

TEST(RenderBook, EveryTrimGivesPagesOfItsSizeAndEmbedsEveryFont) {
  const std::vector<BookPuzzle> book = bookOf(2, 2);
  for (const TrimSize& t : trimSizes()) {
    BookOptions o;
    o.trim = t.trim;
    o.title = "Trim";
    const std::string pdf = renderBook(book, o, 0);
    std::ostringstream size;
    size << "size:  " << std::round(t.size.x * 1000) / 1000 << " x " << std::round(t.size.y * 1000) / 1000
         << " pts";
    const std::string info = popplerOutput("pdfinfo -f 1 -l 99", pdf);
    EXPECT_NE(info.find("Pages:           5\n"), std::string::npos) << info;
    for (int page = 1; page <= 5; ++page) {
      const std::string wanted = "Page    " + std::to_string(page) + " " + size.str();
      EXPECT_NE(info.find(wanted), std::string::npos) << t.name << ": " << wanted << "\n" << info;
    }
    // pdffonts: two heading lines, then a line for each font with "yes" in
    // its emb column (the font's subset is in the file).
    std::istringstream fonts(popplerOutput("pdffonts", pdf));
    std::string line;
    std::getline(fonts, line);
    const size_t emb = line.find("emb");
    ASSERT_NE(emb, std::string::npos);
    std::getline(fonts, line);
    int count = 0;
    for (; std::getline(fonts, line); ++count) EXPECT_EQ(line.substr(emb, 3), "yes") << line;
    EXPECT_EQ(count, 2);  // DejaVu Sans and its bold
  }
}

TEST(RenderBook, NothingIsDrawnTranslucent) {
  const std::string pdf = renderBook(bookOf(3, 1), BookOptions{}, 0);
  // cairo sets a translucent stroke by a graphics state of /CA (stroking)
  // or /ca (filling) below 1, and a translucent image by a soft mask.
  EXPECT_EQ(pdf.find("/CA 0"), std::string::npos);
  EXPECT_EQ(pdf.find("/ca 0"), std::string::npos);
  EXPECT_EQ(pdf.find("/SMask"), std::string::npos);
}

TEST(RenderBook, ProgressCountsEveryPageDrawn) {
  std::vector<int> drawn;
  int total = 0;
  renderBook(bookOf(3, 3), BookOptions{}, 0, [&](int d, int pages) {
    drawn.push_back(d);
    total = pages;
  });
  EXPECT_EQ(total, 1 + 1 + 3 + 1);
  EXPECT_EQ(drawn, (std::vector<int>{1, 2, 3, 4, 5, 6}));
}

}  // namespace
}  // namespace qx
