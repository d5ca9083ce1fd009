// How the program behaves as a terminal program: keys that would be signals
// elsewhere, signals from outside, a window that is too small.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <thread>

#include "support/pty_session.h"

namespace qx::e2e {
namespace {

TEST(TerminalJourney, CtrlCIsAKeyNotAnInterrupt) {
  PtySession session;
  ASSERT_TRUE(session.waitForText(19, "___"));
  session.send("\x03");  // refuses the notice like any other key
  EXPECT_EQ(session.waitForExit(), 0);
  EXPECT_TRUE(session.terminalRestored());
}

TEST(TerminalJourney, LoneEscArrivesWithoutAnotherKey) {
  PtySession session;
  ASSERT_TRUE(session.waitForText(19, "___"));
  session.send(PtySession::kEsc);
  EXPECT_EQ(session.waitForExit(std::chrono::milliseconds(2000)), 0);
}

TEST(TerminalJourney, MainMenuWaitsWithoutSpendingTheProcessor) {
  PtySession session;
  ASSERT_TRUE(session.acceptNotice());  // the menu shows, and nothing more is painted
  // A program that polls instead of waiting spends most of any interval on
  // the processor; one that waits spends nothing, so a short one shows it.
  const auto before = session.processorTime();
  const auto interval = std::chrono::milliseconds(100);
  std::this_thread::sleep_for(interval);
  EXPECT_LT(session.processorTime() - before, interval / 100);  // under 1 % of a core
  session.send("Q");
  EXPECT_EQ(session.waitForExit(), 0);
}

TEST(TerminalJourney, SignalsFromOutsideRestoreTheTerminal) {
  for (int sig : {SIGTERM, SIGHUP, SIGINT}) {
    PtySession session;
    ASSERT_TRUE(session.acceptNotice());
    session.signal(sig);
    EXPECT_EQ(session.waitForExit(), 128 + sig) << "signal " << sig;
    EXPECT_TRUE(session.terminalRestored()) << "signal " << sig;
  }
}

// Scrolling makes the terminal library save the cursor while it is hidden;
// leaving must still show it afterwards.
TEST(TerminalJourney, CursorShowsAgainAfterTheScreenScrolled) {
  PtySession session;
  ASSERT_TRUE(session.acceptNotice());
  session.send("PE6");
  ASSERT_TRUE(session.waitForText(12, "To enter a code:"));
  session.send(std::string(300, 'a'));  // codes wrap past row 24 and scroll
  session.send("\x02\x02");
  session.send("7C");
  ASSERT_TRUE(session.waitForText(6, "How many copies"));
  session.send(PtySession::kEnter);
  ASSERT_TRUE(session.waitForText(8, "A - Area Desired Filled"));
  session.send("Q");
  EXPECT_EQ(session.waitForExit(), 0);
  EXPECT_TRUE(session.terminalRestored());
}

TEST(TerminalJourney, CrashRestoresTheTerminalAndStillCrashes) {
  PtySession session;
  ASSERT_TRUE(session.acceptNotice());
  session.signal(SIGSEGV);
  const int status = session.waitForExit();
  EXPECT_NE(status, 0);
  EXPECT_TRUE(session.terminalRestored());
}

TEST(TerminalJourney, TooSmallWindowAsksForMoreAndRedrawsWhenItGrows) {
  PtySession session;
  ASSERT_TRUE(session.acceptNotice());
  session.resize(20, 70);
  ASSERT_TRUE(session.waitForText(1, "Qx_Grid needs a window of at least 80 x 25; this one is 70x20"));
  EXPECT_EQ(session.row(2), "");
  session.send("A");  // unseen keys do nothing
  session.settle();
  session.resize(25, 80);
  ASSERT_TRUE(session.waitForText(8, "A - Area Desired Filled  ( 80%)"));
  EXPECT_EQ(session.textAt(1, 1, 1), "╔");
  EXPECT_EQ(session.textAt(15, 34, 26), "S - Show Puzzle  ( 0 x 0 )");
  session.send("Q");
  EXPECT_EQ(session.waitForExit(), 0);
  EXPECT_TRUE(session.terminalRestored());
}

}  // namespace
}  // namespace qx::e2e
