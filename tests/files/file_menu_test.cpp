/*
 * Drives the file menu with scripted keys, then checks the screen, the program state and the file
 * calls left behind. FileMenu loops until a leaving key arrives, so each script has to end with
 * one; a wait for a key beyond the script throws. The counter closeAllCalls rises once for each
 * drawing of the menu, which lets the tests count how often the loop came round.
 */
#include "files/file_menu.h"

#include <gtest/gtest.h>

#include "puzzle_samples.h"
#include "support/test_state.h"

namespace qx::test {
namespace {

// Rows and columns count from 1 as on the screen, while the string counts from 0.
std::string at(const ScriptedConsole& c, int row, int col, size_t length) {
  return c.rowText(row).substr(col - 1, length);
}

TEST(FileMenu, DrawsTheMenuLineForLine) {
  TestState t;
  t.console.keys({"E"});
  FileMenu(t.s);

  const ScriptedConsole& c = t.console;
  EXPECT_EQ(c.text(2).substr(0, 3), "\xBA  ");  // the header from row 2, inside the frame
  EXPECT_EQ(c.text(5), "\xBA" + std::string(78, ' ') + "\xBA");
  EXPECT_EQ(at(c, 6, 35, 11), " File Menu ");
  EXPECT_EQ(c.cellAt(6, 36).fg, 15);
  EXPECT_EQ(at(c, 8, 33, 15), " D - Directory ");
  EXPECT_EQ(at(c, 9, 33, 15), " F - File Name ");
  EXPECT_EQ(at(c, 10, 37, 19), " (Currently: Null) ");
  EXPECT_EQ(at(c, 11, 33, 10), " S - Save ");
  EXPECT_EQ(at(c, 12, 33, 14), " R - Retrieve ");
  EXPECT_EQ(at(c, 13, 33, 30), " E - Exit (Back to Main Menu) ");
  // Each choice text starts with a blank in column 33, so its bright letter stands in column 34
  // and column 35 is back to the normal colour.
  for (int r : {8, 9, 11, 12, 13}) {
    EXPECT_EQ(c.cellAt(r, 34).fg, 15) << r;
    EXPECT_EQ(c.cellAt(r, 35).fg, 7) << r;
  }
  EXPECT_EQ(c.charAt(1, 1), 201);
  EXPECT_EQ(c.charAt(25, 80), 188);
  EXPECT_EQ(t.files.closeAllCalls, 1);
}

TEST(FileMenu, ShowsTheCurrentNameHighlighted) {
  TestState t;
  t.s.fileName = "DEMO.PUZ";
  t.console.keys({"E"});
  FileMenu(t.s);
  EXPECT_EQ(at(t.console, 10, 38, 21), "(Currently: DEMO.PUZ)");
  // The 12 characters of "(Currently: " fill columns 38 to 49, so the eight of the name take 50 to
  // 57 and the bracket stands at 58.
  EXPECT_EQ(t.console.cellAt(10, 49).fg, 7);
  EXPECT_EQ(t.console.cellAt(10, 50).fg, 15);
  EXPECT_EQ(t.console.cellAt(10, 58).fg, 7);
}

TEST(FileMenu, LeavesOnEInEitherCaseEscCtrlCAndCtrlA) {
  for (const std::string& k :
       {std::string("E"), std::string("e"), key::Esc, std::string("\x03"), std::string("\x01")}) {
    TestState t;
    t.console.keys({k});
    FileMenu(t.s);  // returns at once: a key more would exhaust the script
    EXPECT_TRUE(t.console.scriptUsedUp()) << int(k[0]);
    EXPECT_EQ(t.files.closeAllCalls, 1) << int(k[0]);
  }
}

TEST(FileMenu, OtherKeysRedrawTheMenuAndCloseAllFilesEachTime) {
  TestState t;
  // The fourth key is a two-byte extended key whose second byte is an E; it must not count as the
  // choice E. Five keys without effect and the final E make six drawings.
  t.console.keys(
      {key::extended(key::LeftScan), "x", key::extended(key::F1Scan), std::string(1, '\0') + "E", "Q", "E"});
  FileMenu(t.s);
  EXPECT_EQ(t.files.closeAllCalls, 6);
  EXPECT_TRUE(t.console.scriptUsedUp());
}

TEST(FileMenu, ChoicesAreUpperCasedAndTheActionsStayInTheMenu) {
  TestState t;
  t.console.keys({"f"});
  t.console.type("cats.puz");
  t.console.keys({key::Enter, "E"});
  FileMenu(t.s);
  EXPECT_EQ(t.s.fileName, "CATS.PUZ");
  EXPECT_EQ(at(t.console, 10, 38, 21), "(Currently: CATS.PUZ)");
  EXPECT_EQ(t.files.closeAllCalls, 2);
}

TEST(FileMenu, ARetrievedFileNamesItselfOnTheMenu) {
  TestState t;
  t.files.content["COPY.PUZ"] = crlfLines(twoWordFileLines());
  t.console.keys({"r"});
  t.console.type("copy.puz");
  t.console.keys({key::Enter, "E"});
  FileMenu(t.s);
  EXPECT_EQ(at(t.console, 10, 38, 21), "(Currently: CATS.PUZ)");
  EXPECT_EQ(t.s.wordCount, 2);
}

TEST(FileMenu, AbortAfterAnErrorComesBackToTheFileMenu) {
  TestState t;
  buildOtherPuzzle(t.s);
  const std::string wordsBefore = t.s.storedWords;
  t.console.keys({"R"});
  t.console.type("MISSING.PUZ");
  t.console.keys({key::Enter, "A"});
  t.console.keys({"E"});
  FileMenu(t.s);  // returns normally: the abort stayed inside the menu
  // The name was stored once it was accepted, before the read failed, so it stays changed although
  // the puzzle does not.
  EXPECT_EQ(t.s.fileName, "MISSING.PUZ");
  EXPECT_EQ(t.s.storedWords, wordsBefore);
  EXPECT_EQ(t.files.closeAllCalls, 2);
  EXPECT_EQ(at(t.console, 6, 36, 9), "File Menu");
  EXPECT_TRUE(t.console.scriptUsedUp());
}

}  // namespace
}  // namespace qx::test
