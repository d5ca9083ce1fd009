/*
 * Checks how typed text becomes a message to hide in a grid, one at a time through messageValue or
 * as a file of lines through messageList. Each result carries either the message or a problem
 * worded for the user, and the tests compare those words in full, so rewording a refusal means
 * changing them here. A message keeps two forms: the typed text, trimmed, and the folded capitals
 * the grid spells.
 */
#include "make/hidden_message.h"

#include <gtest/gtest.h>

#include "support/code_points.h"

namespace qx {
namespace {

// One typed character may give two letters: Straße has six characters but yields the seven of
// STRASSE. The apostrophe is dropped whether typed straight or curly.
TEST(HiddenMessage, LettersCountFoldedAndBlanksAndPunctuationDoNot) {
  const std::pair<const char*, const char*> cases[] = {
      {"Happy Valentine's Day!", "HAPPYVALENTINESDAY"},
      {"  Café au lait, s’il vous plaît…  ", "CAFEAULAITSILVOUSPLAIT"},
      {"Straße", "STRASSE"},
      {"¿Qué? «Sí» — (ok)", "QUESIOK"},
  };
  for (const auto& [typed, letters] : cases) {
    SCOPED_TRACE(typed);
    const MessageValue m = messageValue(typed);
    // The problem is printed on failure, and stopping here keeps the next line from dereferencing
    // an empty message.
    ASSERT_TRUE(m.message) << m.problem;
    EXPECT_EQ(m.message->letters, test::codePoints(letters));
  }
  // Only the blanks at the ends go from the typed form; the comma and the inner blank stay, though
  // neither is among the letters.
  EXPECT_EQ(messageValue("  Hello, you  ").message->typed, "Hello, you");
}

// The refusal quotes the first character without a place, whole even when it takes several bytes:
// 2 for "Happy 2027", 日 for "日本". The run of 1601 letters is one over the limit.
TEST(HiddenMessage, TextTheGridCannotSpellIsRefusedWithTheReason) {
  const std::string noPlace =
      " has no place in the grid: a message holds letters, which the grid spells, and blanks and "
      "punctuation, "
      "which it leaves out";
  const std::pair<std::string, std::string> cases[] = {
      {"Happy 2027", "\"2\"" + noPlace},
      {"日本", "\"日\"" + noPlace},
      // A mark that joins no letter.
      {"\u0301Hello", "\"\u0301\"" + noPlace},
      {"!?", "a message holds at least one letter"},
      {"one\ntwo", "a message is one line"},
      {"bad \xFF byte", "a message is UTF-8 text"},
      {std::string(1601, 'A'), "a message has at most 1600 letters"},
  };
  for (const auto& [typed, problem] : cases) {
    // Cut to 20 bytes so that the case of 1601 letters does not flood the trace.
    SCOPED_TRACE(typed.substr(0, 20));
    const MessageValue m = messageValue(typed);
    EXPECT_FALSE(m.message);
    EXPECT_EQ(m.problem, problem);
  }
}

// Comment lines and blank lines give no message, and the carriage return of a Windows line end is
// trimmed with the blanks, so five line ends yield two messages.
TEST(HiddenMessage, AListHasOneMessageALineAndNamesTheLineOfAFault) {
  const MessageList list = messageList("# for the class\nWell done!\n\n  Great work  \r\n");
  ASSERT_EQ(list.problem, "");
  ASSERT_EQ(list.messages.size(), 2u);
  EXPECT_EQ(list.messages[0].letters, U"WELLDONE");
  EXPECT_EQ(list.messages[1].typed, "Great work");
  EXPECT_EQ(messageList("Well done\nTop 10\n").problem,
            "line 2: \"1\" has no place in the grid: a message holds "
            "letters, which the grid spells, and blanks and "
            "punctuation, which it leaves out");
  EXPECT_EQ(messageList("# nothing\n\n").problem, "the file holds no message");
}

}  // namespace
}  // namespace qx
