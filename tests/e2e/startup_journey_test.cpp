/*
 * Drives the program through a pseudo-terminal from its start-up notice to its exit. One test
 * types RUN a letter at a time, checks the text and colours of the main menu and quits with Q; the
 * other gives a wrong second letter. Both wait for the notice before typing, and check the
 * terminal's state only once the program has ended.
 */
#include <gtest/gtest.h>

#include "support/pty_session.h"

namespace qx::e2e {
namespace {

// The notice is up once its typing mark is drawn.
void waitForNotice(PtySession& session) { ASSERT_TRUE(session.waitForText(19, "___")); }

TEST(StartupJourney, RunThenMenuThenQuit) {
  PtySession session;
  waitForNotice(session);
  EXPECT_EQ(session.textAt(19, 39, 3), "___");
  const CellLook mark = session.cell(19, 39);
  EXPECT_TRUE(mark.blink);
  EXPECT_EQ(mark.fg, 15);
  // Of the three positions only the next to be typed, column 39 here, is bright and blinks.
  EXPECT_EQ(session.cell(19, 40).fg, 7);
  EXPECT_FALSE(session.cell(19, 40).blink);
  EXPECT_NE(session.row(16).find("Type RUN to accept full responsibility"), std::string::npos);
  EXPECT_EQ(session.cell(16, 5).fg, 15);

  session.send("R");
  ASSERT_TRUE(session.waitForText(19, "R__"));
  EXPECT_TRUE(session.cell(19, 40).blink);  // the first free position blinks
  session.send("U");
  ASSERT_TRUE(session.waitForText(19, "RU_"));
  session.send("N");
  ASSERT_TRUE(session.waitForText(6, "Main Menu"));

  EXPECT_EQ(session.textAt(6, 36, 9), "Main Menu");
  EXPECT_EQ(session.textAt(8, 34, 31), "A - Area Desired Filled  ( 80%)");
  EXPECT_EQ(session.textAt(10, 34, 27), "E - Enter/Edit Words  ( 0 )");
  EXPECT_EQ(session.textAt(15, 34, 26), "S - Show Puzzle  ( 0 x 0 )");
  EXPECT_EQ(session.textAt(8, 2, 32), std::string(32, ' '));
  EXPECT_EQ(session.textAt(8, 1, 1), "║");
  EXPECT_EQ(session.textAt(8, 80, 1), "║");
  EXPECT_EQ(session.textAt(25, 1, 1), "╚");
  EXPECT_EQ(session.cell(8, 34).fg, 15);  // the key letter
  EXPECT_EQ(session.cell(8, 36).fg, 7);
  EXPECT_EQ(session.cell(8, 36).bg, 0);

  // An arrow key and letters that are no command leave the menu as it is.
  session.settle();
  // Taken after a quiet spell, so that a late piece of the menu's paint can't pass for a change
  // made by the keys.
  const std::string menu = session.screen();
  session.send(PtySession::kLeft);
  session.send("xz1");
  session.send(PtySession::kUp);
  session.settle();
  EXPECT_EQ(session.screen(), menu);

  session.send("Q");
  EXPECT_EQ(session.waitForExit(), 0);
  EXPECT_TRUE(session.terminalRestored());
}

TEST(StartupJourney, SecondREndsTheProgram) {
  PtySession session;
  waitForNotice(session);
  session.send("R");
  ASSERT_TRUE(session.waitForText(19, "R__"));
  session.send("R");
  // A wrong letter is an ordinary end, so the status is 0.
  EXPECT_EQ(session.waitForExit(), 0);
  EXPECT_TRUE(session.terminalRestored());
}

}  // namespace
}  // namespace qx::e2e
