/*
 * Feeds scripted keys to TitlePrompt and FillPercentPrompt and checks the state and screen rows
 * they leave. Keys are queued before a prompt runs, because a wait with none left throws
 * ScriptExhausted. Each test has its own TestState; inside one test, editMode, fieldCursor and the
 * title carry from prompt to prompt.
 */
#include "app/prompts.h"

#include <gtest/gtest.h>

#include <string>

#include "app/main_menu.h"
#include "support/key_names.h"
#include "support/test_state.h"

namespace qx {
namespace {

using test::ScriptExhausted;
using test::TestState;

using namespace test::keys;

// Row 8 of the main menu inside the frame, drawn up to its first key wait.
std::string menuAreaRow(TestState& t) {
  // The prompt must have used up its keys by now, since a leftover one would answer the menu
  // instead of stopping it.
  EXPECT_THROW(MainMenu(t.s), ScriptExhausted);
  std::string inside = t.console.text(8).substr(1, 78);
  // On a blank row find_last_not_of gives npos, and npos + 1 wraps to 0, so the whole text goes.
  return inside.erase(inside.find_last_not_of(' ') + 1);
}

TEST(TitlePrompt, AsksOnRowFiveAndKeepsTheTitleAsTyped) {
  TestState t;
  t.console.type("My  Puzzle" + Enter);
  TitlePrompt(t.s);
  EXPECT_EQ(t.s.puzzleTitle, "My  Puzzle");
  // The field starts right behind the question, in column 26.
  EXPECT_EQ(t.console.text(5), "What is puzzle the title My  Puzzle");
}

TEST(TitlePrompt, ThirtyNineCharactersInEitherMode) {
  // 26 small letters and 14 capitals make 40, so the final N is the one that must be dropped.
  const std::string forty = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMN";
  for (const std::string mode : {"I", "O"}) {
    TestState t;
    t.s.editMode = mode;
    t.console.type(forty + Enter);
    TitlePrompt(t.s);
    EXPECT_EQ(t.s.puzzleTitle, forty.substr(0, 39)) << mode;

    // The next screen's header takes four rows, so the question moves down.
    t.console.keys({Enter});
    TitlePrompt(t.s);
    EXPECT_EQ(t.console.text(1), "  " + forty.substr(0, 39)) << mode;
    EXPECT_EQ(t.console.rowText(2).substr(33, 11), "Qx_Grid.Exe") << mode;
    EXPECT_EQ(t.console.text(6), "What is puzzle the title " + forty.substr(0, 39)) << mode;
  }
}

TEST(TitlePrompt, EscConfirmedKeepsTheOldTitle) {
  TestState t;
  t.s.puzzleTitle = "Old";
  t.console.keys({"N", "e", "w", Esc, "Y"});
  TitlePrompt(t.s);
  EXPECT_EQ(t.s.puzzleTitle, "Old");
  EXPECT_EQ(t.console.text(5), "What is puzzle the title Old");
}

TEST(TitlePrompt, StartsInTheModeTheLastEditLeft) {
  TestState t;
  t.s.editMode = "O";
  t.s.puzzleTitle = "abc";
  t.s.fieldCursor = 1;
  t.console.keys({"X", Enter});
  TitlePrompt(t.s);
  EXPECT_EQ(t.s.puzzleTitle, "Xbc");
  EXPECT_EQ(t.s.editMode, "O");
}

TEST(FillPercentPrompt, OvertypesEightyToOneHundred) {
  TestState t;
  t.s.editMode = "I";
  t.s.fieldCursor = 1;
  // Over the starting 80, the 1 gives 10, the x is refused, the zeros give 100, and the 9 finds no
  // room.
  t.console.type("1x009" + Enter);
  FillPercentPrompt(t.s);
  EXPECT_EQ(t.s.fillPercent, 100);
  // The field starts right behind the question, in column 65.
  EXPECT_EQ(t.console.text(5), "What is the percentage of the area that you desire to be filled 100");
  EXPECT_EQ(t.s.editMode, "O");
  EXPECT_EQ(menuAreaRow(t), std::string(32, ' ') + "A - Area Desired Filled  ( 100%)");
}

TEST(FillPercentPrompt, EmptiedFieldGivesZero) {
  TestState t;
  t.s.fieldCursor = 1;
  t.console.keys({Del, Del, Enter});
  FillPercentPrompt(t.s);
  EXPECT_EQ(t.s.fillPercent, 0);
  EXPECT_EQ(menuAreaRow(t), std::string(32, ' ') + "A - Area Desired Filled  ( 0%)");
}

TEST(FillPercentPrompt, InsChosenHereCarriesToTheNextEdit) {
  TestState t;
  t.s.fieldCursor = 1;
  t.console.keys({Ins, "5", Enter});
  FillPercentPrompt(t.s);
  // Inserting 5 before 80 gives 580, so the prompt does not hold the value to 100.
  EXPECT_EQ(t.s.fillPercent, 580);
  EXPECT_EQ(t.s.editMode, "I");

  // The title prompt then inserts, and letters are welcome again.
  t.s.puzzleTitle = "bc";
  t.s.fieldCursor = 1;
  t.console.keys({"a", Enter});
  TitlePrompt(t.s);
  EXPECT_EQ(t.s.puzzleTitle, "abc");
}

}  // namespace
}  // namespace qx
