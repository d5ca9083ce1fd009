// The title and fill-percentage prompts as a user at a terminal drives
// them: Shift+Tab, Ins and Esc arrive as the terminal sends them.
#include <gtest/gtest.h>

#include <string>

#include "support/pty_session.h"

namespace qx::e2e {
namespace {

constexpr std::string_view kShiftTab = "\x1b[Z", kIns = "\x1b[2~", kDel = "\x1b[3~";

// The mode indicator of the field editor, row 25 columns 35 to 44.
std::string indicator(const PtySession& session) { return session.textAt(25, 35, 10); }

TEST(PromptsJourney, TitleEditedAbortedAndPercentageSet) {
  PtySession session;
  ASSERT_TRUE(session.acceptNotice());

  session.send("T");
  ASSERT_TRUE(session.waitForText(5, "What is puzzle the title "));
  EXPECT_EQ(indicator(session), "  INSERT  ");  // the mode at start-up
  session.send("Dog Puzzle");
  ASSERT_TRUE(session.waitForText(5, "What is puzzle the title Dog Puzzle"));

  // The first edit of the run started empty, so the middle tab stop is 1:
  // one Shift+Tab goes to the start.
  session.send(kShiftTab);
  session.send(kIns);
  ASSERT_TRUE(session.waitForText(25, " OVERTYPE"));
  EXPECT_EQ(indicator(session), " OVERTYPE ");
  EXPECT_EQ(session.cell(25, 35).fg, 0);
  EXPECT_EQ(session.cell(25, 35).bg, 7);
  session.send("Cat");
  // The cursor stands on the blank after "Cat", drawn as "_" in the cursor colour.
  ASSERT_TRUE(session.waitForText(5, "title Cat_Puzzle"));
  EXPECT_EQ(session.cell(5, 29).fg, 0);
  EXPECT_EQ(session.cell(5, 29).bg, 7);

  session.send(kIns);
  ASSERT_TRUE(session.waitForText(25, "  INSERT"));
  EXPECT_TRUE(session.cell(25, 37).blink);
  EXPECT_EQ(session.cell(25, 37).fg, 15);
  session.send(" Word");
  ASSERT_TRUE(session.waitForText(5, "title Cat Word_Puzzle"));
  session.send(PtySession::kEnter);
  ASSERT_TRUE(session.waitForText(8, "A - Area Desired Filled"));
  EXPECT_EQ(session.textAt(2, 2, 17), " Cat Word Puzzle ");
  EXPECT_EQ(session.cell(2, 3).fg, 15);

  // Typing and then a confirmed Esc keeps the title as it was. The cursor
  // starts where the last edit left it. The confirmation only shows once
  // the Esc has been taken as Esc, so the Y that follows cannot turn it
  // into Alt+Y.
  session.send("T");
  ASSERT_TRUE(session.waitForText(5, "title Cat Word_Puzzle"));
  session.send("XYZ");
  ASSERT_TRUE(session.waitForText(5, "title Cat WordXYZ_Puzzle"));
  session.send(PtySession::kEsc);
  ASSERT_TRUE(session.waitForText(5, "title Confirm ABORT edit (Y/N)"));
  EXPECT_TRUE(session.cell(5, 26).blink);
  session.send("Y");
  ASSERT_TRUE(session.waitForText(8, "A - Area Desired Filled"));
  EXPECT_EQ(session.textAt(2, 2, 17), " Cat Word Puzzle ");

  // The percentage prompt always starts in overtype mode. Backspace and
  // Del together empty the field wherever the cursor starts.
  session.send("A");
  ASSERT_TRUE(session.waitForText(5, "you desire to be filled 80"));
  EXPECT_EQ(indicator(session), " OVERTYPE ");
  session.send(PtySession::kBackspace);
  session.send(PtySession::kBackspace);
  session.send(kDel);
  session.send(kDel);
  session.send("x");  // digits only: refused
  session.settle();
  EXPECT_EQ(session.textAt(5, 65, 3), "\u2190  ");  // the end-of-text arrow alone
  session.send("1007");                             // a fourth digit is refused
  ASSERT_TRUE(session.waitForText(5, "filled 100"));
  session.send(PtySession::kEnter);
  ASSERT_TRUE(session.waitForText(8, "A - Area Desired Filled  ( 100%)"));
  EXPECT_EQ(session.textAt(2, 2, 17), " Cat Word Puzzle ");

  session.send("Q");
  EXPECT_EQ(session.waitForExit(), 0);
  EXPECT_TRUE(session.terminalRestored());
}

}  // namespace
}  // namespace qx::e2e
