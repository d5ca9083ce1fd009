/*
 * Checks the file name prompt by the text it returns, its refused flag and the name kept in the
 * state. The field is prefilled with the current name, and what is typed comes back upper-cased.
 * An accepted text replaces the name in the state, whereas an empty or refused one leaves it, so a
 * caller has to look at the answer and not at the state to know whether to go on.
 */
#include "files/file_name.h"

#include <gtest/gtest.h>

#include "support/key_names.h"
#include "support/test_state.h"

namespace qx::test {
namespace {

TEST(AskFileName, ShowsTheCurrentNameAndKeepsItOnEnter) {
  TestState t;
  t.s.fileName = "DEMO.PUZ";
  t.console.keys({key::Enter});
  const FileNameAnswer answer = AskFileName(t.s);

  EXPECT_EQ(t.console.text(5), "The current File Name is: DEMO.PUZ");
  // The label with its blank is 26 characters long, so the name starts in column 27.
  EXPECT_EQ(t.console.cellAt(5, 27).fg, 15);
  EXPECT_EQ(t.console.cellAt(5, 26).fg, 7);
  EXPECT_EQ(t.console.text(6), "");
  EXPECT_EQ(t.console.text(7), "If you desire to change the current name, enter the new name.");
  EXPECT_EQ(t.console.text(8), "If you do NOT desire to change the current file name, just press <Enter>.");
  EXPECT_EQ(t.console.text(9), "DEMO.PUZ");  // the field, from column 1
  EXPECT_EQ(t.s.fileName, "DEMO.PUZ");
  EXPECT_EQ(answer.typed, "DEMO.PUZ");
  EXPECT_FALSE(answer.refused);
  EXPECT_EQ(answer.fieldRow, 9);
  EXPECT_TRUE(t.console.scriptUsedUp());
}

TEST(AskFileName, TheNameHoldsAtMostEightyCharacters) {
  TestState t;
  // The 81st letter finds the field full and is dropped.
  t.console.type(std::string(81, 'a'));
  t.console.keys({key::Enter});
  EXPECT_EQ(AskFileName(t.s).typed, std::string(80, 'A'));
  EXPECT_EQ(t.s.fileName, std::string(80, 'A'));
}

TEST(AskFileName, AnEmptyNameShowsNullAndAnEmptyAnswerAsksToAbort) {
  TestState t;
  t.console.keys({key::Enter});
  const FileNameAnswer answer = AskFileName(t.s);
  EXPECT_EQ(t.console.text(5), "The current File Name is: Null");
  EXPECT_EQ(t.console.cellAt(5, 27).fg, 7);
  EXPECT_EQ(answer.typed, "");
  EXPECT_FALSE(answer.refused);
  EXPECT_EQ(t.s.fileName, "");
}

TEST(AskFileName, ErasingTheNameLeavesItAndAsksToAbort) {
  TestState t;
  t.s.fileName = "DEMO.PUZ";
  // The cursor starts on the first character, so eight Del keys empty the eight-character name.
  t.console.keys(std::vector<std::string>(8, keys::Del));
  t.console.keys({key::Enter});
  const FileNameAnswer answer = AskFileName(t.s);
  EXPECT_EQ(answer.typed, "");
  EXPECT_FALSE(answer.refused);
  EXPECT_EQ(t.s.fileName, "DEMO.PUZ");
  EXPECT_TRUE(t.console.scriptUsedUp());
}

TEST(AskFileName, AcceptsNamesOfAllowedCharactersOnly) {
  struct Case {
    std::string typed;
    std::string newName;
    bool accepted;
  } cases[] = {
      {"cats.puz", "CATS.PUZ", true},
      {"A:\\WORDS\\CATS.PUZ", "A:\\WORDS\\CATS.PUZ", true},
      {"my_list-2.v1.puz", "MY_LIST-2.V1.PUZ", true},
      {"MY CATS.PUZ", "MY CATS.PUZ", false},
      {"*", "*", false},
      {"CATS?.PUZ", "CATS?.PUZ", false},
      {"WORDS/CATS.PUZ", "WORDS/CATS.PUZ", false},
      {"\x84T\x94.PUZ", "\x84T\x94.PUZ", false},
  };
  for (const Case& c : cases) {
    TestState t;
    t.s.fileName = "";
    t.console.type(c.typed);
    t.console.keys({key::Enter});
    // An accepted name returns without a further key. The check of the script proves both sides:
    // an x left over would mean that no wait took place, and a missing one would exhaust the
    // script.
    if (!c.accepted) t.console.keys({"x"});  // the key wait after the message
    const FileNameAnswer answer = AskFileName(t.s);
    EXPECT_EQ(answer.typed, c.newName) << c.typed;
    EXPECT_EQ(answer.refused, !c.accepted) << c.typed;
    EXPECT_EQ(t.s.fileName, c.accepted ? c.newName : "") << c.typed;
    EXPECT_TRUE(t.console.scriptUsedUp()) << c.typed;
  }
}

TEST(AskFileName, ARefusedNameStandsOnRow23AfterTwoScrollsAndKeepsTheOldName) {
  TestState t;
  t.s.fileName = "OLD.PUZ";
  // The prefilled text is still in the field and the star goes in at its front, which gives
  // "*OLD.PUZ".
  t.console.keys({"*", key::Enter, "x"});
  const FileNameAnswer answer = AskFileName(t.s);

  EXPECT_EQ(t.console.text(23), "The file name is unacceptable");
  EXPECT_EQ(t.console.text(24), "");
  EXPECT_EQ(t.console.text(3), "The current File Name is: OLD.PUZ");  // moved up from row 5
  EXPECT_EQ(t.console.text(7), "*OLD.PUZ");                           // the field, from row 9
  EXPECT_EQ(t.s.fileName, "OLD.PUZ");
  EXPECT_EQ(answer.typed, "*OLD.PUZ");
  EXPECT_TRUE(answer.refused);
  EXPECT_TRUE(t.console.scriptUsedUp());
}

}  // namespace
}  // namespace qx::test
