/*
 * Checks the error row and its two answers, first by calling ErrorHandler directly and then
 * through the guard, whose step and command run a callable again on Retry and leave it on Abort.
 * Keys come from a script, and a wait that finds none left throws ScriptExhausted. Several tests
 * use that to stop while the error still shows and look at the screen.
 */
#include "app/error_handler.h"

#include <gtest/gtest.h>

#include <functional>
#include <new>
#include <stdexcept>
#include <string>

#include "screen/screen_common.h"
#include "support/test_state.h"

namespace qx {
namespace {

using test::ScriptExhausted;
using test::TestState;

const std::string kMessage53 = "ERROR - 53    Press <A> to Abort or <R> to Retry";

TEST(ErrorHandler, ShowsTheNumberOnRow24UntilAOrR) {
  TestState t;
  // None of these six keys is an answer, so each is taken and the handler waits again; the seventh
  // wait ends the test.
  t.console.keys({key::Esc, key::Enter, key::extended(key::LeftScan), key::extended(key::F1Scan), "x", "1"});
  EXPECT_THROW(ErrorHandler(t.s, 53), ScriptExhausted);
  EXPECT_EQ(t.console.text(24), kMessage53);
  for (int col = 1; col <= 48; ++col) {
    const Cell& cell = t.console.cellAt(24, col);
    // The highlight covers the ten characters of "ERROR - 53" and the blank after them; the prompt
    // up to column 48 is in the normal colour.
    EXPECT_EQ(cell.fg, col <= 11 ? 31 : 7) << col;
    EXPECT_EQ(cell.bg, 0) << col;
  }
  EXPECT_EQ(t.console.waitsServed(), 6);
}

TEST(ErrorHandler, RetryReturnsAndAbortThrowsInEitherCase) {
  for (const std::string answer : {"r", "R", "a", "A"}) {
    TestState t;
    // Draws the frame first, so that there are sides on row 24 for the handler to erase.
    BoxFrame(t.s);
    t.console.keys({key::Esc, answer});
    const bool abort = answer == "a" || answer == "A";
    if (abort)
      EXPECT_THROW(ErrorHandler(t.s, 61), AbortToMenu) << answer;
    else
      EXPECT_NO_THROW(ErrorHandler(t.s, 61)) << answer;
    // The whole row is erased, the frame's sides included.
    EXPECT_EQ(t.console.rowText(24), std::string(80, ' ')) << answer;
    // Blank cells still have a colour, so this checks that the highlight is gone as well as the
    // text.
    for (int col = 1; col <= 80; ++col)
      EXPECT_EQ(t.console.cellAt(24, col).fg, 7) << answer << " col " << col;
    EXPECT_TRUE(t.console.scriptUsedUp()) << answer;
  }
}

TEST(ErrorGuard, RetryRunsTheFailedStepAgain) {
  TestState t;
  t.console.keys({"r", "R"});
  int runs = 0;
  t.s.guard.step([&] {
    // Runs 1 and 2 fail and use up one key each; run 3 returns normally, which ends the step.
    if (++runs < 3) throw PlatformError{err::DeviceTimeout};
  });
  EXPECT_EQ(runs, 3);
  EXPECT_TRUE(t.console.scriptUsedUp());
}

TEST(ErrorGuard, AbortLeavesTheStep) {
  TestState t;
  t.console.keys({"a"});
  int runs = 0;
  EXPECT_THROW(t.s.guard.step([&] {
    ++runs;
    throw PlatformError{err::OutOfPaper};
  }),
               AbortToMenu);
  EXPECT_EQ(runs, 1);
}

TEST(ErrorGuard, CommandFallbackNumbersOtherFailures) {
  struct Case {
    std::function<void()> fail;
    std::string shown;
  };
  const Case cases[] = {
      {[] { throw std::bad_alloc(); }, "ERROR - 7 "},
      {[] { throw std::out_of_range("index"); }, "ERROR - 9 "},
      {[] { throw std::length_error("text"); }, "ERROR - 14 "},
      {[] { throw PlatformError{err::DeviceFault}; }, "ERROR - 25 "},
  };
  // Each failure runs twice: with an R, to see that the command is repeated on a clean row, and
  // without keys, so that the error row stays to be read.
  for (const Case& c : cases) {
    TestState t;
    t.console.keys({"R"});
    int runs = 0;
    std::string shown;
    t.s.guard.command([&] {
      if (++runs == 1) c.fail();
      shown = t.console.rowText(24);  // erased by now; the row as the retry finds it
    });
    EXPECT_EQ(runs, 2) << c.shown;
    EXPECT_EQ(shown, std::string(80, ' ')) << c.shown;

    TestState u;
    EXPECT_THROW(u.s.guard.command(c.fail), ScriptExhausted);
    // The blank ending c.shown and the three added here make the four before the prompt, so a
    // longer number, such as 75 for 7, cannot pass.
    EXPECT_EQ(u.console.text(24).substr(0, c.shown.size() + 3), c.shown + "   ") << c.shown;
  }
}

}  // namespace
}  // namespace qx
