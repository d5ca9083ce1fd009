#include "printing/print_puzzle.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

#include "printing/copy_count_input.h"
#include "screen/rounding.h"
#include "screen/screen_common.h"
#include "state/text.h"
#include "words/sort_words.h"

namespace qx {

namespace {

constexpr char kFormFeed = 12;
// A FIND: line's text stays below this length.
constexpr size_t kFindLineLimit = 70;
constexpr int kFindIndent = 5;
constexpr std::string_view kPdfSuffix = ".PDF";

// One printer operation, repeated on Retry.
void send(ProgramState& s, const std::string& bytes) {
  s.guard.step([&] { s.printer.send(bytes); });
}

int textLength(const std::string& text) { return static_cast<int>(text.size()); }

// Characters per printed line: 96 at 12 characters per inch, else 80;
// halved at double width.
int printLineWidth(const PrinterDefinitionRecord& def) {
  const int width = def.twelveCpiCodes.empty() ? 80 : 96;
  return def.doubleWideOnCodes.empty() ? width : width / 2;
}

// Blanks in front of a text of n characters centred on a printed line.
int centredOffset(int width, int n) { return static_cast<int>(roundHalfEven((width - n) / 2.0)); }

void screenLine(ProgramState& s, const std::string& text) {
  s.console.write(text);
  s.console.endLine();
}

void sendFindLine(ProgramState& s, const std::string& findLine) {
  const std::string text = std::string(kFindIndent, ' ') + findLine;
  send(s, text + kLineEnd);
  screenLine(s, text);
}

// The words joined by ", " into lines below the limit; the first line sent
// is the still empty one.
void sendFindList(ProgramState& s) {
  std::string findLine;
  for (int i = 1; i <= s.wordCount; ++i) {
    const std::string& word = s.WordList[i];
    if (i > 1 && findLine.size() + 2 + word.size() < kFindLineLimit) {
      findLine += ", " + word;
    } else {
      sendFindLine(s, findLine);
      findLine = word;
    }
  }
  if (!findLine.empty()) sendFindLine(s, findLine);
}

// The grid rows, each after gridIndent blanks on the printer.
void sendGrid(ProgramState& s, int gridIndent) {
  Console& c = s.console;
  const int screenColumn = centreColumn(s.gridCols);
  const bool doubleWide = !s.PrinterDefinition.doubleWideOnCodes.empty();
  for (int r = 1; r <= s.gridRows; ++r) {
    send(s, kLineEnd);
    if (r == 1)
      c.locate(8, screenColumn);
    else
      c.endLine();
    c.moveToColumn(screenColumn);
    std::string row(std::max(0, gridIndent), ' ');
    for (int col = 1; col <= s.gridCols; ++col) {
      const std::string& cell = s.PuzzleGrid.at(col, r);
      c.write(cell);
      row += cell + " ";
    }
    send(s, row);
    if (doubleWide) send(s, " " + kLineEnd);
  }
}

// "Printing" and the title under the header.
void printingScreen(ProgramState& s) {
  Console& c = s.console;
  c.clear();
  ScreenHeader(s);
  c.locate(5, 36);
  c.write("Printing");
  c.locate(6, std::max(1, centreColumn(textLength(s.puzzleTitle))));
  c.write(s.puzzleTitle);
}

// A device whose name ends in .PDF, in any letter case, takes the drawn
// sheets in place of the printer's bytes.
bool isPdfDevice(const std::string& device) {
  return device.size() >= kPdfSuffix.size() &&
         upperCased(device.substr(device.size() - kPdfSuffix.size())) == kPdfSuffix;
}

void refuseUnfinishedPuzzle(ProgramState& s) {
  Console& c = s.console;
  c.setColour(s.highlightColour, 0);
  c.locate(8, 1);
  screenLine(s, "No finished puzzle of the word list, print aborted.");
  c.endLine();
  screenLine(s, "Press any key to continue");
  c.setNormalColour();
  WaitForKey(s);
}

// The copies and the key as one PDF file, written whole like every other
// file of the program: a failure leaves the old file as it was, and Retry
// writes all of it again.
void printPdf(ProgramState& s, int copies) {
  printingScreen(s);
  std::optional<std::string> pdf;
  s.guard.step([&] {
    if (!s.pdfSheets) throw PlatformError{err::DeviceUnavailable};
    pdf = s.pdfSheets->draw(s, copies, s.clock.secondsSinceEpoch());
  });
  if (!pdf) {
    refuseUnfinishedPuzzle(s);
    return;
  }
  s.guard.step([&] { s.files.writeAll(s.PrinterDefinition.printerDevice, *pdf); });
}

}  // namespace

void PrintOneCopy(ProgramState& s) {
  Console& c = s.console;
  const PrinterDefinitionRecord& def = s.PrinterDefinition;
  printingScreen(s);

  const int lineWidth = printLineWidth(def);
  s.guard.step([&] { s.printer.open(def.printerDevice); });

  send(s, def.twelveCpiCodes + def.doubleWideOnCodes + kLineEnd);
  const int titleBlanks = centredOffset(lineWidth, textLength(s.puzzleTitle));
  send(s, std::string(std::max(0, titleBlanks), ' ') + s.puzzleTitle + kLineEnd);
  for (int i = 0; i < 2; ++i) send(s, " " + kLineEnd);
  sendGrid(s, (lineWidth - 2 * s.gridCols) / 2);
  for (int i = 0; i < 3; ++i) send(s, " " + kLineEnd);

  c.clear();
  SortWordsAlphabetically(s);
  c.clear();

  send(s, def.tenCpiCodes + "FIND:" + kLineEnd);
  c.locate(1, 1);
  screenLine(s, "FIND:");
  sendFindList(s);
  send(s, " " + kLineEnd);
  send(s, "To start you off, " + s.firstWordText + " is across the bottom," + kLineEnd);
  send(s, "from left to right, ending at the right edge." + kLineEnd);
  for (int i = 0; i < 2; ++i) send(s, " " + kLineEnd);

  const std::string closing =
      "Generated by " + std::string(kProgramName) + " - a program " + s.authorTag + ".";
  send(s, closing + kLineEnd);
  screenLine(s, "");
  screenLine(s, closing);
  send(s, std::string(1, kFormFeed));
  s.guard.step([&] { s.printer.close(); });
}

void PrintPuzzle(ProgramState& s) {
  Console& c = s.console;
  HeaderScreen(s);
  c.endLine();
  screenLine(s, "How many copies");
  const int copies = InputCopyCount(s);
  if (copies > 0 && isPdfDevice(s.PrinterDefinition.printerDevice)) {
    printPdf(s, copies);
    return;
  }
  for (int copy = 1; copy <= copies; ++copy) PrintOneCopy(s);
}

}  // namespace qx
