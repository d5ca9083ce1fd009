#include "platform/running_child.h"

#include <signal.h>

namespace qx {
namespace {

// A handler reads it; 0 while no child runs.
volatile sig_atomic_t runningChild = 0;

}  // namespace

void setRunningChild(pid_t pid) noexcept { runningChild = pid; }

void clearRunningChild() noexcept { runningChild = 0; }

void endRunningChild() noexcept {
  const pid_t pid = runningChild;
  if (pid > 0) kill(pid, SIGKILL);
}

}  // namespace qx
