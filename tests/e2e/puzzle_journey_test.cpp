// Whole puzzles on the terminal: the demonstration printed to a file, to
// the spooler, to a PDF and in 20,000 copies to a pipe, a puzzle saved and retrieved
// in a later run, and one run through every command whose printed copy a
// second run reproduces.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "support/poppler_tools.h"
#include "support/pty_session.h"
#include "support/puzzles.h"

namespace qx::e2e {
namespace {

namespace fs = std::filesystem;
using std::chrono::milliseconds;
using std::chrono::steady_clock;

constexpr std::string_view kEnd = "\x1b[F", kDel = "\x1b[3~";
constexpr std::string_view kVertical = "\u2551";

// Empties a field editor's field of up to `length` characters wherever its
// cursor stands.
void eraseField(PtySession& session, int length) {
  for (int i = 0; i < length; ++i) {
    session.send(PtySession::kBackspace);
    session.send(kDel);
  }
}

// The word list screen from the main menu: each entry typed into the empty
// slot after the last word, then End there to leave. Ends back at the
// menu. Enter moves the field on by one slot, so after an entry of several
// words Down brings it on to the empty slot again.
void enterWords(PtySession& session, const std::vector<std::string>& entries, int count) {
  session.send("E");
  ASSERT_TRUE(session.waitForText(25, "To exit, press <End> twice"));
  for (const std::string& entry : entries) {
    session.send(entry);
    session.send(PtySession::kEnter);
    for (char c : entry)
      if (c == ' ') session.send(PtySession::kDown);
  }
  session.send(kEnd);
  ASSERT_TRUE(session.waitForText(10, "E - Enter/Edit Words  ( " + std::to_string(count) + " )"));
}

void setFillPercent(PtySession& session, const std::string& percent) {
  session.send("A");
  ASSERT_TRUE(session.waitForText(5, "you desire to be filled"));
  eraseField(session, 3);
  session.send(percent);
  session.send(PtySession::kEnter);
  ASSERT_TRUE(session.waitForText(8, "A - Area Desired Filled  ( " + percent + "%)"));
}

// The grid size on the main menu's Show Puzzle line, "( rows x cols )", or
// empty while that line is not on screen.
std::string gridSizeShown(const PtySession& session) {
  const std::string line = session.row(15);
  const size_t open = line.find("S - Show Puzzle  (");
  const size_t close = line.find(')', open);
  if (open == std::string::npos || close == std::string::npos) return {};
  return line.substr(line.find('(', open), close - line.find('(', open) + 1);
}

// Make Puzzle from a main menu that shows no grid yet; returns the grid
// size the menu shows once the search has finished.
std::string makePuzzle(PtySession& session) {
  session.send("M");
  const auto deadline = steady_clock::now() + PtySession::kDefaultTimeout;
  while (steady_clock::now() < deadline) {
    session.settle(milliseconds(50), milliseconds(250));
    const std::string size = gridSizeShown(session);
    if (!size.empty() && size != "( 0 x 0 )") return size;
  }
  ADD_FAILURE() << "no puzzle made\n" << session.screen();
  return {};
}

// In the File Menu: S or R, the name typed over the current one, and back
// in the File Menu showing that name.
void saveOrRetrieve(PtySession& session, const std::string& command, const std::string& name) {
  session.send(command);
  ASSERT_TRUE(session.waitForText(8, "just press <Enter>"));
  eraseField(session, 80);
  session.send(name);
  session.send(PtySession::kEnter);
  ASSERT_TRUE(session.waitForText(10, "(Currently: " + name + ")"));
  ASSERT_TRUE(session.waitForText(6, "File Menu"));
}

// Writes a file into a session's directory, as a user copying it there.
void putFile(const PtySession& session, const std::string& name, const std::string& content) {
  std::ofstream(fs::path(session.dir()) / name, std::ios::binary) << content;
}

// A new session given the puzzle file `name`: the notice accepted, the file
// retrieved, and back at the main menu showing its `words` words.
void retrieveAtStart(PtySession& session, const std::string& name, const std::string& content, int words) {
  putFile(session, name, content);
  ASSERT_TRUE(session.acceptNotice());
  session.send("F");
  ASSERT_TRUE(session.waitForText(6, "File Menu"));
  saveOrRetrieve(session, "R", name);
  session.send("E");
  ASSERT_TRUE(session.waitForText(10, "E - Enter/Edit Words  ( " + std::to_string(words) + " )"));
}

// Show Puzzle from the main menu: the letters of each grid row, read from
// between the frame's verticals. Back at the menu afterwards.
std::vector<std::string> shownGrid(PtySession& session) {
  session.send("S");
  std::vector<std::string> grid;
  if (!session.waitForText(0, "Press any key to continue")) return grid;
  for (int r = 2; r <= 20; ++r) {
    const std::string text = session.row(r);
    const size_t left = text.find(kVertical);
    const size_t right = text.rfind(kVertical);
    if (left == std::string::npos || left == right) break;
    grid.push_back(text.substr(left + kVertical.size(), right - left - kVertical.size()));
  }
  session.send(" ");
  EXPECT_TRUE(session.waitForText(8, "A - Area Desired Filled"));
  return grid;
}

// On the Define Printer screen: the device set through edit mode, the
// definition saved when asked, then C and one copy. Ends when the main
// menu is back.
// On the Define Printer view: E, 2, the device typed over the old one, 7,
// and back at the view.
void choosePrinterDevice(PtySession& session, const std::string& device) {
  ASSERT_TRUE(session.waitForText(17, "Press C to continue, E to edit, or S to save"));
  session.send("E");
  ASSERT_TRUE(session.waitForText(11, "7 Finished editing"));
  session.send("2");
  eraseField(session, 40);
  session.send(device);
  session.send(PtySession::kEnter);
  session.send("7");                                            // read once the field's edit has ended
  ASSERT_TRUE(session.waitForText(17, "Press C to continue"));  // edit mode had blanked it
  EXPECT_EQ(session.row(6), "         Printer Device         :  " + device);
}

void printOneCopyTo(PtySession& session, const std::string& device, bool save = false) {
  choosePrinterDevice(session, device);
  if (save) session.send("S");  // the view comes back after the save, and C is read then
  ASSERT_TRUE(session.continueAndPrintOneCopy());
}

// One printed copy with the default printer codes (12 cpi 28, double width
// 31 on, so 24 letters a line; 10 cpi 30): the bytes in the order sent.
std::string expectedCopy(const std::string& title, const std::vector<std::string>& grid,
                         const std::vector<std::string>& findLines, const std::string& firstWord,
                         const std::string& authorTag) {
  const int width = 48;
  const int columns = grid.empty() ? 0 : static_cast<int>(grid[0].size());
  std::string copy = "\x1c\x1f\r\n";
  copy += std::string((width - title.size()) / 2, ' ') + title + "\r\n";  // the tests' titles divide evenly
  copy += " \r\n \r\n";
  for (const std::string& row : grid) {
    copy += "\r\n" + std::string((width - 2 * columns) / 2, ' ');
    for (char letter : row) copy += std::string{letter, ' '};
    copy += " \r\n";
  }
  copy += " \r\n \r\n \r\n";
  copy +=
      "\x1e"
      "FIND:\r\n";
  for (const std::string& line : findLines) copy += "     " + line + "\r\n";
  copy += " \r\n";
  copy += "To start you off, " + firstWord + " is across the bottom,\r\n";
  copy += "from left to right, ending at the right edge.\r\n";
  copy += " \r\n \r\n";
  copy += "Generated by Qx_Grid.Exe - a program " + authorTag + ".\r\n";
  copy += "\f";
  return copy;
}

// The word that the hint of a printed copy gives away.
std::string hintWord(const std::string& copy) {
  const std::string before = "To start you off, ", after = " is across the bottom,";
  const size_t start = copy.find(before);
  if (start == std::string::npos) return {};
  const size_t end = copy.find(after, start);
  if (end == std::string::npos) return {};
  return copy.substr(start + before.size(), end - start - before.size());
}

// The demonstration's words in alphabetical order, as the find list
// breaks them into lines below 70 characters (the first line is empty).
const std::vector<std::string> kDemoFindLines = {
    "",
    "APPLICATION, BASIC, BYTE, CLOCK, COBOL, COMPILER, COMPUTER, CPU",
    "DISKETTE, DOS, DRIVE, EXECUTE, FLOPPY, FORTRAN, HARDDISK, HARDWARE",
    "INTERFACE, KEYBOARD, LANGUAGE, LINKER, MEMORY, MONITOR, MOUSE, PASCAL",
    "PRINTER, PROGRAM, SCREEN, SERIAL, SOFTWARE, TURNKEY, VARIABLE, VIDEO",
};

// After the demonstration's copy has gone out: the menu's counts, and the
// copy byte for byte against the grid Show Puzzle draws.
void checkDemonstrationCopy(PtySession& session, const std::string& copy) {
  EXPECT_EQ(session.textAt(10, 34, 28), "E - Enter/Edit Words  ( 32 )");
  EXPECT_EQ(session.textAt(15, 34, 28), "S - Show Puzzle  ( 16 x 17 )");
  const std::string authorTag = session.textAt(3, 34, 13);
  const std::vector<std::string> grid = shownGrid(session);
  ASSERT_EQ(grid.size(), 16u) << session.screen();
  for (const std::string& row : grid) {
    EXPECT_EQ(row.size(), 17u) << row;
    EXPECT_EQ(row.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ"), std::string::npos) << row;
  }
  const std::string firstWord = hintWord(copy);
  ASSERT_FALSE(firstWord.empty()) << copy;
  EXPECT_TRUE(grid.back().ends_with(firstWord)) << firstWord;
  EXPECT_EQ(copy, expectedCopy("Computer Terms", grid, kDemoFindLines, firstWord, authorTag));
}

TEST(PrintJourney, DemonstrationPrintedToAFile) {
  PtySession session;
  ASSERT_TRUE(session.acceptNotice());
  session.send("D");
  ASSERT_TRUE(session.waitForText(2, "Define Printer"));
  EXPECT_EQ(session.row(6), "         Printer Device         :  LPT1:");
  printOneCopyTo(session, "OUT.TXT");
  ASSERT_TRUE(fs::exists(fs::path(session.dir()) / "OUT.TXT"));
  checkDemonstrationCopy(session, session.fileText("OUT.TXT"));
  EXPECT_FALSE(fs::exists(fs::path(session.dir()) / "lp.1.args"));  // nothing went to the spooler
  session.send("Q");
  EXPECT_EQ(session.waitForExit(), 0);
}

// Printing thousands of copies checks no key until the last is done; the
// screen must still follow the work. The device is a named pipe whose
// reader counts the copies (each ends with a form feed) as they come: the
// Printing screen must show while copies are still to come.
TEST(PrintJourney, ManyCopiesShowThePrintingScreenWhileTheyAreWritten) {
  constexpr int kCopies = 20000;
  PtySession session;
  const std::string pipePath = (fs::path(session.dir()) / "OUT.TXT").string();
  ASSERT_EQ(mkfifo(pipePath.c_str(), 0600), 0);
  // Held open for writing too, so the reader sees no end between two copies.
  const int pipeFd = open(pipePath.c_str(), O_RDWR);
  ASSERT_GE(pipeFd, 0);
  std::atomic<int> copiesRead{0};
  std::thread reader([&] {
    char buffer[65536];
    while (copiesRead < kCopies) {
      const ssize_t n = read(pipeFd, buffer, sizeof buffer);
      if (n <= 0) break;
      copiesRead += static_cast<int>(std::count(buffer, buffer + n, '\f'));
    }
  });
  ASSERT_TRUE(session.acceptNotice());
  session.send("D");
  choosePrinterDevice(session, "OUT.TXT");
  session.send("C");
  ASSERT_TRUE(session.waitForText(6, "How many copies"));
  session.send(std::to_string(kCopies) + "\r");
  const bool seen = session.seesText(5, "Printing", milliseconds(60000));
  const int copiesWhenSeen = copiesRead;
  const bool finished = session.waitForText(8, "A - Area Desired Filled", milliseconds(180000));
  if (!finished) copiesRead = kCopies;  // lets the reader go
  write(pipeFd, "\f", 1);               // wakes a reader still waiting
  reader.join();
  close(pipeFd);
  ASSERT_TRUE(seen);
  ASSERT_TRUE(finished);
  EXPECT_LT(copiesWhenSeen, kCopies - 1) << "the Printing screen showed only with the last copy";
  session.send("Q");
  EXPECT_EQ(session.waitForExit(), 0);
}

TEST(PrintJourney, DemonstrationPrintedToTheSpooler) {
  PtySession session;
  ASSERT_TRUE(session.acceptNotice());
  session.send("D");
  ASSERT_TRUE(session.waitForText(17, "Press C to continue, E to edit, or S to save"));
  ASSERT_TRUE(session.continueAndPrintOneCopy());
  EXPECT_EQ(session.fileText("lp.1.args"), "-o\nraw\n");
  checkDemonstrationCopy(session, session.fileText("lp.1.input"));
  EXPECT_FALSE(fs::exists(fs::path(session.dir()) / "lp.2.args"));  // one copy, one call
  session.send("Q");
  EXPECT_EQ(session.waitForExit(), 0);
}

// The device's directory is found whatever its case on disk; the file takes
// the sheet and the key as the renderers draw them.
TEST(PrintJourney, DemonstrationPrintedToAPdf) {
  PtySession session;
  fs::create_directory(fs::path(session.dir()) / "Sheets");
  ASSERT_TRUE(session.acceptNotice());
  session.send("D");
  ASSERT_TRUE(session.waitForText(2, "Define Printer"));
  printOneCopyTo(session, "SHEETS\\DEMO.PDF");
  const std::string pdf = session.fileText("Sheets/DEMO.PDF");
  ASSERT_FALSE(pdf.empty()) << "no Sheets/DEMO.PDF";
  const std::vector<std::string> pages = test::pagesOf(test::popplerOutput("pdftotext -layout", pdf));
  ASSERT_EQ(pages.size(), 2u);
  EXPECT_NE(pages[0].find("Computer Terms"), std::string::npos) << pages[0];
  EXPECT_NE(pages[1].find("Answer key"), std::string::npos) << pages[1];
  for (const std::string& page : pages) {
    const std::vector<std::string> words = test::wordsOf(page);
    for (const std::string& word : test::kDemonstrationWords)
      EXPECT_NE(std::find(words.begin(), words.end(), word), words.end()) << word << " in\n" << page;
  }
  EXPECT_FALSE(fs::exists(fs::path(session.dir()) / "lp.1.args"));
  session.send("Q");
  EXPECT_EQ(session.waitForExit(), 0);
}

TEST(PuzzleFileJourney, SavedPuzzleRetrievedInALaterRun) {
  std::string saved;
  std::vector<std::string> grid;
  std::string size;
  {
    PtySession session;
    ASSERT_TRUE(session.acceptNotice());
    enterWords(session, {"CAT", "DOG", "BIRD HORSE"}, 4);
    setFillPercent(session, "30");
    size = makePuzzle(session);
    grid = shownGrid(session);
    ASSERT_FALSE(grid.empty());
    session.send("F");
    ASSERT_TRUE(session.waitForText(10, "(Currently: Null)"));
    saveOrRetrieve(session, "S", "MINE.PUZ");
    session.send("E");
    ASSERT_TRUE(session.waitForText(8, "A - Area Desired Filled"));
    session.send("Q");
    EXPECT_EQ(session.waitForExit(), 0);
    ASSERT_TRUE(fs::exists(fs::path(session.dir()) / "MINE.PUZ"));
    saved = session.fileText("MINE.PUZ");
  }
  EXPECT_TRUE(saved.starts_with("CAT DOG BIRD HORSE \r\n\r\nMINE.PUZ\r\n 4 \r\n")) << saved;

  PtySession session;
  retrieveAtStart(session, "MINE.PUZ", saved, 4);
  EXPECT_EQ(gridSizeShown(session), size);
  EXPECT_EQ(shownGrid(session), grid);

  // A missing file is an error on row 24; Abort goes back to the File Menu
  // and the puzzle in memory is the retrieved one still.
  session.send("F");
  ASSERT_TRUE(session.waitForText(6, "File Menu"));
  session.send("R");
  ASSERT_TRUE(session.waitForText(8, "just press <Enter>"));
  eraseField(session, 80);
  session.send("NOPE.PUZ\r");
  ASSERT_TRUE(session.waitForText(24, "ERROR - 53    Press <A> to Abort or <R> to Retry"));
  EXPECT_EQ(session.textAt(24, 1, 10), "ERROR - 53");
  EXPECT_TRUE(session.cell(24, 1).blink);
  session.send("A");
  ASSERT_TRUE(session.waitForText(6, "File Menu"));
  EXPECT_EQ(session.row(24).find("ERROR"), std::string::npos);
  session.send("E");
  ASSERT_TRUE(session.waitForText(10, "E - Enter/Edit Words  ( 4 )"));
  EXPECT_EQ(shownGrid(session), grid);
  session.send("Q");
  EXPECT_EQ(session.waitForExit(), 0);
}

// The grid rows of a puzzle file's record 8, found from its counts.
std::vector<std::string> fileGrid(const std::string& bytes) {
  std::vector<std::string> lines;
  for (size_t pos = 0, end; (end = bytes.find("\r\n", pos)) != std::string::npos; pos = end + 2)
    lines.push_back(bytes.substr(pos, end - pos));
  const size_t words = static_cast<size_t>(std::stoi(lines.at(3)));
  const size_t colsLine = 4 + 6 * (words + 1);
  const size_t rows = static_cast<size_t>(std::stoi(lines.at(colsLine + 1)));
  return std::vector<std::string>(lines.begin() + static_cast<long>(colsLine + 2),
                                  lines.begin() + static_cast<long>(colsLine + 2 + rows));
}

TEST(PuzzleFileJourney, APuzzleMadeOnTheCommandLineIsRetrievedWithItsGrid) {
  std::string made;
  {
    PtySession maker(25, 80, {"make", "-w", "-", "-t", "Pets", "-s", "21", "-o", "pets.puz"});
    maker.send("cat dog bird horse mouse\n\x04");  // typed, then the end of input
    EXPECT_EQ(maker.waitForExit(), 0);
    ASSERT_TRUE(maker.waitForText(0, "qx_grid: seed 21"));
    made = maker.fileText("pets.puz");
  }
  ASSERT_TRUE(made.starts_with("CAT DOG BIRD HORSE MOUSE \r\nPets\r\nPETS.PUZ\r\n 5 \r\n")) << made;
  const std::vector<std::string> grid = fileGrid(made);

  PtySession session;
  retrieveAtStart(session, "PETS.PUZ", made, 5);
  EXPECT_EQ(gridSizeShown(session),
            "( " + std::to_string(grid.size()) + " x " + std::to_string(grid[0].size()) + " )");
  EXPECT_EQ(shownGrid(session), grid);
  session.send("Q");
  EXPECT_EQ(session.waitForExit(), 0);
}

TEST(WholeProgramJourney, EveryCommandThenTheSamePrintInALaterRun) {
  const std::string title = "Wild Animals";
  std::vector<std::string> grid;
  std::string size, firstCopy, savedPuzzle, savedDefinition;
  {
    PtySession session;
    ASSERT_TRUE(session.acceptNotice());
    enterWords(session,
               {"CAT", "BOBCAT", "DOG HOTDOG", "BIRD", "BLACKBIRD", "ELEPHANT", "TIGER LION", "ZEBRA"}, 10);
    session.send("R");  // CAT, DOG and BIRD stand inside longer words
    ASSERT_TRUE(session.waitForText(10, "E - Enter/Edit Words  ( 7 )"));
    session.send("T");
    ASSERT_TRUE(session.waitForText(5, "What is puzzle the title "));
    session.send(title + "\r");
    ASSERT_TRUE(session.waitForText(2, title));
    setFillPercent(session, "40");
    size = makePuzzle(session);
    grid = shownGrid(session);
    ASSERT_FALSE(grid.empty());

    session.send("P");
    printOneCopyTo(session, "ZOO.TXT", true);
    firstCopy = session.fileText("ZOO.TXT");
    const std::string firstWord = hintWord(firstCopy);
    EXPECT_TRUE(grid.back().ends_with(firstWord)) << firstWord;
    EXPECT_EQ(firstCopy,
              expectedCopy(title, grid, {"", "BLACKBIRD, BOBCAT, ELEPHANT, HOTDOG, LION, TIGER, ZEBRA"},
                           firstWord, session.textAt(3, 34, 13)));
    savedDefinition = session.fileText("Qx_Grid.Prt");
    EXPECT_EQ(savedDefinition, "Okidata microline\r\nZOO.TXT\r\n\x1e\r\n\x1c\r\n\x1f\r\n\r\n");

    session.send("F");
    ASSERT_TRUE(session.waitForText(6, "File Menu"));
    saveOrRetrieve(session, "S", "ZOO.PUZ");
    session.send("E");
    ASSERT_TRUE(session.waitForText(8, "A - Area Desired Filled"));
    session.send("Q");
    EXPECT_EQ(session.waitForExit(), 0);
    EXPECT_TRUE(session.terminalRestored());
    savedPuzzle = session.fileText("ZOO.PUZ");
  }
  ASSERT_FALSE(savedPuzzle.empty());

  PtySession session;
  putFile(session, "ZOO.PUZ", savedPuzzle);
  putFile(session, "Qx_Grid.Prt", savedDefinition);
  ASSERT_TRUE(session.acceptNotice());
  session.send("F");
  ASSERT_TRUE(session.waitForText(6, "File Menu"));
  saveOrRetrieve(session, "R", "ZOO.PUZ");
  session.send("E");
  ASSERT_TRUE(session.waitForText(10, "E - Enter/Edit Words  ( 7 )"));
  EXPECT_EQ(session.textAt(2, 2, 14), " " + title + " ");
  EXPECT_EQ(gridSizeShown(session), size);
  EXPECT_EQ(shownGrid(session), grid);

  // The saved definition brings the device back: C at once prints there.
  session.send("P");
  ASSERT_TRUE(session.waitForText(17, "Press C to continue, E to edit, or S to save"));
  EXPECT_EQ(session.row(6), "         Printer Device         :  ZOO.TXT");
  ASSERT_TRUE(session.continueAndPrintOneCopy());
  EXPECT_EQ(session.fileText("ZOO.TXT"), firstCopy);
  session.send("Q");
  EXPECT_EQ(session.waitForExit(), 0);
  EXPECT_TRUE(session.terminalRestored());
}

}  // namespace
}  // namespace qx::e2e
