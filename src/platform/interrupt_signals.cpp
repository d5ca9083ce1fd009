#include "platform/interrupt_signals.h"

#include <csignal>
#include <iterator>

#include "platform/ending_signals.h"
#include "platform/pending_file.h"

namespace qx {

namespace {

// SIGINT stops the search; SIGTERM and SIGHUP end the program as they would,
// but not before the half-written temporary files are removed.
struct sigaction previous[std::size(kEndingSignals)];
bool caught[std::size(kEndingSignals)];

// Set from the signal handler: it must need no lock.
std::atomic<bool> interruptArrived{false};
static_assert(std::atomic<bool>::is_always_lock_free);

void onSignal(int sig) {
  if (sig == SIGINT) {
    interruptArrived.store(true, std::memory_order_relaxed);
    return;
  }
  removePendingTemporaryFiles();
  signal(sig, SIG_DFL);
  raise(sig);  // delivered when this handler returns
}

}  // namespace

InterruptSignals::InterruptSignals() {
  interruptArrived.store(false, std::memory_order_relaxed);
  // A second ending signal waits until the first has removed the file.
  for (size_t i = 0; i < std::size(kEndingSignals); ++i)
    caught[i] = catchUnlessIgnored(kEndingSignals[i], onSignal, 0, previous[i]);
}

InterruptSignals::~InterruptSignals() {
  for (size_t i = 0; i < std::size(kEndingSignals); ++i)
    if (caught[i]) sigaction(kEndingSignals[i], &previous[i], nullptr);
}

const std::atomic<bool>& InterruptSignals::interruptFlag() const { return interruptArrived; }

}  // namespace qx
