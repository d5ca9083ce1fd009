// Print on a .PDF device: the sheets the renderers draw, written as one file.
#include "cli/puzzle_pdf_sheets.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "export/export_samples.h"
#include "export/renderers.h"
#include "files/puzzle_record.h"
#include "platform/console.h"
#include "platform/cp437.h"
#include "printing/print_puzzle.h"
#include "printing/printer_definition_file.h"
#include "support/poppler_tools.h"

namespace qx {
namespace {

using test::hasLine;
using test::pagesOf;
using test::squeezedLines;
using test::wordsOf;

// Serves both as the printer device and as the key looked up in the test's files, so the device
// name must reach the file layer unchanged, backslash included.
const std::string kDevice = "SHEETS\\Class.pdf";

// A state printing to a PDF file with the renderers installed; with
// `made`, holding the demonstration's puzzle.
struct PdfPrinting : test::TestState {
  PuzzlePdfSheets sheets;

  explicit PdfPrinting(bool made = true) {
    if (made) test::makeDemonstration(*this, 4242);
    s.PrinterDefinition = DefaultPrinterDefinition();
    s.PrinterDefinition.printerDevice = kDevice;
    // The state points at this object's own member, so a copy of the struct would still print
    // through the original's sheets.
    s.pdfSheets = &sheets;
  }
  // The PDF of the puzzle as export draws its saved file.
  std::string renderedPdf(int copies) const {
    // Takes the time from the test's clock, which lets the tests compare the printed file with
    // this one byte for byte.
    return renderPdf(puzzleOf(test::savedRecordOf(s)), Paper::A4, true, clock.epochSeconds, copies);
  }
};

// Matches whole words only; their order and number on the page are not checked, and an empty list
// passes.
bool holdsWords(const std::string& page, const std::vector<std::string>& words) {
  const std::vector<std::string> onPage = wordsOf(page);
  return std::all_of(words.begin(), words.end(), [&](const std::string& w) {
    return std::find(onPage.begin(), onPage.end(), w) != onPage.end();
  });
}

TEST(PrintOnAPdfDevice, TheCopiesAskedForThenTheKeyAsTheRenderersDrawThem) {
  PdfPrinting t;
  // Answers the prompt for the number of copies.
  t.console.type("2\r");
  PrintPuzzle(t.s);

  EXPECT_TRUE(t.printer.devices.empty());
  ASSERT_EQ(t.files.content.count(kDevice), 1u);
  const std::string& pdf = t.files.content[kDevice];
  EXPECT_EQ(pdf, t.renderedPdf(2));
  const Puzzle p = puzzleOf(test::savedRecordOf(t.s));
  std::vector<std::string> words;
  for (const Entry& e : p.entries) words.push_back(e.shown);
  // Both lines are centred on 80 columns: 8 letters start at column 40 - 4 = 36, after 35 spaces,
  // and 14 letters at column 40 - 7 = 33, after 32.
  EXPECT_EQ(t.console.text(5), std::string(35, ' ') + "Printing");
  EXPECT_EQ(t.console.text(6), std::string(32, ' ') + "Computer Terms");

  const std::vector<std::string> pages = pagesOf(test::popplerOutput("pdftotext -layout", pdf));
  // Two copies and a single key page, which is not repeated for each copy: pages 0 and 1 are
  // puzzles, page 2 the key.
  ASSERT_EQ(pages.size(), 3u);
  for (int sheet = 0; sheet < 2; ++sheet) {
    SCOPED_TRACE("copy " + std::to_string(sheet + 1));
    const std::vector<std::string> lines = squeezedLines(pages[sheet]);
    // The squeezed lines have no spaces, so the title is looked for as one word and a grid row
    // matches however widely its letters are set.
    EXPECT_TRUE(hasLine(lines, "ComputerTerms")) << pages[sheet];
    for (int r = 1; r <= p.grid.rows(); ++r)
      EXPECT_TRUE(hasLine(lines, utf8Of(p.grid.rowText(r)))) << utf8Of(p.grid.rowText(r));
    EXPECT_TRUE(holdsWords(pages[sheet], words)) << pages[sheet];
  }
  EXPECT_TRUE(hasLine(squeezedLines(pages[2]), "Answerkey")) << pages[2];
  EXPECT_NE(pages[2].find("Computer Terms"), std::string::npos) << pages[2];
  EXPECT_TRUE(holdsWords(pages[2], words)) << pages[2];
}

TEST(PrintOnAPdfDevice, AFullDiskLeavesTheOldFileAndRetryWritesItWhole) {
  const std::string old = "the sheets printed last week";
  for (const bool retry : {false, true}) {
    SCOPED_TRACE(retry ? "R" : "at the error");
    PdfPrinting t;
    t.files.content[kDevice] = old;
    // Queues one failure, so the first attempt meets the full disk and a retry finds the queue
    // empty.
    t.files.failNext = {err::DiskFull};
    // Without the R the script runs out at the error prompt, and the exception it throws lets the
    // test look at the screen and the old file while the program still waits for an answer.
    t.console.type(retry ? "1\rR" : "1\r");
    if (!retry) {
      EXPECT_THROW(PrintPuzzle(t.s), test::ScriptExhausted);  // waiting at Abort or Retry
      EXPECT_EQ(t.console.text(24), "ERROR - 61    Press <A> to Abort or <R> to Retry");
      EXPECT_EQ(t.files.content[kDevice], old);
      continue;
    }
    PrintPuzzle(t.s);
    EXPECT_TRUE(t.console.scriptUsedUp());
    EXPECT_TRUE(t.files.failNext.empty());
    EXPECT_EQ(t.files.content[kDevice], t.renderedPdf(1));
  }
}

TEST(PrintOnAPdfDevice, NoFinishedPuzzleIsRefusedAndNothingWritten) {
  PdfPrinting none(false);
  PdfPrinting stopped(false);
  // Must be set before makeDemonstration, whose search polls the keyboard and is stopped by this
  // key.
  stopped.console.keyAfterPolls(1, key::Esc);  // Esc during Make Puzzle
  test::makeDemonstration(stopped, 4242);
  for (PdfPrinting* t : {&none, &stopped}) {
    SCOPED_TRACE(t == &none ? "no puzzle" : "search stopped");
    // The space after the copies answers "Press any key to continue"; scriptUsedUp then shows that
    // the program did wait for it.
    t->console.type("1\r ");
    PrintPuzzle(t->s);
    EXPECT_TRUE(t->console.scriptUsedUp());
    EXPECT_EQ(t->console.text(8), "No finished puzzle of the word list, print aborted.");
    EXPECT_EQ(t->console.text(10), "Press any key to continue");
    EXPECT_EQ(t->files.content.count(kDevice), 0u);
    EXPECT_TRUE(t->printer.devices.empty());
  }
}

}  // namespace
}  // namespace qx
