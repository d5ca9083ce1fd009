// The PDF read back by poppler's tools, as a reader of the file sees it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <set>
#include <sstream>

#include "export/renderers.h"
#include "export_samples.h"

namespace qx {
namespace {

// What `command` prints for a file holding `bytes`; pdftotext writes to
// standard output when its output file is "-".
std::string outputFor(const std::string& command, const std::string& bytes) {
  const std::string toStandardOutput = command.starts_with("pdftotext") ? " -" : "";
  // The process number keeps test runs of other builds apart in the shared temporary directory.
  const std::string path = testing::TempDir() + "qx_export_" + std::to_string(getpid()) + "_" +
                           testing::UnitTest::GetInstance()->current_test_info()->name() + ".pdf";
  std::ofstream(path, std::ios::binary) << bytes;
  std::string out;
  FILE* pipe = popen((command + " '" + path + "'" + toStandardOutput + " 2>&1").c_str(), "r");
  if (pipe == nullptr) return out;
  char chunk[4096];
  for (size_t n; (n = fread(chunk, 1, sizeof chunk, pipe)) > 0;) out.append(chunk, n);
  pclose(pipe);
  std::remove(path.c_str());
  return out;
}

std::vector<std::string> pagesOf(const std::string& text) {
  std::vector<std::string> pages;
  std::istringstream in(text);
  for (std::string page; std::getline(in, page, '\f');) pages.push_back(page);
  return pages;
}

// The page's lines with their blanks taken out: a grid row reads as its letters.
std::vector<std::string> squeezedLines(const std::string& page) {
  std::vector<std::string> lines;
  std::istringstream in(page);
  for (std::string line; std::getline(in, line);) {
    std::erase(line, ' ');
    lines.push_back(line);
  }
  return lines;
}

bool hasLine(const std::vector<std::string>& lines, const std::string& wanted) {
  return std::find(lines.begin(), lines.end(), wanted) != lines.end();
}

// The words of a page of `pdftotext -layout`, blank-separated.
std::vector<std::string> wordsOf(const std::string& page) {
  std::vector<std::string> words;
  std::istringstream in(page);
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

void expectSheet(const std::string& page, const FinishedPuzzle& p) {
  const std::vector<std::string> lines = squeezedLines(page);
  for (const std::string& row : p.grid) EXPECT_TRUE(hasLine(lines, row)) << "grid row " << row;
  const std::vector<std::string> words = wordsOf(page);
  for (const std::string& w : p.words) EXPECT_NE(std::find(words.begin(), words.end(), w), words.end()) << w;
  EXPECT_TRUE(hasLine(lines, "Tostartyouoff," + p.hintWord + "isacrossthebottom,")) << page;
  EXPECT_TRUE(hasLine(lines, "fromlefttoright,endingattherightedge.")) << page;
}

TEST(RenderPdf, ReadsBackAsTheSheetAndItsKey) {
  test::TestState t;
  test::makeDemonstration(t, 4242);
  const FinishedPuzzle p = finishedPuzzleOf(test::savedRecordOf(t.s));

  const std::vector<std::string> sheetOnly =
      pagesOf(outputFor("pdftotext -layout", renderPdf(p, Paper::A4, false, 0)));
  ASSERT_EQ(sheetOnly.size(), 1u);
  EXPECT_TRUE(hasLine(squeezedLines(sheetOnly[0]), "ComputerTerms"));
  expectSheet(sheetOnly[0], p);

  const std::string withKey = renderPdf(p, Paper::Letter, true, 0);
  const std::vector<std::string> pages = pagesOf(outputFor("pdftotext -layout", withKey));
  ASSERT_EQ(pages.size(), 2u);
  expectSheet(pages[0], p);
  const std::vector<std::string> keyLines = squeezedLines(pages[1]);
  EXPECT_TRUE(hasLine(keyLines, "Answerkey"));
  std::string columnNumbers;
  for (int c = 1; c <= p.cols; ++c) columnNumbers += std::to_string(c);
  EXPECT_TRUE(hasLine(keyLines, columnNumbers)) << pages[1];
  for (int r = 1; r <= p.rows; ++r)  // after its row's number
    EXPECT_TRUE(hasLine(keyLines, std::to_string(r) + p.grid[r - 1])) << "key row " << r;

  // pdffonts: two heading lines, then one line per font, named first
  // after the six letters of its subset.
  std::istringstream fonts(outputFor("pdffonts", withKey));
  std::set<std::string> names;
  for (std::string line; std::getline(fonts, line);)
    if (line.size() > 7 && line[6] == '+') names.insert(line.substr(7, line.find(' ') - 7));
  EXPECT_EQ(names, (std::set<std::string>{"DejaVuSans", "DejaVuSans-Bold"}));
}

// Every word box that poppler finds on each page lies on the paper, inside
// half the margin.
void expectInsidePages(const std::string& pdf, size_t pageCount, double width, double height) {
  const std::string boxes = outputFor("pdftotext -bbox", pdf);
  size_t pages = 0;
  for (size_t at = boxes.find("<page "); at != std::string::npos; at = boxes.find("<page ", at + 1)) ++pages;
  EXPECT_EQ(pages, pageCount);
  // <word xMin="..." yMin="..." xMax="..." yMax="...">text</word>
  const auto number = [&](size_t word, const std::string& name) {
    return std::stod(boxes.substr(boxes.find(name + "=\"", word) + name.size() + 2));
  };
  int seen = 0;
  for (size_t at = boxes.find("<word "); at != std::string::npos; at = boxes.find("<word ", at + 1), ++seen) {
    const double xMin = number(at, "xMin"), yMin = number(at, "yMin");
    const double xMax = number(at, "xMax"), yMax = number(at, "yMax");
    const size_t text = boxes.find('>', at) + 1;
    const double edge = 21;
    EXPECT_TRUE(xMin >= edge && yMin >= edge && xMax <= width - edge && yMax <= height - edge)
        << boxes.substr(text, boxes.find('<', text) - text) << " at " << xMin << "," << yMin << " to " << xMax
        << "," << yMax;
  }
  EXPECT_GT(seen, 0);
}

TEST(RenderPdf, OneSheetOfEitherPaperFromOneCellToNineteenSquareWithNinetyFiveWords) {
  const FinishedPuzzle largest = finishedPuzzleOf(test::largestRecord());
  ASSERT_EQ(largest.words.size(), 95u);
  const FinishedPuzzle single = finishedPuzzleOf(test::recordOfPlaces("", {"A"}, {{1, 1, 1}}));
  struct Size {
    Paper paper;
    double width, height;
  };
  for (const Size& size : {Size{Paper::A4, 595.276, 841.89}, Size{Paper::Letter, 612, 792}}) {
    for (const FinishedPuzzle* p : {&largest, &single}) {
      SCOPED_TRACE(std::to_string(p->cols) + " columns on " + (size.paper == Paper::A4 ? "A4" : "Letter"));
      const std::string pdf = renderPdf(*p, size.paper, true, 0);
      const std::vector<std::string> pages = pagesOf(outputFor("pdftotext -layout", pdf));
      ASSERT_EQ(pages.size(), 2u);
      expectSheet(pages[0], *p);
      expectInsidePages(pdf, 2, size.width, size.height);
      const std::string info = outputFor("pdfinfo", pdf);
      EXPECT_NE(info.find(std::to_string(static_cast<int>(size.width))), std::string::npos) << info;
    }
  }
}

TEST(RenderPdf, SameBytesEveryTimeWithTheDateGiven) {
  test::TestState t;
  test::makeDemonstration(t, 12345);
  const FinishedPuzzle p = finishedPuzzleOf(test::savedRecordOf(t.s));
  const std::string first = renderPdf(p, Paper::A4, true, 1766534400);
  (void)renderSvg(p, Paper::A4, true);  // other cairo surfaces in between change nothing
  EXPECT_EQ(renderPdf(p, Paper::A4, true, 1766534400), first);
  const std::string info = outputFor("pdfinfo -isodates", first);
  EXPECT_NE(info.find("CreationDate:    2025-12-24T00:00:00Z"), std::string::npos) << info;
  EXPECT_NE(info.find("ModDate:         2025-12-24T00:00:00Z"), std::string::npos) << info;
  EXPECT_NE(renderPdf(p, Paper::A4, true, 0), first);
}

}  // namespace
}  // namespace qx
