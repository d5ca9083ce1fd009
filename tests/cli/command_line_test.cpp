/*
 * Runs whole command lines of make, export and serve through RunCommandLine on in-memory files and
 * streams, and checks the exit status, both standard streams and the files left behind. A large
 * table covers refused input; the tests after it cover repeatable output, the puzzle file,
 * standard output, dates, interrupts, progress, directions, phrases and sets. Each CliRun keeps
 * its files from one run to the next but empties its two output streams before each, so a test can
 * make a puzzle, export it and compare the two. Many tests rely on a given seed, word list and
 * options giving the same bytes again.
 */
#include "cli/command_line.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "cli/cli_run.h"
#include "files/puzzle_file_format.h"
#include "make/word_list_file.h"
#include "platform/failure.h"
#include "support/poppler_tools.h"
#include "support/puzzles.h"

namespace qx {
namespace {

using test::CliRun;
using Args = std::vector<std::string>;

// One full line of standard error. Tests that expect several notes join several of these in the
// order in which they must appear.
std::string line(const std::string& text) { return "qx_grid: " + text + "\n"; }

// Lines of a puzzle file.
std::vector<std::string> fileLines(const std::string& bytes) {
  // Splits at CR LF and leaves out whatever follows the last one, so a final line without its
  // ending is not returned.
  std::vector<std::string> lines;
  // The condition both finds the next line end and stops the loop. For "AB\r\nC\r\n" it finds 2
  // and stores "AB", goes on from 4, finds 5 and stores "C", then finds nothing from 7. The step
  // of 2 passes over both characters of the ending.
  for (size_t pos = 0, end; (end = bytes.find("\r\n", pos)) != std::string::npos; pos = end + 2)
    lines.push_back(bytes.substr(pos, end - pos));
  return lines;
}

// n words of `length` letters, none inside another: two letters that
// count in base 26, then "z"s.
std::string distinctWords(int n, int length) {
  // Word 0 of length 3 is "aaz", word 26 is "baz" and word 95 is "drz" (95 = 3 * 26 + 17). The
  // length must be at least 2, or length - 2 is no valid count, and n at most 676, or the first
  // letter runs past "z". No word may lie inside another, because make leaves such words out and
  // the counts in the messages would then be wrong.
  std::string text;
  for (int i = 0; i < n; ++i)
    text += std::string{static_cast<char>('a' + i / 26), static_cast<char>('a' + i % 26)} +
            std::string(length - 2, 'z') + "\n";
  return text;
}

// One row of the table of refusals: a command line, the state it meets and what must come of it.
// Where message is given, standard error must equal it to the last character; where it is empty,
// only the beginning is compared, with start.
struct BadInput {
  const char* what;
  Args args;
  // Fills the new run's files, streams or environment before the command line is run. It takes the
  // run by reference, since the run's services refer to that very object's files and io.
  std::function<void(CliRun&)> setUp;
  int status;
  std::string message;  // all of standard error; empty: only the start is checked against `start`
  std::string start = {};
};

// In the table, status 1 means that the words do not fit the grid, 2 that the command line, the
// environment or the content of an input is refused, and 3 that a file or standard stream could
// not be read or written. A new case should keep to this division.
TEST(CommandLine, BadInputsEndWithTheirMessageAndStatus) {
  const auto words = [](std::string text) {
    // The text is captured by value: the std::function outlives the call to words, so a reference
    // to its parameter would dangle by the time setUp runs.
    return [text](CliRun& r) { r.files.content["words.txt"] = text; };
  };
  // For cases that need no file, or in which the file's absence is the point, as with missing.txt.
  const auto none = [](CliRun&) {};
  const std::string usage = " (qx_grid --help tells the options)";
  // Several cases sit just past a limit: 96 words against 95, 20 letters against 19, 41 letters
  // against 40, a fill of 0 or 1000 against 1 to 999. Others fail by plain counting before a
  // search: "cats dogs mice" has 12 letters for 5 * 2 = 10 cells, and 40 words of 10 letters make
  // 400 for 19 * 19 = 361. Change a limit in the program and both its case and the number in the
  // message must follow.
  const BadInput
      cases
          [] =
              {
                  {"no word list", {"make"}, none, 2, line("--words: the word list is missing")},
                  {"a missing word list is a file that cannot be read",
                   {"make", "-w", "missing.txt"},
                   none,
                   3,
                   line("cannot read missing.txt: file not found (error 53)")},
                  {"an unreadable word list",
                   {"make", "-w", "words.txt"},
                   [](CliRun& r) {
                     r.files.content["words.txt"] = "cat";
                     // The file exists, so the failure comes from the next file call and not from
                     // a missing name. That separates error 70 from the error 53 of the case
                     // before.
                     r.files.failNext = {err::PermissionDenied};
                   },
                   3,
                   line("cannot read words.txt: permission denied (error 70)")},
                  {"a word list longer than any",
                   {"make", "-w", "words.txt"},
                   words(std::string(kMostWordListBytes + 1, ' ')),
                   3,
                   line("cannot read words.txt: longer than any such file (error 7)")},
                  {"standard input longer than a word list file may be",
                   {"make", "-w", "-"},
                   [](CliRun& r) { r.io.input = std::string(kMostWordListBytes + 1, ' '); },
                   3,
                   line("cannot read standard input: longer than any such file (error 7)")},
                  {"a character that is neither a letter nor a mark of an entry",
                   {"make", "-w", "words.txt"},
                   words("# pets\n\ncat, caf\xC3\xA9 & bar\n"),
                   2,
                   line("words.txt:3: \"caf\xC3\xA9 & bar\" holds no letter, or a character other than "
                        "letters, "
                        "blanks, "
                        "hyphens, apostrophes and full stops")},
                  {"a word over 40 letters",
                   {"make", "-w", "words.txt"},
                   words("cat\n" + std::string(41, 'q')),
                   2,
                   line("words.txt:2: \"" + std::string(40, 'q') +
                        "...\" has 41 letters; a word has at most 40")},
                  {"a size out of range",
                   {"make", "-w", "words.txt", "--size", "41x10"},
                   words("cat"),
                   2,
                   line("--size 41x10: the size is COLSxROWS, or one side for a square, each side from 2 to "
                        "40")},
                  {"a square of one side out of range",
                   {"make", "-w", "words.txt", "--size", "41"},
                   words("cat"),
                   2,
                   line(
                       "--size 41: the size is COLSxROWS, or one side for a square, each side from 2 to 40")},
                  {"a puzzle file of more words than the program holds",
                   {"make", "-w", "words.txt", "-o", "big.puz"},
                   words(distinctWords(96, 3)),
                   2,
                   line("-o: the interactive program holds at most 95 words; the list has 96")},
                  {"a puzzle file of a word longer than the program holds",
                   {"make", "-w", "words.txt", "-o", "big.puz"},
                   words("cat " + std::string(20, 'q')),
                   2,
                   line("-o: the interactive program holds words of at most 19 letters; " +
                        std::string(20, 'Q') + " has 20")},
                  {"a puzzle file of a shape",
                   {"make", "-w", "words.txt", "-o", "big.puz", "--shape", "heart"},
                   words("cat"),
                   2,
                   line("-o: the interactive program holds no shape: its puzzle file keeps every cell of a "
                        "rectangle "
                        "of letters")},
                  {"a puzzle file of a hidden message",
                   {"make", "-w", "words.txt", "-o", "big.puz", "--message", "Well done"},
                   words("cat"),
                   2,
                   line("-o: the interactive program holds no hidden message: its puzzle file and its key "
                        "know no "
                        "message")},
                  {"a shape that is no built-in and no file",
                   {"make", "-w", "words.txt", "--shape", "hexagon"},
                   words("cat"),
                   2,
                   line("--shape hexagon: a shape is one of heart, star, circle, diamond, triangle, tree, "
                        "apple, house, "
                        "cat, fish, or a mask of lines of # (a cell) and . (no cell)")},
                  {"a shape file that is a damaged PNG image",
                   {"make", "-w", "words.txt", "--shape", "heart.png"},
                   [](CliRun& r) {
                     r.files.content["words.txt"] = "cat";
                     // The PNG signature followed by zero bytes: enough to be taken for an image,
                     // but with no valid chunk after it. The message must therefore speak of a PNG
                     // image and not of a mask with a wrong character. The name also shows that
                     // heart.png is read as a file, although heart is a built-in shape.
                     r.files.content["heart.png"] = "\x89PNG\r\n\x1a\n" + std::string(30, '\0');
                   },
                   2,
                   line("--shape heart.png: not a PNG image that can be read")},
                  {"a shape file of text that is no mask",
                   {"make", "-w", "words.txt", "--shape", "heart.txt"},
                   [](CliRun& r) {
                     r.files.content["words.txt"] = "cat";
                     r.files.content["heart.txt"] = ".##.\n#o##\n";
                   },
                   2,
                   line("--shape heart.txt: line 2, column 2: \"o\" is neither # (a cell) nor . (no cell)")},
                  {"a shape file that cannot be read",
                   {"make", "-w", "words.txt", "--shape", "shapes/heart.txt"},
                   words("cat"),
                   3,
                   line("cannot read shapes/heart.txt: file not found (error 53)")},
                  {"a puzzle file of a grid larger than the program holds",
                   {"make", "-w", "words.txt", "-o", "big.puz", "--size", "20x12"},
                   words("cat"),
                   2,
                   line("-o: the interactive program holds grids of at most 19 x 19")},
                  {"more letters than cells, at once",
                   {"make", "-w", "words.txt", "--size", "5x2", "--classic"},
                   words("cats dogs mice"),
                   1,
                   line("the words hold 12 letters, more than the 10 cells of the grid of 5 x 2; a larger "
                        "--size, or "
                        "fewer or "
                        "shorter words would help")},
                  {"more letters than the program's largest grid, with -o",
                   {"make", "-w", "words.txt", "-o", "big.puz", "--classic"},
                   words(distinctWords(40, 10)),
                   1,
                   line("the words hold 400 letters, more than the 361 cells of the grid of 19 x 19; no -o "
                        "(the grid "
                        "may then "
                        "grow to 40 x 40), or fewer or shorter words would help")},
                  {"an entry longer than the grid's wider side",
                   {"make", "-w", "words.txt", "--size", "6x5"},
                   words("cat elephant"),
                   1,
                   line("ELEPHANT has 8 letters, more than the wider side of the grid of 6 x 5; a larger "
                        "--size, or "
                        "fewer or "
                        "shorter words would help")},
                  {"a fixed grid never suggests a lower fill",
                   {"make", "-w", "words.txt", "-s", "5", "--size", "5x4", "--classic"},
                   words("abc def ghi jkl mno"),
                   1,
                   line("Not Possible: the words do not fit in the grid of 5 x 4 (columns x rows) with seed "
                        "5; a "
                        "larger "
                        "--size, or fewer or shorter words would help")},
                  {"nor does the largest grid",
                   {"make", "-w", "words.txt", "-s", "5", "--size", "40x40", "--classic"},
                   words("abc def ghi jkl mno"),
                   1,
                   line("Not Possible: the words do not fit in the grid of 40 x 40 (columns x rows) with "
                        "seed 5; "
                        "fewer or "
                        "shorter words would help")},
                  {"an empty list",
                   {"make", "-w", "words.txt"},
                   words("# nothing yet\n"),
                   2,
                   line("words.txt: no words to place")},
                  {"an empty list on standard input",
                   {"make", "-w", "-"},
                   none,
                   2,
                   line("standard input: no words to place")},
                  {"a fill of 0",
                   {"make", "-w", "words.txt", "-f", "0"},
                   words("cat"),
                   2,
                   line("--fill 0: the fill is a whole number from 1 to 999")},
                  {"a fill of 1000",
                   {"make", "-w", "words.txt", "--fill", "1000"},
                   words("cat"),
                   2,
                   line("--fill 1000: the fill is a whole number from 1 to 999")},
                  {"a fill with a fraction",
                   {"make", "-w", "words.txt", "-f", "80.5"},
                   words("cat"),
                   2,
                   line("--fill 80.5: the fill is a whole number from 1 to 999")},
                  {"a seed that is not a number",
                   {"make", "-w", "words.txt", "-s", "lucky"},
                   words("cat"),
                   2,
                   line("--seed lucky: the seed is a whole number from 0 to 4294967295")},
                  {"a negative seed",
                   {"make", "-w", "words.txt", "-s", "-1"},
                   words("cat"),
                   2,
                   {},
                   "qx_grid: "},
                  {"an empty seed",
                   {"make", "-w", "words.txt", "-s", ""},
                   words("cat"),
                   2,
                   line("--seed : the seed is a whole number from 0 to 4294967295")},
                  {"no searches",
                   {"make", "-w", "words.txt", "--tries", "0"},
                   words("cat"),
                   2,
                   line("--tries 0: the number of searches is a whole number from 1 to 10000")},
                  {"a title of two lines",
                   {"make", "-w", "words.txt", "-t", "Pets\nand more"},
                   words("cat"),
                   2,
                   line("--title Pets\\x0Aand more: a title is one line")},
                  {"a title with a character the program's titles lack",
                   {"make", "-w", "words.txt", "-t", "Pets \xE2\x80\x93 caf\xC3\xA9"},
                   words("cat"),
                   2,
                   line("--title Pets \xE2\x80\x93 caf\xC3\xA9: a title holds only characters the sheets "
                        "show: "
                        "those of code page 437, the program's character set, and Latin, Greek and Cyrillic "
                        "letters")},
                  {"a title longer than the program's titles",
                   {"make", "-w", "words.txt", "-t", "Forty characters of a title for the pets"},
                   words("cat"),
                   2,
                   line("--title Forty characters of a title for the pets: a title has at most 39 "
                        "characters")},
                  {"a direction list without right",
                   {"make", "-w", "words.txt", "--directions", "down,up"},
                   words("cat"),
                   2,
                   line("--directions down,up: the list needs right: the program's own puzzle and a puzzle "
                        "file lay "
                        "their "
                        "first word along the bottom row from left to right")},
                  {"an unknown direction",
                   {"make", "-w", "words.txt", "--directions", "right,across"},
                   words("cat"),
                   2,
                   line("--directions right,across: \"across\" is not a direction; the directions are right, "
                        "down, "
                        "down-right, up-left, left, up, down-left, up-right")},
                  {"an empty name in a direction list",
                   {"make", "-w", "words.txt", "--directions", "right,,down"},
                   words("cat"),
                   2,
                   {},
                   "qx_grid: --directions right,,down: \"\" is not a direction"},
                  {"a level beyond 3",
                   {"make", "-w", "words.txt", "--level", "4"},
                   words("cat"),
                   2,
                   line("--level 4: the level is 1 to 3")},
                  {"a level and a list",
                   {"make", "-w", "words.txt", "--level", "1", "--directions", "right"},
                   words("cat"),
                   2,
                   line("--level and --directions: give one of them")},
                  {"a set of no puzzles",
                   {"make", "-w", "words.txt", "--count", "0"},
                   words("cat"),
                   2,
                   line("--count 0: a set has 1 to 100 puzzles")},
                  {"a set of too many",
                   {"make", "-w", "words.txt", "--count", "101"},
                   words("cat"),
                   2,
                   line("--count 101: a set has 1 to 100 puzzles")},
                  {"a set names the puzzle not made",
                   {"make", "-w", "words.txt", "-s", "5", "--count", "2", "--pdf", "set.pdf", "--classic"},
                   words("abc def ghi jkl mno"),
                   1,
                   line("puzzle 1: Not Possible: the words do not fit in the grid of 5 x 4 (columns x rows) "
                        "with "
                        "seed 5; a "
                        "lower fill gives a larger grid")},
                  {"avoided words with the program's own fill",
                   {"make", "-w", "words.txt", "--avoid", "bad.txt", "--allow-copies"},
                   words("cat"),
                   2,
                   line("--allow-copies and --avoid: give one of them")},
                  {"a bad entry among the avoided words",
                   {"make", "-w", "words.txt", "--avoid", "bad.txt"},
                   [](CliRun& r) {
                     r.files.content["words.txt"] = "cat";
                     // The first entry is a proper one, so the message has to pick out the second.
                     // It must also name bad.txt and not the word list.
                     r.files.content["bad.txt"] = "ass, 4x4";
                   },
                   2,
                   line("bad.txt:1: \"4x4\" holds no letter, or a character other than letters, blanks, "
                        "hyphens, "
                        "apostrophes "
                        "and full stops")},
                  {"an unknown paper",
                   {"make", "-w", "words.txt", "--paper", "a5"},
                   words("cat"),
                   2,
                   line("--paper a5: the paper is a4 or letter")},
                  {"an unknown option",
                   {"make", "-w", "words.txt", "--colour"},
                   words("cat"),
                   2,
                   line("The following argument was not expected: --colour" + usage)},
                  {"an unknown command",
                   {"draw"},
                   none,
                   2,
                   line("draw: no such command; the commands are make, export, book and serve")},
                  {"options but no command", {"--title", "Pets"}, none, 2, {}, "qx_grid: "},
                  {"serve on an address without a port",
                   {"serve", "--listen", "localhost"},
                   none,
                   2,
                   line("--listen localhost: the address is HOST:PORT, as 127.0.0.1:8080 or [::1]:8080, with "
                        "a port "
                        "from "
                        "0 (any "
                        "free port) to 65535")},
                  {"serve with no worker",
                   {"serve", "--workers", "0"},
                   none,
                   2,
                   line("--workers 0: the number of workers is a whole number from 1 to 64")},
                  {"a bad SOURCE_DATE_EPOCH",
                   {"make", "-w", "words.txt"},
                   [](CliRun& r) {
                     r.files.content["words.txt"] = "cat";
                     // No PDF is asked for, and still the value is refused: the variable is
                     // checked whatever the outputs are.
                     r.io.env["SOURCE_DATE_EPOCH"] = "yesterday";
                   },
                   2,
                   line("SOURCE_DATE_EPOCH yesterday: not a whole number of seconds up to 253402300799, the "
                        "end of "
                        "the "
                        "year 9999")},
                  {"a SOURCE_DATE_EPOCH past what a PDF date can give",
                   {"make", "-w", "words.txt"},
                   [](CliRun& r) {
                     r.files.content["words.txt"] = "cat";
                     // One second past the largest value the message allows, 253402300799.
                     r.io.env["SOURCE_DATE_EPOCH"] = "253402300800";  // the year 10000
                   },
                   2,
                   line("SOURCE_DATE_EPOCH 253402300800: not a whole number of seconds up to 253402300799, "
                        "the end "
                        "of the "
                        "year 9999")},
                  {"words that cannot cross",
                   {"make", "-w", "words.txt", "-s", "5", "--classic"},
                   words("abc def ghi jkl mno"),
                   1,
                   line("Not Possible: the words do not fit in the grid of 5 x 4 (columns x rows) with seed "
                        "5; a "
                        "lower "
                        "fill "
                        "gives a larger grid")},
                  {"and with more tries",
                   {"make", "-w", "words.txt", "-s", "5", "--tries", "3", "--classic"},
                   words("abc def ghi jkl mno"),
                   1,
                   line("Not Possible: the words do not fit in the grid of 5 x 4 (columns x rows) with seeds "
                        "5 to 7; "
                        "a "
                        "lower "
                        "fill gives a larger grid")},
                  {"an output that cannot be written",
                   {"make", "-w", "-", "-o", "out/pets.puz"},
                   [](CliRun& r) {
                     r.io.input = "cat dog";
                     // The words come from standard input, so that the first file call of the run
                     // is the write. With a word file the prepared failure would hit its read
                     // instead, and the message would be "cannot read".
                     r.files.failNext = {err::PathNotFound};
                   },
                   3,
                   line("cannot write out/pets.puz: path not found (error 76)")},
                  {"two outputs into one file, in another letter case and spelling",
                   {"make", "-w", "words.txt", "--pdf", "pets.out", "--text", "./PETS.OUT"},
                   words("cat"),
                   2,
                   line("./PETS.OUT names the file of another output; each output needs a file of its own")},
                  {"an output onto the word list",
                   {"make", "-w", "words.txt", "--text", "Words.txt"},
                   words("cat"),
                   2,
                   line("Words.txt names the file being read; an output would replace it")},
                  {"an export onto the puzzle file",
                   {"export", "bad.puz", "--json", "./bad.puz"},
                   [](CliRun& r) { r.files.content["bad.puz"] = "CAT \r\nPets\r\nBAD.PUZ\r\n two\r\n"; },
                   2,
                   line("./bad.puz names the file being read; an output would replace it")},
                  {"the key's SVG into another output",
                   {"make", "-w", "words.txt", "--svg", "pets.svg", "--key", "--json", "pets-key.svg"},
                   words("cat"),
                   2,
                   line(
                       "pets-key.svg names the file of another output; each output needs a file of its own")},
                  {"an output name with a character the program's names lack",
                   {"make", "-w", "words.txt", "--text", "\xE6\x97\xA5.txt"},
                   words("cat"),
                   3,
                   line("cannot write \xE6\x97\xA5.txt: bad file name (error 64)")},
                  {"a word list name with a character the program's names lack",
                   {"make", "-w", "\xE6\x97\xA5.txt"},
                   none,
                   3,
                   line("cannot read \xE6\x97\xA5.txt: bad file name (error 64)")},
                  {"a standard output that cannot be written",
                   {"make", "-w", "words.txt", "-q"},
                   [](CliRun& r) {
                     r.files.content["words.txt"] = "cat";
                     // No output is named, so the text sheet goes to standard output and meets the
                     // failure there.
                     r.io.outputFails = err::DiskFull;
                   },
                   3,
                   line("cannot write standard output: disk full (error 61)")},
                  {"export of a missing file",
                   {"export", "gone.puz"},
                   none,
                   3,
                   line("cannot read gone.puz: file not found (error 53)")},
                  {"export of a damaged file",
                   {"export", "bad.puz"},
                   [](CliRun& r) { r.files.content["bad.puz"] = "CAT \r\nPets\r\nBAD.PUZ\r\n two\r\n"; },
                   2,
                   line("bad.puz is damaged: it holds no finished puzzle (error 5)")},
                  {"export with no file", {"export"}, none, 2, line("puzzle-file is required" + usage)},
                  {"three sheets to a page",
                   {"make", "-w", "words.txt", "--per-page", "3"},
                   words("cat"),
                   2,
                   line("--per-page 3: a page holds 1 or 2 sheets")},
                  {"an export onto the second puzzle file",
                   {"export", "a.puz", "bad.puz", "--pdf", "BAD.PUZ"},
                   [](CliRun& r) { r.files.content["bad.puz"] = "CAT \r\nPets\r\nBAD.PUZ\r\n two\r\n"; },
                   2,
                   line("BAD.PUZ names the file being read; an output would replace it")},
                  {"a damaged second puzzle file",
                   {"export", "demo.puz", "bad.puz", "--pdf", "set.pdf"},
                   [](CliRun& r) {
                     // Only the second file is damaged. The first has to be a puzzle that can be
                     // read, or the message would name the wrong one.
                     r.files.content["bad.puz"] = "CAT \r\nPets\r\nBAD.PUZ\r\n two\r\n";
                     r.files.content["words.txt"] = test::kDemonstrationWordFile;
                     // Makes the good first file with a run of its own. Its seed line does not
                     // reach the comparison below, as the next run empties standard error first. A
                     // failed ASSERT leaves only this lambda; the case itself then goes on and
                     // fails at its message.
                     ASSERT_EQ(r.run({"make", "-w", "words.txt", "-o", "demo.puz"}), 0);
                   },
                   2,
                   line("bad.puz is damaged: it holds no finished puzzle (error 5)")},
              };
  for (const BadInput& c : cases) {
    SCOPED_TRACE(c.what);
    // A new run for each case, so that prepared failures, environment values and files of one case
    // cannot reach the next.
    CliRun r;
    c.setUp(r);
    EXPECT_EQ(r.run(c.args), c.status);
    // An empty message marks the cases in which only the start of the text is fixed, such as a
    // negative seed, where just the program's name is required.
    if (c.message.empty())
      EXPECT_EQ(r.io.err.substr(0, c.start.size()), c.start);
    else
      EXPECT_EQ(r.io.err, c.message);
    // Errors belong on standard error alone. The file names are then checked against the inputs
    // that the setUp functions store, so a new case with another input name must add it to that
    // list.
    EXPECT_EQ(r.io.out, "");
    // Nothing is written when the run fails.
    for (const auto& [name, bytes] : r.files.content)
      EXPECT_TRUE(name == "words.txt" || name == "bad.puz" || name == "demo.puz" || name == "bad.txt" ||
                  name == "heart.png" || name == "heart.txt")
          << name;
  }
}

// Help and version are successes: status 0, with the text on standard output. The help is searched
// only for a few names, so its wording may change freely, while the version line must match
// exactly.
TEST(CommandLine, HelpAndVersion) {
  CliRun r;
  EXPECT_EQ(r.run({"--help"}), 0);
  EXPECT_NE(r.io.out.find("make"), std::string::npos);
  EXPECT_NE(r.io.out.find("export"), std::string::npos);
  EXPECT_EQ(r.run({"make", "--help"}), 0);
  // An option of make, which shows that help after a command describes that command.
  EXPECT_NE(r.io.out.find("--keep-contained"), std::string::npos);
  EXPECT_EQ(r.run({"--version"}), 0);
  // QX_TEST_VERSION is a macro that must expand to a string literal, as it is joined to its
  // neighbours at compile time.
  EXPECT_EQ(r.io.out, "qx_grid " QX_TEST_VERSION "\n");
}

// Every output of one run, by name.
std::map<std::string, std::string> makeAll(CliRun& r, const std::string& seed) {
  // Replaces all files of the run, so that the returned map holds the word list and this run's
  // outputs and nothing from before.
  r.files.content = {{"words.txt", test::kDemonstrationWordFile}};
  // With --key the SVG gets a second file, demo-key.svg, while the text and the PDF stay one file
  // each. The checks are EXPECTs because ASSERT cannot be used in a function that returns a value.
  EXPECT_EQ(r.run({"make", "-w", "words.txt", "-t", "Computer Terms", "-s", seed, "-o", "demo.puz", "--text",
                   "demo.txt", "--json", "demo.json", "--pdf", "demo.pdf", "--svg", "demo.svg", "--key"}),
            0);
  return r.files.content;
}

// Seeds that make their puzzles themselves: with others, such as 74 to 79,
// the puzzle spells a word of the default list and the make goes on to 80.
TEST(CommandLine, TheSameSeedWordsTitleAndFillGiveTheSameFiles) {
  CliRun first, second, other;
  const auto a = makeAll(first, "72");
  const auto b = makeAll(second, "72");
  // Compares the whole maps, names and bytes, so any output that took in a clock time or an
  // address would show up here.
  EXPECT_EQ(a, b);
  EXPECT_EQ(a.size(), 7u);  // the words, the puzzle file, text, JSON, PDF, SVG and the key's SVG
  EXPECT_TRUE(a.at("demo.pdf").starts_with("%PDF-"));
  EXPECT_NE(a.at("demo-key.svg"), a.at("demo.svg"));
  const auto c = makeAll(other, "73");
  // A different seed must change the puzzle itself, so the puzzle files are compared and not
  // merely the messages.
  EXPECT_NE(fileLines(a.at("demo.puz")), fileLines(c.at("demo.puz")));
  // The seed named is the one asked for, so the make did not go on to a later one. That matters
  // here: if both had gone on to the same seed, the comparison of 72 with 73 would mean nothing.
  EXPECT_EQ(first.io.err, line("seed 72"));
  EXPECT_EQ(other.io.err, line("seed 73"));
}

TEST(CommandLine, ThePuzzleFileIsTheProgramsOwn) {
  CliRun r;
  // Mixed letter case and three kinds of separator: a comma, a blank and a line end. All three
  // must give separate words in capitals.
  r.io.input = "Cat, dog\nbird";
  ASSERT_EQ(r.run({"make", "-w", "-", "-t", "Pets", "-o", "out/Pets.puz"}), 0);
  // The memory files store the name with a backslash, though the command line gave "/". The letter
  // case stays as given there; only the name inside the puzzle file is upper-cased.
  const std::string bytes = r.files.content.at("out\\Pets.puz");
  const std::vector<std::string> lines = fileLines(bytes);
  ASSERT_GE(lines.size(), 4u);
  // Each word is followed by a blank, the last one too, so the final blank belongs to the format.
  EXPECT_EQ(lines[0], "CAT DOG BIRD ");
  EXPECT_EQ(lines[1], "Pets");
  EXPECT_EQ(lines[2], "OUT\\PETS.PUZ");  // the name as given, upper-cased, "/" as "\"
  const PuzzleFileRecord record = readPuzzleFile(bytes);
  // Reading and writing again must give the same bytes, which shows that the record keeps
  // everything the file holds.
  EXPECT_EQ(writePuzzleFile(record), bytes);
  EXPECT_EQ(record.wordCount, 3);
  EXPECT_EQ(r.io.out, "");  // an output was asked for: nothing on standard output
}

// The interactive program prints "X is across the bottom, ending at the
// right edge" of a puzzle file's first word: with -o the word there is the
// one the hint names, and the sheets written beside it say the same.
TEST(CommandLine, APuzzleFilesFirstWordRunsAlongTheBottomAsItsHintSays) {
  // Eight seeds, so that a single puzzle that happens to have its first word at the bottom cannot
  // pass the test.
  for (const char* seed : {"1", "2", "3", "4", "5", "6", "7", "8"}) {
    SCOPED_TRACE(seed);
    CliRun r;
    r.files.content["words.txt"] = "lion tiger bear zebra giraffe monkey elephant hippo rhino camel";
    ASSERT_EQ(r.run({"make", "-w", "words.txt", "-s", seed, "-o", "A.PUZ", "--text", "a.txt"}), 0)
        << r.io.err;
    const PuzzleFileRecord record = readPuzzleFile(r.files.content.at("A.PUZ"));
    const int length = static_cast<int>(record.firstWordText.size());
    std::string bottom;
    // Columns and rows count from 1, and the word must end in the last column. In a grid 10 wide,
    // a word of 4 letters is read from column 10 - 4 + 1 = 7 to column 10, in row gridRows, the
    // last one.
    for (int col = record.gridCols - length + 1; col <= record.gridCols; ++col)
      bottom += record.PuzzleGrid.at(col, record.gridRows);
    EXPECT_EQ(bottom, record.firstWordText);
    // The hint on the text sheet must name the same word as the record, since both outputs come
    // from one run.
    EXPECT_NE(r.files.content.at("a.txt").find("To start you off, " + record.firstWordText +
                                               " is across the bottom,"),
              std::string::npos);
  }
}

TEST(CommandLine, WithoutOutputsTheTextSheetGoesToStandardOutput) {
  CliRun r;
  r.files.content["words.txt"] = "cat dog bird";
  ASSERT_EQ(r.run({"make", "-w", "words.txt", "-t", "Pets"}), 0);
  // The title is the first line of the sheet: "Pets" and its newline are 5 characters.
  EXPECT_EQ(r.io.out.substr(0, 5), "Pets\n");
  EXPECT_EQ(r.io.err, line("seed 4242"));  // from the clock, and named
  // The same seed, now given by hand and written to a file: the seed line is of use only if typing
  // that seed gives the same sheet.
  ASSERT_EQ(r.run({"make", "-w", "words.txt", "-t", "Pets", "-s", "4242", "--text", "pets.txt"}), 0);
  // The sheet to compare with comes from a fresh run that takes its seed from the clock again,
  // because the run with --text has already emptied the first run's standard output. The fake
  // clock gives 4242 each time.
  EXPECT_EQ(r.files.content.at("pets.txt"), [&] {
    CliRun again;
    again.files.content["words.txt"] = "cat dog bird";
    again.run({"make", "-w", "words.txt", "-t", "Pets"});
    return again.io.out;
  }());
}

// An output named "-" goes to standard output, as "-w -" reads standard
// input: the same bytes the file would hold, and no file named "-".
TEST(CommandLine, AnOutputNamedDashGoesToStandardOutput) {
  // Each entry is an option, its file name and perhaps --key. The name has to stay in second
  // place, because the loop below both reads the file by it and replaces it with "-".
  const std::vector<std::vector<std::string>> outputs = {
      {"--text", "sheet.txt"}, {"--text", "sheet.txt", "--key"}, {"--json", "sheet.json"},
      {"--svg", "sheet.svg"},  {"--pdf", "sheet.pdf", "--key"},  {"-o", "SHEET.PUZ"},
  };
  for (const std::vector<std::string>& output : outputs) {
    SCOPED_TRACE(output[0]);
    CliRun r;
    r.files.content["words.txt"] = "cat dog bird";
    std::vector<std::string> args = {"make", "-w", "words.txt", "-s", "3", "-q"};
    args.insert(args.end(), output.begin(), output.end());
    // The first run writes to the named file, to have the bytes that standard output must repeat.
    ASSERT_EQ(r.run(args), 0) << r.io.err;
    std::string inFile = r.files.content.at(output[1]);
    if (output[0] == "-o") {  // the file stores the name it was written to
      const std::string stored = "SHEET.PUZ";
      // Written to "-", a puzzle file has no name of its own to store and is expected to hold
      // PUZZLE.PUZ. The expected bytes are changed to match, and everything else must be equal.
      inFile.replace(inFile.find(stored), stored.size(), "PUZZLE.PUZ");
    }
    // Empties the files and puts back only the words, so that the size check after the second run
    // would notice any file written, one named "-" included.
    r.files.content.clear();
    r.files.content["words.txt"] = "cat dog bird";
    // The six fixed words come first, so with {"--text", "sheet.txt", "--key"} there are 9
    // arguments and 9 - 3 + 1 = 7 is the place of "sheet.txt". The same sum holds for entries of
    // two words.
    args[args.size() - output.size() + 1] = "-";
    ASSERT_EQ(r.run(args), 0) << r.io.err;
    // The -q among the arguments concerns only standard error; standard output must hold the
    // output's bytes and nothing else.
    EXPECT_EQ(r.io.out, inFile);
    EXPECT_EQ(r.files.content.size(), 1u);  // the words alone
  }
  // With the key, an SVG's two pages follow one another.
  CliRun r;
  r.files.content["words.txt"] = "cat dog bird";
  ASSERT_EQ(r.run({"make", "-w", "words.txt", "-s", "3", "--svg", "s.svg", "--key", "-q"}), 0);
  // As files the sheet and its key are two, s.svg and s-key.svg. On standard output the same two
  // follow each other, the sheet first.
  const std::string pages = r.files.content.at("s.svg") + r.files.content.at("s-key.svg");
  ASSERT_EQ(r.run({"make", "-w", "words.txt", "-s", "3", "--svg", "-", "--key", "-q"}), 0);
  EXPECT_EQ(r.io.out, pages);
  // Standard output holds one output.
  EXPECT_EQ(r.run({"make", "-w", "words.txt", "--text", "-", "--json", "-"}), 2);
  // Two outputs on one stream are refused in the same way as two outputs in one file, before
  // either is written, so standard output stays empty.
  EXPECT_EQ(r.io.err,
            line("- names standard output, as another output does; each output needs a file of its own"));
  EXPECT_EQ(r.io.out, "");
}

TEST(CommandLine, ContainedWordsAreLeftOutAndNamedUnlessKept) {
  CliRun r;
  // CAT lies inside CATS; CATS lies backwards inside STAC (the first of the pair goes).
  r.files.content["words.txt"] = "cats cat dog stac";
  ASSERT_EQ(r.run({"make", "-w", "words.txt", "-s", "1", "-o", "p.puz"}), 0);
  const std::string why = ": it lies inside another word, forwards or backwards (--keep-contained keeps it)";
  // The notes follow the order of the word list, and the seed line comes last.
  EXPECT_EQ(r.io.err, line("left out CATS" + why) + line("left out CAT" + why) + line("seed 1"));
  EXPECT_EQ(fileLines(r.files.content.at("p.puz"))[0], "DOG STAC ");
  ASSERT_EQ(r.run({"make", "-w", "words.txt", "-s", "1", "-o", "p.puz", "--keep-contained"}), 0);
  // With --keep-contained all four words stay, in the order typed, and no note is due.
  EXPECT_EQ(fileLines(r.files.content.at("p.puz"))[0], "CATS CAT DOG STAC ");
  EXPECT_EQ(r.io.err, line("seed 1"));
}

TEST(CommandLine, ThePdfDateComesFromSourceDateEpochOrIsFixed) {
  CliRun fixed, stamped;
  fixed.files.content["words.txt"] = stamped.files.content["words.txt"] = "cat dog bird";
  // 1700000000 seconds after the start of 1970 is 14 November 2023, 22:13:20 UTC, which is the
  // date expected below.
  stamped.io.env["SOURCE_DATE_EPOCH"] = "1700000000";
  ASSERT_EQ(fixed.run({"make", "-w", "words.txt", "-s", "3", "--pdf", "p.pdf"}), 0);
  ASSERT_EQ(stamped.run({"make", "-w", "words.txt", "-s", "3", "--pdf", "p.pdf"}), 0);
  // cairo writes the dates as YYYYMMDDHHmmSS in UTC.
  for (const char* field : {"/CreationDate (", "/ModDate ("}) {
    // Without the variable the date is a fixed one, 7 April 1991 at midnight, and not the time of
    // the run. Otherwise the same seed would not give the same PDF twice.
    EXPECT_NE(fixed.files.content.at("p.pdf").find(std::string(field) + "19910407000000"), std::string::npos);
    EXPECT_NE(stamped.files.content.at("p.pdf").find(std::string(field) + "20231114221320"),
              std::string::npos);
  }
}

TEST(CommandLine, QuietLeavesOnlyErrors) {
  CliRun r;
  // CAT lies inside CATS, so without -q this run would print both a note on the word left out and
  // the seed line.
  r.files.content["words.txt"] = "cats cat dog";
  ASSERT_EQ(r.run({"make", "-w", "words.txt", "-q", "-o", "p.puz"}), 0);
  EXPECT_EQ(r.io.err, "");
  // A refusal must still be told under -q, or the user would see nothing but the status.
  EXPECT_EQ(r.run({"make", "-w", "words.txt", "-q", "-f", "0"}), 2);
  EXPECT_NE(r.io.err, "");
}

TEST(CommandLine, ExportRendersAStoredPuzzleAsMakeDid) {
  CliRun r;
  // makeAll leaves its files in r, so demo.puz is there for the export, while made keeps a copy of
  // the first outputs to compare with.
  const auto made = makeAll(r, "12");
  // Neither title nor seed nor words are given here. Equal outputs show that the puzzle file alone
  // holds all that the sheets and the JSON need.
  ASSERT_EQ(r.run({"export", "demo.puz", "--json", "again.json", "--text", "again.txt", "--key", "--svg",
                   "again.svg"}),
            0);
  EXPECT_EQ(r.files.content.at("again.svg"), made.at("demo.svg"));
  EXPECT_EQ(r.files.content.at("again-key.svg"), made.at("demo-key.svg"));
  EXPECT_EQ(r.files.content.at("again.json"), made.at("demo.json"));
  EXPECT_EQ(r.files.content.at("again.txt"), made.at("demo.txt"));
  // --key is given again, as the PDF from makeAll has its key page too.
  ASSERT_EQ(r.run({"export", "demo.puz", "--pdf", "again.pdf", "--key"}), 0);
  EXPECT_EQ(r.files.content.at("again.pdf"), made.at("demo.pdf"));
  // Export searches for nothing and so names no seed. Only the last run is checked, since each run
  // empties standard error.
  EXPECT_EQ(r.io.err, "");
}

TEST(CommandLine, AnInterruptStopsTheRunAndWritesNothing) {
  CliRun r;
  r.files.content["words.txt"] = test::kDemonstrationWordFile;
  // r has to exist before the signal is raised: its InterruptSignals member is what takes SIGINT.
  // With the default handling the signal would end the whole test program.
  std::raise(SIGINT);  // as Ctrl+C does: the run stops before it searches
  EXPECT_EQ(r.run({"make", "-w", "words.txt", "-o", "demo.puz"}), 1);
  EXPECT_EQ(r.io.err, line("stopped; nothing written"));
  EXPECT_EQ(r.files.content.count("demo.puz"), 0u);
}

// Checks three ways a search can go when words will not fit: a fixed grid that gives up after its
// seeds, a free grid that grows to the largest size and gives up there, and a long list that
// succeeds in a grid beyond 19 columns.
TEST(CommandLine, ASearchThatSpendsItsBudgetGoesOnWithTheNextSeedsThenGrowsTheGrid) {
  CliRun r;
  r.files.content["words.txt"] = test::wordsNoSearchPlaces();
  // No --tries is given, so three seeds are used: 7, 8 and 9. With --size the grid may not grow,
  // and the advice is a larger size or other words.
  EXPECT_EQ(r.run({"make", "-w", "words.txt", "-s", "7", "--size", "30x30", "--keep-contained", "--classic"}),
            1);
  EXPECT_EQ(r.io.err,
            line("Not Possible: no search found a place for every word in the grid of 30 x 30 "
                 "(columns x rows) with seeds 7 to 9, each within 400000 candidates; a larger --size, "
                 "or fewer or shorter words would help"));
  // Where the grid is not fixed, three seeds at each size, up to the largest.
  EXPECT_EQ(r.run({"make", "-w", "words.txt", "-s", "7", "-f", "200", "--keep-contained", "-q", "--classic"}),
            1);
  // The last seed is left open, as it depends on how many sizes were tried on the way to 40 x 40.
  // The first must still be 7.
  EXPECT_TRUE(
      r.io.err.starts_with("qx_grid: Not Possible: no search found a place for every word in the grid of "
                           "40 x 40 (columns x rows) with seeds 7 to "))
      << r.io.err;

  // A list the program's largest grid cannot hold is made larger. Without
  // the default list: 95 words spell its short words across their placed
  // letters in most grids.
  r.files.content["long.txt"] = test::dictionaryLikeWords(95, 3);
  // No -o here, because a puzzle file would hold the grid to 19 x 19. --keep-contained makes sure
  // that all 95 words are placed, which the count below relies on.
  ASSERT_EQ(r.run({"make", "-w", "long.txt", "-s", "1", "--keep-contained", "--no-default-avoid", "--json",
                   "p.json"}),
            0)
      << r.io.err;
  const auto json = nlohmann::json::parse(r.files.content.at("p.json"));
  EXPECT_EQ(json["words"].size(), 95u);
  // More than 19 columns is more than a puzzle file could hold, so the grid did grow past the
  // program's limit.
  EXPECT_GT(json["cols"].get<int>(), 19);
  // Without -o nothing needs the program's limits, so nothing speaks of them:
  // the one line names the seed that made the puzzle.
  EXPECT_TRUE(r.io.err.starts_with("qx_grid: seed ")) << r.io.err;
  EXPECT_EQ(std::count(r.io.err.begin(), r.io.err.end(), '\n'), 1) << r.io.err;
}

// A search that never ends by itself, in a fixed grid: seed after seed, each
// spending its budget, so that it runs for minutes however fast the search
// becomes, stopped by an interrupt after `after`; its standard error.
std::string interruptedSearch(bool errIsTerminal, std::chrono::milliseconds after) {
  // Gives back all of standard error, for the caller to check what was shown while the search ran.
  // The run must end with status 1 and without c.pdf, whether or not standard error is a terminal.
  CliRun r;
  r.io.errIsTerminal = errIsTerminal;
  r.files.content["words.txt"] = test::wordsNoSearchPlaces();
  // The signal has to come from a second thread, since this one is busy inside run until the
  // search stops. The delay is captured by value and does not depend on the caller.
  std::thread interrupter([after] {
    std::this_thread::sleep_for(after);
    std::raise(SIGINT);
  });
  const int status =
      r.run({"make", "-w", "words.txt", "-s", std::to_string(int(test::kLongSearchSeed)), "--size", "30x30",
             "--keep-contained", "--tries", "10000", "--pdf", "c.pdf", "--classic"});
  // The join comes before r goes out of scope, so that the signal is raised while r's
  // InterruptSignals still exists, even if the search should end early. A std::thread destroyed
  // without a join would also end the program.
  interrupter.join();
  EXPECT_EQ(status, 1);
  EXPECT_EQ(r.files.content.count("c.pdf"), 0u);
  return r.io.err;
}

TEST(CommandLine, TheProgressLineShowsOnATerminalOnlyAndIsErased) {
  using std::chrono::milliseconds;
  // 800 ms must be long enough for at least one progress line to be drawn, or the checks on the
  // text find nothing.
  const std::string shown = interruptedSearch(true, milliseconds(800));
  const std::string stopped = line("stopped; nothing written");
  ASSERT_TRUE(shown.starts_with("\rqx_grid: searching: ")) << shown;
  ASSERT_TRUE(shown.ends_with(stopped));
  // Blanked before the message: the line's longest length in blanks.
  const std::string erase = shown.substr(0, shown.size() - stopped.size());
  // The line is redrawn in place, each time with a carriage return in front, so the search goes
  // backwards for the last drawing. The next carriage return after it begins the blanks.
  const size_t lastLine = erase.rfind("\rqx_grid: searching: ");
  const size_t blanks = erase.find('\r', lastLine + 1);
  // What remains must be a carriage return, blanks only, and a carriage return. If that return is
  // at 70 and the text is 142 long, 142 - 70 - 2 = 70 blanks are expected. The closing return puts
  // the message at the start of the line.
  EXPECT_EQ(erase.substr(blanks), "\r" + std::string(erase.size() - blanks - 2, ' ') + "\r");
  // The comparison above would also accept no blanks at all, since it takes their number from the
  // text itself. This asks for a number that can cover a progress line.
  EXPECT_GT(erase.size() - blanks - 2, 50u);

  // Without a terminal the message must stand alone, with no carriage returns or blanks to clutter
  // a log.
  EXPECT_EQ(interruptedSearch(false, milliseconds(800)), stopped);
}

TEST(CommandLine, SheetOptionsSetTheTextSheetAndEveryOtherSheet) {
  CliRun r;
  r.files.content["words.txt"] = "cat dog bird";
  ASSERT_EQ(r.run({"make", "-w", "words.txt", "-t", "Pets", "-s", "9", "--lowercase", "--name-line",
                   "--no-hint", "--key"}),
            0);
  // A copy, because the next run empties standard output. Both runs use seed 9, so the two sheets
  // show the same puzzle and differ only in how it is set.
  const std::string young = r.io.out;
  ASSERT_EQ(r.run({"make", "-w", "words.txt", "-t", "Pets", "-s", "9", "--key"}), 0);
  const std::string usual = r.io.out;
  EXPECT_TRUE(young.starts_with("Pets\nName ___")) << young;
  // The young sheet has neither the hint nor the sentence on directions. The usual sheet is
  // checked for both, so a change of wording cannot make the absence pass unnoticed.
  EXPECT_EQ(young.find("To start you off"), std::string::npos);
  EXPECT_EQ(young.find("Words run"), std::string::npos);
  EXPECT_NE(usual.find("To start you off"), std::string::npos);
  EXPECT_NE(usual.find("Words run across, down and diagonally"), std::string::npos);
  // The grid and the words in lowercase, the title as typed.
  const auto gridAndWords = [](const std::string& sheet) {
    // The grid begins after the first blank line and the words end at the first blank line after
    // "FIND:". Cutting there leaves out the title, the name line and the hint, in which the two
    // sheets are meant to differ.
    const size_t grid = sheet.find("\n\n") + 2;
    return sheet.substr(grid, sheet.find("\n\n", sheet.find("FIND:")) - grid);
  };
  std::string lower = gridAndWords(usual);
  // The cast to unsigned char is needed because std::tolower is undefined for negative values,
  // which a plain char can have.
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  // Lowering the whole piece has also changed the heading "FIND:", which the sheet leaves in
  // capitals, so it is put back before comparing.
  EXPECT_EQ(gridAndWords(young), lower.replace(lower.find("find:"), 5, "FIND:"));

  ASSERT_EQ(r.run({"make", "-w", "words.txt", "-s", "9", "--lowercase", "--pdf", "young.pdf", "--svg",
                   "young.svg"}),
            0);
  ASSERT_EQ(r.run({"make", "-w", "words.txt", "-s", "9", "--pdf", "usual.pdf", "--svg", "usual.svg"}), 0);
  // For the PDF and the SVG it is enough that the options change the bytes; how the letters look
  // is not checked here.
  EXPECT_NE(r.files.content.at("young.pdf"), r.files.content.at("usual.pdf"));
  EXPECT_NE(r.files.content.at("young.svg"), r.files.content.at("usual.svg"));
}

// The directions asked for are the only ones the words run in, over many
// seeds, and the sheet and the JSON say which they are.
TEST(CommandLine, DirectionsAndLevelsDecideWhichWaysWordsRun) {
  const struct {
    Args option;
    // Names as the JSON writes them. Being a set, it compares equal whatever the order in the
    // option or the JSON, so "up,right" matches {"right", "up"}.
    std::set<std::string> ways;
    std::string sentence;
  } cases[] = {
      {{"--level", "1"}, {"right", "down"}, "Words run across and down."},
      {{"--level", "2"},
       {"right", "down", "down-right", "up-right"},
       "Words run across, down and diagonally up or down to the right."},
      {{"--directions", "up,right"}, {"right", "up"}, "Words run across and up."},
      {{"--level", "3"},
       {"right", "down", "down-right", "up-left", "left", "up", "down-left", "up-right"},
       "Words run across, down and diagonally, forwards and backwards."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.sentence);
    CliRun r;
    // Ten words give each puzzle several placements, and so a fair chance of showing a direction
    // that is not allowed.
    r.files.content["words.txt"] = "lion tiger zebra camel horse sheep goat mouse snake eagle";
    std::set<std::string> seen;
    // Forty seeds, because a direction that slipped in could easily be absent from one puzzle.
    // seen gathers the ways of all forty.
    for (int seed = 0; seed < 40; ++seed) {
      Args args = {"make",   "-w",     "words.txt", "-s",   std::to_string(seed),
                   "--json", "p.json", "--text",    "p.txt"};
      args.insert(args.end(), c.option.begin(), c.option.end());
      ASSERT_EQ(r.run(args), 0) << r.io.err;
      const auto json = nlohmann::json::parse(r.files.content.at("p.json"));
      // These are the directions allowed, as the JSON states them, and must be the same for each
      // seed, whichever of them the words happen to use.
      EXPECT_EQ(json["directions"].get<std::set<std::string>>(), c.ways);
      for (const auto& w : json["words"]) seen.insert(w["direction"].get<std::string>());
      EXPECT_NE(r.files.content.at("p.txt").find(c.sentence), std::string::npos);
    }
    // std::includes needs both ranges sorted, which std::set gives. It asks that every direction
    // used be an allowed one, and not that every allowed one be used.
    EXPECT_TRUE(std::includes(c.ways.begin(), c.ways.end(), seen.begin(), seen.end()));
    // Without this, puzzles with all words running right would pass every case.
    EXPECT_GE(seen.size(), 2u);
  }
}

// Phrases and letters with marks: the grid holds the letters, the list, the
// key and the JSON the entries as written, the puzzle file the letters.
TEST(CommandLine, PhrasesAndMarkedLettersReachEverySheetAsWritten) {
  CliRun r;
  r.files.content["words.txt"] = "New York\nO'Hare, Winston-Salem; caf\u00e9\nNEWYORK\n";
  ASSERT_EQ(r.run({"make", "-w", "words.txt", "-s", "3", "--key", "--text", "p.txt", "--json", "p.json", "-o",
                   "p.puz"}),
            0);
  // NEWYORK counts as a duplicate because entries are compared by their letters, without the
  // blank. The note names both lines, and the notes on words come before the seed.
  EXPECT_EQ(r.io.err,
            line("left out NEWYORK (line 3): a duplicate of NEW YORK (line 1)") +
                line("letters with marks stand in the grid as their base letters (\u00c9 as E, \u00df as "
                     "SS) in CAF\u00c9 (--letters keep keeps them)") +
                line("seed 3"));
  const std::string text = r.files.content.at("p.txt");
  for (const char* shown : {"NEW YORK", "O'HARE", "WINSTON-SALEM", "CAF\u00c9 ("})
    EXPECT_NE(text.find(shown), std::string::npos) << shown << "\n" << text;
  const auto json = nlohmann::json::parse(r.files.content.at("p.json"));
  std::set<std::string> words;
  for (const auto& w : json["words"]) {
    words.insert(w["word"].get<std::string>());
    std::string letters;
    for (const auto& cell : w["cells"])
      letters += json["grid"][cell[1].get<int>() - 1].get<std::string>()[cell[0].get<int>() - 1];
    EXPECT_EQ(letters.size(), w["cells"].size());
  }
  // Four words and not five: the duplicate is out, and the others keep their blank, apostrophe,
  // hyphen and mark.
  EXPECT_EQ(words, (std::set<std::string>{"CAF\u00c9", "NEW YORK", "O'HARE", "WINSTON-SALEM"}));
  const PuzzleFileRecord record = readPuzzleFile(r.files.content.at("p.puz"));
  // The puzzle file separates its words by blanks, so a blank inside an entry would split it. It
  // therefore holds only the letters, in the order typed.
  EXPECT_EQ(record.storedWords, "NEWYORK OHARE WINSTONSALEM CAFE ");
}

// A class set: the sheets, then the keys, each with its number, its title
// and (the keys) its seed; the other outputs numbered, the JSON one array.
TEST(CommandLine, ACountMakesAClassSetOfDifferentPuzzlesWithSeedsInARow) {
  CliRun r;
  r.files.content["words.txt"] = "lion tiger bear wolf fox zebra camel horse";
  ASSERT_EQ(r.run({"make", "-w", "words.txt", "-t", "Animals", "-s", "10", "--count", "3", "--pdf", "set.pdf",
                   "--key", "--json", "set.json", "--text", "set.txt", "-o", "SET.PUZ"}),
            0)
      << r.io.err;
  // One line for each puzzle, with its number, in place of the single seed line of an ordinary
  // make.
  EXPECT_EQ(r.io.err, line("puzzle 1: seed 10") + line("puzzle 2: seed 11") + line("puzzle 3: seed 12"));
  const std::vector<std::string> pages =
      test::pagesOf(test::popplerOutput("pdftotext", r.files.content.at("set.pdf")));
  // Three sheets and three keys, a page for each.
  ASSERT_EQ(pages.size(), 6u);
  for (int n = 1; n <= 3; ++n) {
    const std::string& sheet = pages[n - 1];
    // The keys follow all the sheets, so the key of puzzle n is at (n - 1) + 3 = n + 2: puzzle 1
    // has pages 0 and 3, puzzle 3 has pages 2 and 5.
    const std::string& key = pages[n + 2];
    EXPECT_NE(sheet.find("Animals"), std::string::npos) << sheet;
    EXPECT_NE(sheet.find("Puzzle " + std::to_string(n)), std::string::npos) << sheet;
    EXPECT_NE(key.find("Answer key, puzzle " + std::to_string(n)), std::string::npos) << key;
    EXPECT_NE(key.find("Animals (seed " + std::to_string(9 + n) + ")"), std::string::npos) << key;
  }
  const auto json = nlohmann::json::parse(r.files.content.at("set.json"));
  ASSERT_EQ(json.size(), 3u);
  // Neighbouring puzzles must differ, or the set would be one puzzle printed three times.
  EXPECT_NE(json[0]["grid"], json[1]["grid"]);
  EXPECT_NE(json[1]["grid"], json[2]["grid"]);
  // Each numbered file is the puzzle its seed makes alone.
  for (int n = 1; n <= 3; ++n) {
    const std::string number = std::to_string(n);
    // -o is needed here as in the set: it holds the puzzle to what a puzzle file can store, with
    // its first word along the bottom, so a make without it could give another grid for the same
    // seed.
    ASSERT_EQ(r.run({"make", "-w", "words.txt", "-t", "Animals", "-s", std::to_string(9 + n), "--key",
                     "--text", "one.txt", "-o", "SET-" + number + ".PUZ", "-q"}),
              0);
    EXPECT_EQ(r.files.content.at("set-" + number + ".txt"), r.files.content.at("one.txt"));
  }
  // The name given serves only as a pattern for set-1.txt to set-3.txt; no file has the bare name
  // itself.
  EXPECT_EQ(r.files.content.count("set.txt"), 0u);
}

TEST(CommandLine, ExportOfSeveralPuzzleFilesSharesOnePdfAndNumbersTheOtherFiles) {
  CliRun r;
  r.files.content["words.txt"] = test::kDemonstrationWordFile;
  // At a fill of 60 the demonstration's words take 19 x 19 cells.
  ASSERT_EQ(r.run({"make", "-w", "words.txt", "-t", "Computer Terms", "-s", "1", "-f", "60", "-o", "a.puz"}),
            0);
  r.files.content["small.txt"] = "cat dog bird fish";
  ASSERT_EQ(r.run({"make", "-w", "small.txt", "-t", "Pets", "-s", "2", "-o", "b.puz"}), 0);
  ASSERT_EQ(r.run({"export", "a.puz", "b.puz", "--pdf", "set.pdf", "--key", "--svg", "set.svg", "--text",
                   "set.txt", "--json", "set.json"}),
            0);
  EXPECT_EQ(r.io.err, "");
  const std::vector<std::string> pages =
      test::pagesOf(test::popplerOutput("pdftotext", r.files.content.at("set.pdf")));
  // Two sheets, then two keys, in the order in which the files were named.
  ASSERT_EQ(pages.size(), 4u);
  const std::vector<std::string> headings = {"Puzzle 1", "Puzzle 2", "Answer key, puzzle 1",
                                             "Answer key, puzzle 2"};
  for (size_t i = 0; i < pages.size(); ++i)
    EXPECT_NE(pages[i].find(headings[i]), std::string::npos) << pages[i];
  EXPECT_NE(pages[0].find("Computer Terms"), std::string::npos);
  // pages[3] is the key of the second file, so finding Pets there shows that each key has the
  // title of its own puzzle.
  EXPECT_NE(pages[3].find("Pets"), std::string::npos);

  // Exports each file alone and compares. Equal bytes mean that the number appears only in the
  // names of the SVG and text files, while the shared PDF prints it as a heading on the page.
  for (const std::string n : {"1", "2"}) {
    ASSERT_EQ(
        r.run({"export", n == "1" ? "a.puz" : "b.puz", "--svg", "one.svg", "--key", "--text", "one.txt"}), 0);
    EXPECT_EQ(r.files.content.at("set-" + n + ".svg"), r.files.content.at("one.svg"));
    // The number goes before "-key", so the key of set.svg for puzzle 1 is set-1-key.svg.
    EXPECT_EQ(r.files.content.at("set-" + n + "-key.svg"), r.files.content.at("one-key.svg"));
    EXPECT_EQ(r.files.content.at("set-" + n + ".txt"), r.files.content.at("one.txt"));
  }
  EXPECT_EQ(r.files.content.count("set.svg"), 0u);
  EXPECT_TRUE(r.files.content.at("set.json").starts_with("[")) << "one array of both";

  // Two to a page: the small one fits half a page, the large one does not.
  ASSERT_EQ(r.run({"export", "b.puz", "b.puz", "--pdf", "two.pdf", "--per-page", "2"}), 0);
  EXPECT_EQ(test::pagesOf(test::popplerOutput("pdftotext", r.files.content.at("two.pdf"))).size(), 1u);
  EXPECT_EQ(r.run({"export", "b.puz", "a.puz", "--pdf", "three.pdf", "--per-page", "2"}), 2);
  // The small puzzle comes first and the large one second, so the message must find the one at
  // fault and give both its number and its file.
  EXPECT_EQ(r.io.err,
            line("--per-page 2: puzzle 2 (a.puz) does not fit its share of a page at a legible size; "
                 "--per-page 1 gives each sheet a page"));
  // The first sheet would have fitted, but a set that cannot be finished leaves no partial PDF.
  EXPECT_EQ(r.files.content.count("three.pdf"), 0u);
}

}  // namespace
}  // namespace qx
