// The word list screen and the removal of contained words, driven from a
// terminal: words typed into slots, End twice to leave, R to prune.
#include <gtest/gtest.h>

#include <string>

#include "support/pty_session.h"

namespace qx::e2e {
namespace {

constexpr std::string_view kEnd = "\x1b[F";

TEST(WordListJourney, WordsTypedCountedAndContainedOnesRemoved) {
  PtySession session;
  ASSERT_TRUE(session.acceptNotice());

  session.send("E");
  ASSERT_TRUE(session.waitForText(25, "To exit, press <End> twice"));
  session.send("cat");
  ASSERT_TRUE(session.waitForText(4, "CAT"));  // upper-cased as typed
  session.send(PtySession::kEnter);
  ASSERT_TRUE(session.waitForText(5, "\u2190"));  // the field moved on to slot 2
  session.send("bobcat\r");
  ASSERT_TRUE(session.waitForText(6, "\u2190"));
  // Two words in one slot become two entries, in that place and order; the
  // field moves on to the second of them, the cursor behind its end.
  session.send("dog horse\r");
  ASSERT_TRUE(session.waitForText(7, "HORSE\u2190"));
  EXPECT_EQ(session.textAt(4, 6, 6), "CAT   ");
  EXPECT_EQ(session.textAt(5, 6, 7), "BOBCAT ");
  EXPECT_EQ(session.textAt(6, 6, 4), "DOG ");

  // End moves to the empty slot after the last word, End there leaves.
  session.send(kEnd);
  ASSERT_TRUE(session.waitForText(8, "\u2190"));
  session.send(kEnd);
  ASSERT_TRUE(session.waitForText(10, "E - Enter/Edit Words  ( 4 )"));

  // CAT stands inside BOBCAT; R prunes it and returns to the menu at once.
  session.send("R");
  ASSERT_TRUE(session.waitForText(10, "E - Enter/Edit Words  ( 3 )"));

  // The list as kept, with the field on the empty slot after it.
  session.send("E");
  ASSERT_TRUE(session.waitForText(25, "To exit, press <End> twice"));
  EXPECT_EQ(session.textAt(4, 6, 7), "BOBCAT ");
  EXPECT_EQ(session.textAt(5, 6, 4), "DOG ");
  EXPECT_EQ(session.textAt(6, 6, 6), "HORSE ");
  EXPECT_EQ(session.textAt(7, 6, 1), "\u2190");

  // A digit is refused with a warning while the slot is edited again.
  session.send("ox1\r");
  ASSERT_TRUE(session.waitForText(25, "Letters Only"));
  EXPECT_EQ(session.textAt(25, 50, 12), "Letters Only");
  EXPECT_TRUE(session.cell(25, 50).blink);
  EXPECT_EQ(session.textAt(7, 6, 4), "OX1\u2190");
  session.send(PtySession::kBackspace);
  session.send(PtySession::kBackspace);
  session.send(PtySession::kBackspace);
  session.send(PtySession::kEnter);
  session.settle();
  EXPECT_EQ(session.textAt(25, 50, 12), std::string(12, ' '));
  session.send(kEnd);
  ASSERT_TRUE(session.waitForText(10, "E - Enter/Edit Words  ( 3 )"));

  session.send("Q");
  EXPECT_EQ(session.waitForExit(), 0);
  EXPECT_TRUE(session.terminalRestored());
}

}  // namespace
}  // namespace qx::e2e
