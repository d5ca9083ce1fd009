#include "platform/terminal.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

namespace qx {
namespace {

// Standard input replaced by /dev/null for the life of the object.
class StdinFromDevNull {
 public:
  StdinFromDevNull() : saved_(dup(STDIN_FILENO)) {
    const int null = open("/dev/null", O_RDONLY);
    dup2(null, STDIN_FILENO);
    close(null);
  }
  ~StdinFromDevNull() {
    dup2(saved_, STDIN_FILENO);
    close(saved_);
  }
  StdinFromDevNull(const StdinFromDevNull&) = delete;
  StdinFromDevNull& operator=(const StdinFromDevNull&) = delete;

 private:
  int saved_;
};

// Without a terminal the failure goes back to the caller, which decides how
// the program ends; the process goes on.
TEST(Terminal, WithoutATerminalReportsToTheCaller) {
  StdinFromDevNull noTerminal;
  try {
    Terminal terminal;
    FAIL() << "a terminal was taken over on /dev/null";
  } catch (const TerminalUnavailable& e) {
    EXPECT_EQ(std::string(e.what()), "needs a terminal to run in");
  }
}

}  // namespace
}  // namespace qx
