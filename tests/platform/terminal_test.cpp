#include "platform/terminal.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace qx
