/*
 * Drives SavePuzzle and RetrievePuzzle through a TestState, whose console plays back scripted keys
 * and whose files are a map from name to bytes. Keys are queued before a call, because the call
 * takes them while it runs, and a script used up shows that every expected wait took place. Errors
 * to be met by the file operations are queued in failNext. A snapshot taken before a call is
 * compared with one taken after it, to show that a refused or failed operation leaves the puzzle
 * as it was.
 */
#include "files/puzzle_file.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "puzzle_samples.h"
#include "support/test_state.h"

namespace qx::test {
namespace {

size_t lineCount(const std::string& bytes) {
  size_t n = 0;
  // Counts CR LF pairs, so a lone CR or LF adds nothing; the step of 2 moves past the pair just
  // found.
  for (size_t pos = 0; (pos = bytes.find("\r\n", pos)) != std::string::npos; pos += 2) ++n;
  return n;
}

// Runs a retrieve that fails and leaves the program waiting at the error
// handler; gives the screen at that moment.
std::string screenAtError(TestState& t) {
  // The console throws ScriptExhausted when a key is wanted and none is left, and the exception
  // carries the screen. A wait at the error prompt thus ends the call here instead of hanging the
  // test.
  try {
    RetrievePuzzle(t.s);
  } catch (const ScriptExhausted& e) {
    return e.screen;
  }
  ADD_FAILURE() << "the retrieve did not wait at an error";
  return "";
}

// Rows count from 1 and take 81 characters each, 80 of text and one between rows: row 24 starts at
// 23 * 81 = 1863.
std::string row(const std::string& screen, int r) { return screen.substr((r - 1) * 81, 80); }

TEST(SavePuzzle, WritesTheDemonstrationSizedPuzzleOneItemALine) {
  TestState t;
  buildDemonstrationSizedPuzzle(t.s);
  t.console.keys({key::Enter});
  SavePuzzle(t.s);

  ASSERT_EQ(t.files.content.count("DEMO.PUZ"), 1u);
  const std::string& bytes = t.files.content["DEMO.PUZ"];
  // 221 lines: four of heading, six for each of the entries 0 to 32, two for the grid's size, its
  // 16 rows and one last line.
  EXPECT_EQ(lineCount(bytes), 4u + 6 * 33 + 2 + 16 + 1);
  EXPECT_EQ(bytes.substr(0, bytes.find("\r\n")), t.s.storedWords);
  EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");
  EXPECT_EQ(bytes, writePuzzleFile(recordOf(t.s)));
  EXPECT_EQ(t.files.closeAllCalls, 0);
}

TEST(SavePuzzle, RetrieveThenSaveGivesTheSameBytesAndTheSameGrid) {
  TestState t;
  buildDemonstrationSizedPuzzle(t.s);
  t.s.puzzleTitle = "Terms, words, and more";
  t.console.keys({key::Enter});
  SavePuzzle(t.s);
  const std::string saved = t.files.content["DEMO.PUZ"];
  const std::string before = puzzleSnapshot(t.s);

  TestState u;
  // The file is all that passes from the first state to the second, which starts with a different
  // puzzle so that anything the retrieve fails to replace shows up in the snapshot.
  u.files.content = t.files.content;
  buildOtherPuzzle(u.s);
  u.s.fileName = "DEMO.PUZ";
  // One Enter accepts the name in the retrieve, the other in the save further down.
  u.console.keys({key::Enter, key::Enter});
  RetrievePuzzle(u.s);
  EXPECT_EQ(u.s.puzzleTitle, "Terms, words, and more");
  EXPECT_EQ(u.s.backtrackMark, 32);
  // After a retrieve the mark is 32, the number of words, which need not be what the first state
  // had. It is levelled here so that the snapshots compare everything else.
  u.s.backtrackMark = t.s.backtrackMark;
  EXPECT_EQ(puzzleSnapshot(u.s), before);
  SavePuzzle(u.s);
  EXPECT_EQ(u.files.content["DEMO.PUZ"], saved);
}

TEST(RetrievePuzzle, TakesTheNameStoredInTheFile) {
  TestState t;
  // The file lies under COPY.PUZ while its third line names CATS.PUZ, so the two names can be told
  // apart afterwards.
  t.files.content["COPY.PUZ"] = crlfLines(twoWordFileLines());
  t.s.puzzleTitle = "Before";
  t.s.fillPercent = 55;
  t.console.type("copy.puz");
  t.console.keys({key::Enter});
  RetrievePuzzle(t.s);
  EXPECT_EQ(t.s.fileName, "CATS.PUZ");
  EXPECT_EQ(t.console.text(9), "COPY.PUZ");  // the name typed, which the file was read under
  EXPECT_EQ(t.s.puzzleTitle, "Pets, big and small");
  EXPECT_EQ(t.s.wordCount, 2);
  EXPECT_EQ(t.s.WordList[2], "DOG");
  EXPECT_EQ(t.s.gridCols, 3);
  EXPECT_EQ(t.s.PuzzleGrid.at(3, 2), "T");
  EXPECT_EQ(t.s.firstWordText, "CAT");
  EXPECT_EQ(t.s.backtrackMark, 2);
  // The fill percentage is not taken from the file, so the value set before the retrieve stays.
  EXPECT_EQ(t.s.fillPercent, 55);
  EXPECT_EQ(t.s.storedWords, "CAT DOG ");  // what the next Enter/Edit Words starts from
}

TEST(SavePuzzle, RefusalsAreListedFromRow12InTheirOrder) {
  using Lines = std::vector<std::string>;
  struct Case {
    const char* what;
    bool name, words, puzzle;
    bool erase;  // erase the prefilled name
    Lines messages;
  } cases[] = {
      {"nothing at all",
       false,
       false,
       false,
       false,
       {"No Filename, save aborted.", "Empty new Filename interpreted as abort request, save aborted.",
        "No words, save aborted.", "No puzzle, save aborted."}},
      {"no puzzle made yet", true, true, false, false, {"No puzzle, save aborted."}},
      {"the name erased",
       true,
       true,
       true,
       true,
       {"Empty new Filename interpreted as abort request, save aborted."}},
  };
  for (const Case& c : cases) {
    TestState t;
    if (c.words || c.puzzle) buildOtherPuzzle(t.s);
    // A grid of no columns and no rows is what counts as no puzzle. The builder above sets words
    // and grid together, so what a case lacks is taken away afterwards.
    if (!c.puzzle) t.s.gridCols = t.s.gridRows = 0;
    if (!c.words) t.s.wordCount = 0;
    t.s.fileName = c.name ? "FARM.PUZ" : "";
    // Eight deletions, one for each character of the prefilled FARM.PUZ.
    if (c.erase) t.console.keys(Lines(8, key::extended(key::DelScan)));
    // Enter gives the name and "x" answers "Press any key to continue".
    t.console.keys({key::Enter, "x"});
    SavePuzzle(t.s);

    int r = 12;
    for (const std::string& m : c.messages) {
      EXPECT_EQ(t.console.text(r), m) << c.what;
      EXPECT_EQ(t.console.cellAt(r, 1).fg, 15) << c.what;
      ++r;
    }
    // One blank row parts the messages from the prompt: four messages fill rows 12 to 15, row 16
    // is empty and the prompt stands in row 17.
    EXPECT_EQ(t.console.text(r), "") << c.what;
    EXPECT_EQ(t.console.text(r + 1), "Press any key to continue") << c.what;
    EXPECT_EQ(t.console.text(r + 2), "") << c.what;
    EXPECT_TRUE(t.files.content.empty()) << c.what;
    EXPECT_TRUE(t.console.scriptUsedUp()) << c.what;
  }
}

TEST(RefusedFileName, SaveAndRetrieveStopWithNothingWrittenOrRead) {
  // "The file name is unacceptable" and its key wait; then the previous
  // name must not be used in its place.
  for (bool saving : {true, false}) {
    SCOPED_TRACE(saving ? "save" : "retrieve");
    TestState t;
    buildOtherPuzzle(t.s);
    t.s.fileName = "FARM.PUZ";
    // A valid file under the previous name would betray a fallback to it either way: a save would
    // overwrite it and a retrieve would load it over the puzzle.
    t.files.content["FARM.PUZ"] = crlfLines(twoWordFileLines());
    const std::string before = puzzleSnapshot(t.s);
    t.console.keys(std::vector<std::string>(8, key::extended(key::DelScan)));
    t.console.type("NEW*.PUZ");
    t.console.keys({key::Enter, "x"});
    if (saving)
      SavePuzzle(t.s);
    else
      RetrievePuzzle(t.s);
    EXPECT_EQ(t.console.text(23), "The file name is unacceptable");
    EXPECT_EQ(t.files.content,
              (std::map<std::string, std::string>{{"FARM.PUZ", crlfLines(twoWordFileLines())}}));
    EXPECT_EQ(puzzleSnapshot(t.s), before);
    EXPECT_EQ(t.s.fileName, "FARM.PUZ");
    EXPECT_TRUE(t.console.scriptUsedUp());
  }
}

TEST(RetrievePuzzle, AStoredNameIsTakenOnlyWhenATypedOneWouldBe) {
  const struct {
    const char* what;
    std::string stored;
    const char* kept;
  } cases[] = {
      {"an acceptable name", "CATS.PUZ", "CATS.PUZ"},
      {"small letters, as typed ones are upper-cased", "cats.puz", "CATS.PUZ"},
      {"a name with a directory, as a typed one may have", "\\TMP\\CATS.PUZ", "\\TMP\\CATS.PUZ"},
      {"a control byte", "CATS\x1B.PUZ", "COPY.PUZ"},
      {"a blank", "CATS PUZ", "COPY.PUZ"},
      {"a slash", "../CATS.PUZ", "COPY.PUZ"},
      {"no name at all", "", "COPY.PUZ"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TestState t;
    std::vector<std::string> lines = twoWordFileLines();
    lines[2] = c.stored;
    t.files.content["COPY.PUZ"] = crlfLines(lines);
    t.console.type("copy.puz");
    t.console.keys({key::Enter});
    RetrievePuzzle(t.s);
    EXPECT_EQ(t.s.fileName, c.kept);
    EXPECT_EQ(t.s.puzzleTitle, "Pets, big and small");
  }
}

TEST(RetrievePuzzle, RefusesWithoutANameAndChangesNothing) {
  TestState t;
  buildOtherPuzzle(t.s);
  const std::string before = puzzleSnapshot(t.s);
  t.console.keys({key::Enter, "x"});
  RetrievePuzzle(t.s);
  EXPECT_EQ(t.console.text(12), "No Filename, retrieve aborted.");
  EXPECT_EQ(t.console.text(13), "Empty new Filename interpreted as abort request, retrieve aborted.");
  EXPECT_EQ(t.console.text(15), "Press any key to continue");
  EXPECT_EQ(puzzleSnapshot(t.s), before);
  EXPECT_TRUE(t.console.scriptUsedUp());
}

TEST(RetrievePuzzle, ADamagedFileShowsItsErrorAndLeavesThePuzzleAlone) {
  std::vector<std::string> lines = twoWordFileLines();
  std::vector<std::string> garbage = lines, wide = lines;
  // Element 3 is the word count. The entries 0 to 2 take six lines each from element 4 on, so the
  // columns are at 4 + 18 = 22, the rows at 23 and the two rows of letters at 24 and 25.
  garbage[3] = "LOTS";
  wide[22] = " 25 ";
  // The rows are widened to match the 25 columns, so that the size is the one thing wrong with
  // this file.
  wide[24] = wide[25] = std::string(25, 'Q');
  struct Case {
    const char* what;
    std::string bytes;
    const char* shown;
  } cases[] = {
      {"truncated", crlfLines({lines.begin(), lines.end() - 3}),
       "ERROR - 62    Press <A> to Abort or <R> to Retry"},
      {"garbage count", crlfLines(garbage), "ERROR - 5    Press <A> to Abort or <R> to Retry"},
      {"25 columns", crlfLines(wide), "ERROR - 9    Press <A> to Abort or <R> to Retry"},
      {"missing", "", "ERROR - 53    Press <A> to Abort or <R> to Retry"},
      {"longer than any puzzle", std::string(kMostPuzzleFileBytes + 1, ' '),
       "ERROR - 7    Press <A> to Abort or <R> to Retry"},
  };
  for (const Case& c : cases) {
    TestState t;
    buildOtherPuzzle(t.s);
    t.s.fileName = "BAD.PUZ";
    // The empty bytes of the "missing" case stand for no file at all, so nothing is stored for it.
    if (std::string(c.what) != "missing") t.files.content["BAD.PUZ"] = c.bytes;
    const std::string before = puzzleSnapshot(t.s);
    // No answer is scripted for the error prompt, so the script runs out there and screenAtError
    // gets the screen.
    t.console.keys({key::Enter});
    std::string screen = screenAtError(t);
    EXPECT_EQ(row(screen, 24).substr(0, std::string(c.shown).size()), c.shown) << c.what;
    EXPECT_EQ(puzzleSnapshot(t.s), before) << c.what;

    // A second run from the start, now with "a" for Abort, which leaves by AbortToMenu; the name
    // has to be accepted again first.
    t.console.keys({key::Enter, "a"});
    EXPECT_THROW(RetrievePuzzle(t.s), AbortToMenu) << c.what;
    EXPECT_EQ(puzzleSnapshot(t.s), before) << c.what;
  }
}

TEST(RetrievePuzzle, RetryReadsTheWholeFileAgain) {
  TestState t;
  t.s.fileName = "CATS.PUZ";
  t.files.content["CATS.PUZ"] = crlfLines(twoWordFileLines());
  // One failure is queued, so the first try meets it and the try after "r" succeeds.
  t.files.failNext = {err::DiskNotReady};
  t.console.keys({key::Enter, "r"});
  RetrievePuzzle(t.s);
  EXPECT_EQ(t.s.wordCount, 2);
  EXPECT_EQ(t.s.gridRows, 2);
  EXPECT_EQ(t.console.text(24), "");  // the error row is erased again
  EXPECT_TRUE(t.console.scriptUsedUp());
}

TEST(SavePuzzle, AFailedWriteIsRetriedAsAWholeOrLeavesTheOldFile) {
  TestState t;
  buildOtherPuzzle(t.s);
  t.s.fileName = "FARM.PUZ";
  t.files.content["FARM.PUZ"] = "OLD";
  t.files.failNext = {err::DiskFull};
  t.console.keys({key::Enter, "a"});
  EXPECT_THROW(SavePuzzle(t.s), AbortToMenu);
  // The old bytes must survive whole: neither emptied nor partly overwritten by the save that
  // failed.
  EXPECT_EQ(t.files.content["FARM.PUZ"], "OLD");

  t.files.failNext = {err::PermissionDenied};
  t.console.keys({key::Enter, "r"});
  SavePuzzle(t.s);
  EXPECT_EQ(t.files.content["FARM.PUZ"], writePuzzleFile(recordOf(t.s)));
}

TEST(SavePuzzle, WordsAddedSinceThePuzzleWasMadeAreSavedAsNotPlaced) {
  TestState t;
  buildOtherPuzzle(t.s);  // three words placed in a 5 x 4 grid
  t.s.fileName = "FARM.PUZ";
  // The word list grows to five by hand while the grid and its three placements stay as built, as
  // when words are entered after the puzzle is made.
  t.s.storedWords = "HORSE COW PIG HEN GOAT ";
  t.s.wordCount = 5;
  t.s.WordList.redim(6);
  const char* words[] = {"HORSE", "COW", "PIG", "HEN", "GOAT"};
  for (int i = 1; i <= 5; ++i) t.s.WordList[i] = words[i - 1];
  t.console.keys({key::Enter});
  SavePuzzle(t.s);

  const std::string& bytes = t.files.content["FARM.PUZ"];
  // 47 lines: six entries, 0 to 5, at six lines each and four grid rows. All five words are
  // counted, not just the three placed.
  EXPECT_EQ(lineCount(bytes), 4u + 6 * 6 + 2 + 4 + 1);
  PuzzleFileRecord r = readPuzzleFile(bytes);
  EXPECT_EQ(r.WordList[5], "GOAT");
  // -1 marks a placed word and 0 one that is not. The levels of the stack are filled up to the
  // word count, and direction 0 marks one that holds no placement.
  EXPECT_EQ(r.PlacedFlags[3], -1);
  EXPECT_EQ(r.PlacedFlags[4], 0);
  EXPECT_EQ(r.PlacementStack.at(5, stack::direction), 0);
}

}  // namespace
}  // namespace qx::test
