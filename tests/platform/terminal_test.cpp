#include "platform/terminal.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

#include "support/standard_input.h"

namespace qx {
namespace {

// Without a terminal the failure goes back to the caller, which decides how
// the program ends; the process goes on.
TEST(Terminal, WithoutATerminalReportsToTheCaller) {
  test::StandardInputFrom noTerminal("/dev/null");
  try {
    Terminal terminal;
    FAIL() << "a terminal was taken over on /dev/null";
  } catch (const TerminalUnavailable& e) {
    EXPECT_EQ(std::string(e.what()), "needs a terminal to run in");
  }
}

// What taking over a fresh pseudo-terminal with the given TERM (none:
// unset) did: the message of the refusal, or "taken" and given back; and
// whether the terminal saw any output or a change of its modes.
struct TakeOver {
  std::string outcome;
  bool wrote = false;
  bool modesChanged = false;
};

TakeOver takeOverWith(const std::optional<std::string>& term) {
  TakeOver result;
  const int master = posix_openpt(O_RDWR | O_NOCTTY);
  if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0) return {"no pseudo-terminal"};
  const int slave = open(ptsname(master), O_RDWR | O_NOCTTY);
  termios before{};
  tcgetattr(slave, &before);
  int report[2];
  if (pipe(report) != 0) return {"no pipe"};
  const pid_t child = fork();
  if (child == 0) {
    close(report[0]);
    dup2(slave, STDIN_FILENO);
    dup2(slave, STDOUT_FILENO);
    if (term)
      setenv("TERM", term->c_str(), 1);
    else
      unsetenv("TERM");
    std::string outcome = "taken";
    try {
      Terminal terminal;
      terminal.restore();
    } catch (const TerminalUnavailable& e) {
      outcome = e.what();
    }
    std::fflush(stdout);  // what the terminal library left waiting reaches the terminal
    if (write(report[1], outcome.data(), outcome.size()) < 0) _exit(2);
    _exit(0);
  }
  close(report[1]);
  char buffer[256];
  for (ssize_t n; (n = read(report[0], buffer, sizeof buffer)) > 0;) result.outcome.append(buffer, n);
  close(report[0]);
  waitpid(child, nullptr, 0);
  termios after{};
  tcgetattr(slave, &after);
  result.modesChanged = std::memcmp(&before, &after, sizeof before) != 0;
  fcntl(master, F_SETFL, O_NONBLOCK);
  result.wrote = read(master, buffer, sizeof buffer) > 0;
  close(slave);
  close(master);
  return result;
}

// A terminal that cannot place the cursor is refused as an unknown one
// is, before anything reaches it.
TEST(Terminal, ATerminalThatCannotPlaceTheCursorIsRefusedUntouched) {
  const std::string refused = "cannot drive this kind of terminal (see TERM)";
  for (const std::optional<std::string>& term :
       {std::optional<std::string>{"dumb"}, std::optional<std::string>{}}) {
    SCOPED_TRACE(term.value_or("unset"));
    const TakeOver t = takeOverWith(term);
    EXPECT_EQ(t.outcome, refused);
    EXPECT_FALSE(t.wrote);
    EXPECT_FALSE(t.modesChanged);
  }
  EXPECT_EQ(takeOverWith("xterm-256color").outcome, "taken");
}

}  // namespace
}  // namespace qx
