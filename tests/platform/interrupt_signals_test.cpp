/*
 * Tests that InterruptSignals catches SIGINT while an object of it lives, remembers the interrupt,
 * and puts back the handler it found. SIGINT is raised in the test process itself, so an object
 * must be alive at each raise. SIGTERM is raised in a forked child, whose end and file the parent
 * then checks.
 */
#include "platform/interrupt_signals.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>

#include "platform/pending_file.h"

namespace qx {
namespace {

TEST(InterruptSignals, NoInterruptUntilOneArrivesThenItStays) {
  InterruptSignals signals;
  EXPECT_FALSE(signals.interrupted());
  std::raise(SIGINT);  // caught: the test goes on
  EXPECT_TRUE(signals.interrupted());
  EXPECT_TRUE(signals.interruptFlag().load());  // and stays so: the search may check again
}

TEST(InterruptSignals, EachLifeStartsWithoutAnInterrupt) {
  {
    InterruptSignals first;
    std::raise(SIGINT);
  }
  InterruptSignals second;
  EXPECT_FALSE(second.interrupted());
}

TEST(InterruptSignals, GivesBackTheInterruptHandlingItFound) {
  struct sigaction before {};
  sigaction(SIGINT, nullptr, &before);
  { InterruptSignals signals; }
  struct sigaction after {};
  sigaction(SIGINT, nullptr, &after);
  EXPECT_EQ(after.sa_handler, before.sa_handler);
}

TEST(InterruptSignals, ATerminateSignalEndsTheProgramWithoutLeavingATemporaryFile) {
  char path[] = "/tmp/qx_pending_XXXXXX";
  const int fd = mkstemp(path);
  ASSERT_GE(fd, 0);
  close(fd);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    InterruptSignals signals;
    addPendingTemporaryFile(path);  // as a whole-file write in progress does
    raise(SIGTERM);
    _exit(0);  // not reached
  }
  int status = 0;
  waitpid(child, &status, 0);
  // A normal exit after the cleanup would not do: the parent must see death by SIGTERM itself.
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM);
  EXPECT_NE(access(path, F_OK), 0);
  unlink(path);
}

}  // namespace
}  // namespace qx
