// The terminal's signal handlers, in a child process of their own: the
// restore bytes go out whole however the ending signals come.
#include "platform/terminal_signals.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>

namespace qx {
namespace {

// Reads everything from the descriptor until its writers are gone.
std::string drain(int fd) {
  std::string bytes;
  char buffer[4096];
  for (ssize_t n; (n = read(fd, buffer, sizeof buffer)) != 0;)
    if (n > 0) bytes.append(buffer, static_cast<size_t>(n));
  return bytes;
}

TEST(TerminalSignals, ASecondEndingSignalWaitsUntilTheFirstHasRestored) {
  // The child's output is a full pipe, so the first handler is held in the
  // middle of writing the restore bytes when the second signal comes.
  const std::string restore(200, 'R');  // within what the handlers keep
  for (int second : {SIGHUP, SIGINT, SIGTERM}) {
    SCOPED_TRACE("second signal " + std::to_string(second));
    const int first = second == SIGTERM ? SIGHUP : SIGTERM;
    int out[2];
    ASSERT_EQ(pipe(out), 0);
    ASSERT_GT(fcntl(out[1], F_SETPIPE_SZ, 4096), 0);
    ASSERT_EQ(fcntl(out[1], F_SETFL, O_NONBLOCK), 0);
    std::string filler;
    while (write(out[1], "f", 1) == 1) filler += 'f';
    ASSERT_EQ(fcntl(out[1], F_SETFL, 0), 0);

    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      dup2(out[1], STDOUT_FILENO);
      terminal_signals::install(termios{});
      terminal_signals::arm(restore);
      for (;;) pause();
    }
    close(out[1]);                                                // the child holds the only writing end
    std::this_thread::sleep_for(std::chrono::milliseconds(100));  // its handlers are in place
    kill(child, first);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));  // its handler waits on the pipe
    kill(child, second);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    // Compared by size and tail, so that a failure does not print pages.
    const std::string received = drain(out[0]);
    EXPECT_EQ(received.size(), filler.size() + restore.size());
    EXPECT_EQ(received.substr(filler.size()), restore);
    EXPECT_EQ(received.substr(0, filler.size()), filler);
    close(out[0]);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFSIGNALED(status));
  }
}

}  // namespace
}  // namespace qx
