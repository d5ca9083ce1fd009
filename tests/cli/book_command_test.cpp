// qx_grid book: its lists read from a real folder or a CSV, its refusals
// with what was wrong and where, and the book it writes.
#include <gtest/gtest.h>

#include <filesystem>

#include "cli/command_line.h"
#include "cli_run.h"
#include "platform/files_fixture.h"
#include "platform/real_files.h"
#include "support/poppler_tools.h"

namespace qx {
namespace {

using test::pagesOf;
using test::popplerOutput;

// Eight words, used twice: the chapters test writes them to a real word file, and the refusal
// table keeps them in memory as the list of the folder case.
const char kAnimals[] = "lion, tiger, zebra, hippo, rhino, eland, kudu, okapi\n";
const char kFruit[] = "apple, pear, plum, cherry, grape, lemon, lime, mango, peach\n";

// The grid's rows of a puzzle page as pdftotext sets them, one string.
std::string gridOf(const std::string& page) {
  std::string grid;
  // A line is taken as a grid row only when it has ten or more characters and all of them are
  // capitals A to Z. Headings with small letters or digits, and shorter lines, drop out. Each kept
  // row adds its length plus one newline to the result.
  for (const std::string& line : test::squeezedLines(page))
    if (line.size() >= 10 &&
        std::all_of(line.begin(), line.end(), [](char c) { return c >= 'A' && c <= 'Z'; }))
      grid += line + "\n";
  return grid;
}

// Runs the command on RealFiles, so that the folder walk, the reads and the written PDF go through
// the disk, while the standard streams stay in memory. googletest builds a new fixture for each
// test, so io starts out empty each time.
class BookFromAFolder : public test::TempDirTest {
 protected:
  // Puts "book" before the options and runs the command line with its own signals and files.
  // Unlike CliRun::run it does not empty io first: a second call in one test adds to the same
  // io.err, so check the whole of io.err only after the first call.
  int book(const std::vector<std::string>& options) {
    InterruptSignals signals;
    RealFiles files;
    CliServices services{files, io, signals.interruptFlag(), {}};
    std::vector<std::string> args = {"book"};
    args.insert(args.end(), options.begin(), options.end());
    return RunCommandLine(args, services);
  }
  test::FakeProcessIo io;
};

TEST_F(BookFromAFolder, ChaptersFollowTheDifficultiesFoldersAndTheSameListTwiceGivesTwoGrids) {
  std::filesystem::create_directories("lists/Easy");
  std::filesystem::create_directories("lists/hard");
  std::filesystem::create_directories("lists/other");
  // A list directly in the folder, not in one named after a difficulty, is expected under Medium,
  // and the contents show its title as "animals", without the leading "02-".
  put("lists/02-animals.txt", kAnimals);
  put("lists/notes.md", "not a word file");
  put("lists/other/ignored.txt", kFruit);
  // The heading line gives the title: the contents must show Outer Space, not the file's name,
  // space.
  put("lists/hard/space.txt", "# Outer Space\nplanet, comet, star, orbit, nebula, galaxy\n");
  put("lists/Easy/fruit.txt", kFruit);
  put("lists/Easy/fruit_again.txt", kFruit);
  ASSERT_EQ(book({"lists", "-o", "book.pdf", "-s", "9", "--title", "Mixed"}), 0) << io.err;
  // Four puzzles, since notes.md is no .txt file and the folder "other" is not named after a
  // difficulty. One seed goes to each puzzle, from 9 to 9 + 4 - 1 = 12.
  EXPECT_EQ(io.err, "qx_grid: 4 puzzles on 7 pages; seeds 9 to 12\n");

  const std::string pdf = get("book.pdf");
  EXPECT_NE(popplerOutput("pdfinfo", pdf).find("Pages:           7\n"), std::string::npos);  // 1 + 1 + 4 + 1
  const std::vector<std::string> pages = pagesOf(popplerOutput("pdftotext -layout", pdf));
  ASSERT_GE(pages.size(), 7u);
  std::vector<std::string> contents = test::squeezedLines(pages[1]);
  // Blank lines are dropped so that line i of the page stands beside wanted[i].
  std::erase(contents, "");
  // Chapters come in order of difficulty and the numbers run on through them, so animals, alone at
  // the top of the folder, is puzzle 3, after both Easy lists.
  const std::vector<std::string> wanted = {"Contents",  "Easy", "1.fruit",      "2.fruitagain", "Medium",
                                           "3.animals", "Hard", "4.OuterSpace", "Solutions"};
  ASSERT_GE(contents.size(), wanted.size());
  // Only the start of each line is compared, as a contents line may go on after the title.
  for (size_t i = 0; i < wanted.size(); ++i) EXPECT_EQ(contents[i].substr(0, wanted[i].size()), wanted[i]);

  const std::string first = gridOf(pages[2]), second = gridOf(pages[3]);
  // A row of ten letters and its newline make 11 characters. Without this check, a page on which
  // no grid was recognised could pass as different from the second one.
  EXPECT_GE(first.size(), 10u * 11);  // at least ten rows
  EXPECT_NE(first, second);
  // -s makes the same book again, byte for byte.
  ASSERT_EQ(book({"lists", "--pdf", "again.pdf", "-s", "9", "--title", "Mixed", "-q"}), 0) << io.err;
  // The two runs name their output with different options and file names, so equal bytes also show
  // that the PDF does not depend on its own name.
  EXPECT_EQ(get("again.pdf"), pdf);
}

TEST_F(BookFromAFolder, AFolderWithoutWordFilesIsRefused) {
  // A folder named after a difficulty is there, but holds no list, so its mere presence must not
  // be enough.
  std::filesystem::create_directories("empty/medium");
  put("empty/readme.md", "no lists");
  EXPECT_EQ(book({"empty", "-o", "book.pdf"}), exit_status::badUse);
  EXPECT_EQ(
      io.err,
      "qx_grid: empty: no word files (NAME.txt) in the folder, nor in folders named easy, medium, hard, "
      "expert\n");
  EXPECT_FALSE(std::filesystem::exists("book.pdf"));
}

TEST_F(BookFromAFolder, ALargePrintPageThatCannotHoldAListIsRefusedNamingIt) {
  std::filesystem::create_directories("lists");
  // HIPPOPOTAMUSES has 14 letters and cannot lie in a grid of 11 x 11. The options are well
  // formed, so the status is notMade and not badUse.
  put("lists/long.txt", "hippopotamuses, lion\n");
  EXPECT_EQ(book({"lists", "-o", "book.pdf", "--large-print", "-s", "1"}), exit_status::notMade);
  EXPECT_NE(io.err.find("qx_grid: lists/long.txt: HIPPOPOTAMUSES has 14 letters"), std::string::npos)
      << io.err;
  EXPECT_NE(io.err.find("a 6 x 9 in page holds grids of at most 11 x 11 in large print"), std::string::npos)
      << io.err;
  // A larger trim holds it.
  EXPECT_EQ(book({"lists", "-o", "book.pdf", "--large-print", "--trim", "8.5x11", "-s", "1", "-q"}), 0)
      << io.err;
}

// Each case runs on a new CliRun and must give exactly its status and its whole standard error.
TEST(BookCommand, RefusesWhatIsWrongWithTheFileAndLine) {
  struct Case {
    const char* what;
    std::vector<std::string> args;
    // An error number makes that call fail and 0 lets it through: {PathFileAccessError, 0,
    // PermissionDenied} fails the first call, passes the listing and fails the read of the word
    // file.
    std::deque<int> failNext;  // of the memory files, in the order of the calls
    int status;
    std::string err;
    std::string csv = "Pets,cat\nPets,dog\nPets,hamster\n";
  };
  const Case cases[] = {
      {"a bad row",
       {"book", "b.csv", "-o", "out.pdf"},
       {},
       exit_status::badUse,
       "qx_grid: b.csv:3: a row is theme,word or theme,word,difficulty; this one has 1 field\n",
       "theme,word\nPets,cat\nPets\n"},
      {"an unreadable CSV",
       {"book", "b.csv", "-o", "out.pdf"},
       {err::PermissionDenied},
       exit_status::fileFailed,
       "qx_grid: cannot read b.csv: permission denied (error 70)\n"},
      {"an unreadable word file of a folder (no regular file, then its list, then the file)",
       {"book", "words", "-o", "out.pdf"},
       {err::PathFileAccessError, 0, err::PermissionDenied},
       exit_status::fileFailed,
       "qx_grid: cannot read words/a.txt: permission denied (error 70)\n"},
      {"no output",
       {"book", "b.csv"},
       {},
       exit_status::badUse,
       "qx_grid: book: name the PDF to write with -o FILE or --pdf FILE (- for standard output)\n"},
      {"two outputs",
       {"book", "b.csv", "-o", "x.pdf", "--pdf", "y.pdf"},
       {},
       exit_status::badUse,
       "qx_grid: -o and --pdf both name the book's PDF: give one\n"},
      {"the output onto the CSV",
       {"book", "b.csv", "-o", "b.csv"},
       {},
       exit_status::badUse,
       "qx_grid: b.csv names the file being read; the book would replace it\n"},
      {"a trim",
       {"book", "b.csv", "-o", "x.pdf", "--trim", "7x10"},
       {},
       exit_status::badUse,
       "qx_grid: --trim 7x10: the trim sizes are 6x9, 8x10, 8.5x11, a4, a5\n"},
      {"solutions to a page",
       {"book", "b.csv", "-o", "x.pdf", "--solutions-per-page", "5"},
       {},
       exit_status::badUse,
       "qx_grid: --solutions-per-page 5: the solutions go 1, 2, 4 or 6 to a page\n"},
      {"a difficulty",
       {"book", "b.csv", "-o", "x.pdf", "--difficulty", "tough"},
       {},
       exit_status::badUse,
       "qx_grid: --difficulty tough: the difficulties are easy, medium, hard, expert\n"},
      {"large print solutions six to a page",
       {"book", "b.csv", "-o", "x.pdf", "--large-print", "--solutions-per-page", "6", "-s", "3"},
       {},
       exit_status::notMade,
       "qx_grid: b.csv (Pets): HAMSTER has 7 letters, more than the wider side of the grid of 4 x 4; fewer "
       "--solutions-per-page, or a larger --trim (a solution's share of a 6 x 9 in page at 6 to a page holds "
       "grids "
       "of at most 4 x 4 in large print (grid letters of 20 pt, the list in 16 pt)), or fewer or shorter "
       "words "
       "would help\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test::CliRun run;
    run.files.content["b.csv"] = c.csv;
    // Stored with a backslash, although the command line and the message write words/a.txt. It is
    // there in every case, but only the folder case names it.
    run.files.content["words\\a.txt"] = kAnimals;
    run.files.entries = {{"a.txt", false, 10, 0}};
    run.files.failNext = c.failNext;
    EXPECT_EQ(run.run(c.args), c.status);
    EXPECT_EQ(run.io.err, c.err);
    EXPECT_EQ(run.files.content.count("out.pdf") + run.files.content.count("x.pdf"), 0u);
  }
}

TEST(BookCommand, DashWritesTheBookToStandardOutput) {
  test::CliRun run;
  // No heading row here: the first line is already a word. Two themes make two puzzles.
  run.files.content["b.csv"] = "Pets,cat\nPets,dog\nFarm,cow\nFarm,pig\n";
  ASSERT_EQ(run.run({"book", "b.csv", "-o", "-", "-s", "1"}), 0) << run.io.err;
  // The PDF must be all there is in standard output; the summary goes to standard error. The five
  // pages are 1 + 1 + 2 + 1, as in the folder's book with two puzzles in place of four.
  EXPECT_NE(popplerOutput("pdfinfo", run.io.out).find("Pages:           5\n"), std::string::npos);
  EXPECT_EQ(run.io.err, "qx_grid: 2 puzzles on 5 pages; seeds 1 to 2\n");
}

}  // namespace
}  // namespace qx
