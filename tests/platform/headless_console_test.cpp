/*
 * Checks a console that has no keys of its own: reading gives an empty string until SIGINT arrives
 * and Esc from then on, and a wait is answered with Esc at once. The signal handling lasts as long
 * as the HeadlessConsole object, so the tests raise signals only while one is alive.
 */
#include "platform/headless_console.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>

#include "platform/pending_file.h"

namespace qx {
namespace {

TEST(HeadlessConsole, NoKeyUntilAnInterruptThenEsc) {
  HeadlessConsole console;
  EXPECT_EQ(console.readKey(), "");
  EXPECT_FALSE(console.interrupted());
  std::raise(SIGINT);  // caught: the test goes on
  EXPECT_TRUE(console.interrupted());
  EXPECT_EQ(console.readKey(), key::Esc);
  EXPECT_EQ(console.readKey(), key::Esc);  // and stays so: the search may poll again
}

TEST(HeadlessConsole, AWaitIsAnsweredAtOnceWithEsc) {
  HeadlessConsole console;
  EXPECT_EQ(console.waitKey(), key::Esc);
}

TEST(HeadlessConsole, GivesBackTheInterruptHandlingItFound) {
  struct sigaction before {};
  sigaction(SIGINT, nullptr, &before);
  { HeadlessConsole console; }
  struct sigaction after {};
  sigaction(SIGINT, nullptr, &after);
  EXPECT_EQ(after.sa_handler, before.sa_handler);
}

TEST(HeadlessConsole, ATerminateSignalEndsTheProgramWithoutLeavingATemporaryFile) {
  char path[] = "/tmp/qx_pending_XXXXXX";
  const int fd = mkstemp(path);
  ASSERT_GE(fd, 0);
  close(fd);
  // SIGTERM is meant to end the process, so it is raised in a child and the parent looks at what
  // remains.
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    HeadlessConsole console;
    addPendingTemporaryFile(path);  // as a whole-file write in progress does
    raise(SIGTERM);
    _exit(0);  // not reached
  }
  int status = 0;
  waitpid(child, &status, 0);
  // The child must die of the signal itself, not exit with a code, so that whoever waits for it
  // sees the true cause.
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM);
  EXPECT_NE(access(path, F_OK), 0);
  unlink(path);
}

TEST(HeadlessConsole, TicksOnceEveryTickPolls) {
  HeadlessConsole console;
  int ticks = 0;
  console.onTick([&] { ++ticks; });
  // The one extra poll tells ticking after each full group from ticking at its start, which would
  // already give a fourth tick here.
  for (uint32_t i = 0; i < 3 * HeadlessConsole::kPollsPerTick + 1; ++i) console.readKey();
  EXPECT_EQ(ticks, 3);
}

TEST(HeadlessConsole, KeepsTheScreenModel) {
  HeadlessConsole console;
  console.locate(22, 1);
  console.write("CAT");
  EXPECT_EQ(console.rowText(22).substr(0, 3), "CAT");
}

}  // namespace
}  // namespace qx
