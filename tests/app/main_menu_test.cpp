/*
 * Runs the main menu on scripted keys and reads the result from the screen, the state and the
 * counters of the test doubles. The menu draws itself and waits again after a command, so most
 * tests let the script run out and inspect the screen at the wait where it stopped. Quit is the
 * exception: there MainMenu returns by itself. Rows and columns count from 1, while positions in a
 * row's text count from 0.
 */
#include "app/main_menu.h"

#include <gtest/gtest.h>

#include <string>

#include "app/startup.h"
#include "support/test_state.h"

namespace qx {
namespace {

using test::ScriptExhausted;
using test::TestState;

// A row inside the frame (columns 2 to 79), trailing blanks trimmed.
std::string inside(TestState& t, int row) {
  // Index 1 is column 2, so position i of the result is column i + 2. On a blank row the search
  // gives npos, and npos + 1 wraps to 0, which erases everything.
  std::string text = t.console.rowText(row).substr(1, 78);
  return text.erase(text.find_last_not_of(' ') + 1);
}

// Enters the menu and stops at its key wait.
void showMenu(TestState& t) { EXPECT_THROW(MainMenuEntry(t.s), ScriptExhausted); }

// Both end columns are included. The background must be 0 throughout, so a highlight may change
// only the foreground.
void expectForeground(TestState& t, int row, int firstCol, int lastCol, int fg) {
  for (int col = firstCol; col <= lastCol; ++col) {
    EXPECT_EQ(t.console.cellAt(row, col).fg, fg) << "row " << row << " col " << col;
    EXPECT_EQ(t.console.cellAt(row, col).bg, 0) << "row " << row << " col " << col;
  }
}

// With an empty script the menu stops at its first wait, showing the values of a fresh state.
TEST(MainMenu, TenCommandRowsWithTheStartUpValues) {
  TestState t;
  showMenu(t);
  const std::string key(32, ' ');  // key letters stand in column 34
  EXPECT_EQ(inside(t, 6), std::string(34, ' ') + "Main Menu");
  EXPECT_EQ(inside(t, 7), "");
  EXPECT_EQ(inside(t, 8), key + "A - Area Desired Filled  ( 80%)");
  EXPECT_EQ(inside(t, 9), key + "D - Demonstration");
  EXPECT_EQ(inside(t, 10), key + "E - Enter/Edit Words  ( 0 )");
  EXPECT_EQ(inside(t, 11), key + "F - File");
  EXPECT_EQ(inside(t, 12), key + "M - Make Puzzle");
  EXPECT_EQ(inside(t, 13), key + "P - Print");
  EXPECT_EQ(inside(t, 14), key + "R - Removed Duplicate Words");
  EXPECT_EQ(inside(t, 15), key + "S - Show Puzzle  ( 0 x 0 )");
  EXPECT_EQ(inside(t, 16), key + "T - Title Puzzle");
  EXPECT_EQ(inside(t, 17), key + "Q - Quit  (Exit Qx_Grid)");
  EXPECT_EQ(inside(t, 18), "");
  EXPECT_EQ(t.console.rowText(2).substr(33, 11), "Qx_Grid.Exe");  // header from row 2
  EXPECT_EQ(t.console.charAt(25, 80), 188);
}

TEST(MainMenu, KeyLettersAndValuesAreHighlighted) {
  TestState t;
  showMenu(t);
  expectForeground(t, 6, 36, 44, 15);
  // On each command row the key letter in column 34 is bright and the " - " after it is normal.
  for (int row = 8; row <= 17; ++row) {
    expectForeground(t, row, 34, 34, 15);
    expectForeground(t, row, 35, 37, 7);
  }
  // The label starts in column 38 and has 19 characters, two blanks follow, and "(" stands in
  // column 59. The value with its leading blank takes columns 60 to 63, and ")" is normal again.
  expectForeground(t, 8, 38, 59, 7);
  expectForeground(t, 8, 60, 63, 15);  // " 80%"
  expectForeground(t, 8, 64, 64, 7);
  expectForeground(t, 10, 57, 59, 15);  // " 0 "
  expectForeground(t, 10, 60, 60, 7);
  // The two sizes are highlighted separately, each with the blanks around it, and the "x" between
  // them stays normal.
  expectForeground(t, 15, 52, 54, 15);
  expectForeground(t, 15, 55, 55, 7);  // "x"
  expectForeground(t, 15, 56, 58, 15);
  expectForeground(t, 15, 59, 59, 7);
}

// Longer numbers push the closing text to the right instead of filling a fixed field. Different
// sizes are used so that swapped rows and columns would show: rows come first. Entering the menu
// must also leave these values as they were set.
TEST(MainMenu, ValuesOfOtherWidths) {
  TestState t;
  t.s.fillPercent = 100;
  t.s.wordCount = 32;
  t.s.gridRows = 12;
  t.s.gridCols = 19;
  showMenu(t);
  EXPECT_EQ(inside(t, 8), std::string(32, ' ') + "A - Area Desired Filled  ( 100%)");
  EXPECT_EQ(inside(t, 10), std::string(32, ' ') + "E - Enter/Edit Words  ( 32 )");
  EXPECT_EQ(inside(t, 15), std::string(32, ' ') + "S - Show Puzzle  ( 12 x 19 )");
}

TEST(MainMenu, QuitInEitherCaseClosesFilesAndClearsTheScreen) {
  for (const std::string quit : {"Q", "q"}) {
    TestState t;
    // The "x" must stay unread: one wait served shows that the menu stopped at the quit key.
    t.console.keys({quit, "x"});
    MainMenu(t.s);
    EXPECT_EQ(t.files.closeAllCalls, 1) << quit;
    for (int row = 1; row <= 25; ++row) EXPECT_EQ(t.console.text(row), "") << quit << " row " << row;
    EXPECT_EQ(t.console.waitsServed(), 1) << quit;
  }
}

TEST(MainMenu, MakeWithoutWordsWarnsAndWaits) {
  TestState t;
  // The one key is used up by the menu, so the script runs out at the wait behind the warning,
  // with the warning still on the screen.
  t.console.type("m");
  showMenu(t);  // stops at the wait after the warning
  EXPECT_EQ(t.console.rowText(20).substr(3, 17), "No Words to Place");
  expectForeground(t, 20, 4, 20, 31);
  EXPECT_EQ(t.console.rowText(22).substr(3, 25), "Press any key to continue");
  expectForeground(t, 22, 4, 28, 15);
  EXPECT_EQ(t.console.waitsServed(), 1);

  TestState u;
  // The second key only answers the warning, even though it is an extended one. The third wait is
  // the menu's own, by which time row 20 must be empty again.
  u.console.keys({"M", key::extended(key::F1Scan)});
  showMenu(u);  // the key is taken and the menu drawn again
  EXPECT_EQ(u.console.waitsServed(), 2);
  EXPECT_EQ(inside(u, 20), "");
  EXPECT_EQ(inside(u, 15), std::string(32, ' ') + "S - Show Puzzle  ( 0 x 0 )");
}

TEST(MainMenu, OtherKeysOnlyRedraw) {
  TestState t;
  // None of these keys is a command, so all six are taken at the menu's own wait, and the state
  // must come through unchanged.
  t.console.keys({"z", "1", key::Esc, key::Enter, key::extended(key::F1Scan), key::extended(key::LeftScan)});
  showMenu(t);
  EXPECT_EQ(t.console.waitsServed(), 6);
  EXPECT_EQ(t.s.fillPercent, 80);
  EXPECT_EQ(t.s.puzzleTitle, "");
  EXPECT_EQ(t.files.closeAllCalls, 1);  // only on entering
  EXPECT_EQ(inside(t, 8), std::string(32, ' ') + "A - Area Desired Filled  ( 80%)");
}

TEST(MainMenu, TitleCommandShowsTheTitleInTheHeader) {
  TestState t;
  // The "t" picks the command, and the rest is typed into the title field, with the carriage
  // return ending the edit.
  t.console.type("tWords\r");
  showMenu(t);
  EXPECT_EQ(t.s.puzzleTitle, "Words");
  // Seven characters are the frame's side, a blank and the five letters of the title.
  EXPECT_EQ(t.console.text(2).substr(0, 7), "\xBA Words");
}

TEST(MainMenuEntry, AbortComesBackToTheMenuWithFilesClosed) {
  TestState t;
  t.files.failNext = {err::DiskFull};  // the printer definition cannot be read
  t.console.keys({"P", "a"});
  EXPECT_THROW(MainMenuEntry(t.s), ScriptExhausted);
  // One call comes from entering the menu and the second from coming back after the abort.
  EXPECT_EQ(t.files.closeAllCalls, 2);
  EXPECT_EQ(t.console.waitsServed(), 2);
  EXPECT_EQ(inside(t, 6), std::string(34, ' ') + "Main Menu");
}

TEST(MainMenuEntry, AbortAfterLeavingTheFileMenuComesBackToTheMainMenu) {
  TestState t;
  t.console.keys({"F", "E"});
  t.files.failNext = {err::DiskFull};  // the printer definition cannot be read
  // These keys join the two queued above, so the four waits served are F, E, P and the abort.
  t.console.keys({"P", "a"});
  EXPECT_THROW(MainMenuEntry(t.s), ScriptExhausted);
  EXPECT_EQ(t.console.waitsServed(), 4);
  // The File menu puts its own title on row 6, so this row tells which of the two menus the abort
  // came back to.
  EXPECT_EQ(inside(t, 6), std::string(34, ' ') + "Main Menu");
  EXPECT_EQ(inside(t, 13), std::string(32, ' ') + "P - Print");
}

}  // namespace
}  // namespace qx
