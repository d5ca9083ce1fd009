#include "platform/terminal_signals.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>

#include "platform/ending_signals.h"
#include "platform/pending_file.h"
#include "platform/running_child.h"

namespace qx::terminal_signals {
namespace {

// Crashes: the terminal is put back and the signal goes on to whatever
// handled it before (the default action, or a sanitizer's report).
constexpr int kCrashSignals[] = {SIGSEGV, SIGABRT, SIGBUS, SIGFPE};
constexpr int kMaxSignal = 64;

struct sigaction previousAction[kMaxSignal + 1];
termios originalModes;
char restoreBytes[256];
size_t restoreLength = 0;
volatile sig_atomic_t armed = 0;
volatile sig_atomic_t resized = 0;
int wakePipe[2] = {-1, -1};
// Room to handle a crash caused by running out of stack.
alignas(16) char alternateStack[64 * 1024];

void putTerminalBack() {
  if (!armed) return;
  armed = 0;
  size_t done = 0;
  while (done < restoreLength) {
    const ssize_t n = write(STDOUT_FILENO, restoreBytes + done, restoreLength - done);
    if (n <= 0) break;
    done += static_cast<size_t>(n);
  }
  tcsetattr(STDIN_FILENO, TCSANOW, &originalModes);
}

void passOn(int sig) {
  sigaction(sig, &previousAction[sig], nullptr);
  raise(sig);  // delivered when this handler returns
}

void onEndingOrCrash(int sig) {
  putTerminalBack();
  removePendingTemporaryFiles();
  endRunningChild();
  passOn(sig);
}

void onResize(int) {
  const int savedErrno = errno;
  resized = 1;
  const char byte = 0;
  [[maybe_unused]] ssize_t ignored = write(wakePipe[1], &byte, 1);
  errno = savedErrno;
}

void useAlternateStack() {
  stack_t current{};
  if (sigaltstack(nullptr, &current) == 0 && !(current.ss_flags & SS_DISABLE)) return;  // one is set already
  stack_t stack{};
  stack.ss_sp = alternateStack;
  stack.ss_size = sizeof alternateStack;
  sigaltstack(&stack, nullptr);
}

}  // namespace

void install(const termios& original) {
  originalModes = original;
  if (wakePipe[0] < 0 && pipe2(wakePipe, O_NONBLOCK | O_CLOEXEC) != 0) wakePipe[0] = wakePipe[1] = -1;
  useAlternateStack();
  for (int sig : kEndingSignals) catchUnlessIgnored(sig, onEndingOrCrash, 0, previousAction[sig]);
  for (int sig : kCrashSignals) catchUnlessIgnored(sig, onEndingOrCrash, SA_ONSTACK, previousAction[sig]);
  catchUnlessIgnored(SIGWINCH, onResize, SA_RESTART, previousAction[SIGWINCH]);
}

void arm(std::string_view bytes) {
  // The flag is lowered before the bytes change and raised once they are
  // complete, so a handler never writes half of them.
  armed = 0;
  std::atomic_signal_fence(std::memory_order_seq_cst);
  restoreLength = std::min(bytes.size(), sizeof restoreBytes);
  std::memcpy(restoreBytes, bytes.data(), restoreLength);
  std::atomic_signal_fence(std::memory_order_seq_cst);
  armed = 1;
}

void disarm() { armed = 0; }

int wakeFd() { return wakePipe[0]; }

bool takeResize() {
  if (!resized) return false;
  resized = 0;
  char buffer[64];
  while (read(wakePipe[0], buffer, sizeof buffer) > 0) {
  }
  return true;
}

void endAs(int sig) {
  removePendingTemporaryFiles();
  endRunningChild();
  signal(sig, SIG_DFL);
  raise(sig);
  _exit(128 + sig);
}

}  // namespace qx::terminal_signals
