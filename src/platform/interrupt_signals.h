// The command line's signals: an interrupt (SIGINT, Ctrl+C where there is a
// terminal) asks the running search to stop; SIGTERM and SIGHUP end the
// program as they would, but not before a half-written temporary file is
// removed.
#pragma once

#include <atomic>

namespace qx {

class InterruptSignals {
 public:
  // Catches the signals while it lives (those the program was started to
  // ignore stay ignored); the previous handling comes back with the
  // destructor. No interrupt has arrived at the start.
  InterruptSignals();
  ~InterruptSignals();
  InterruptSignals(const InterruptSignals&) = delete;
  InterruptSignals& operator=(const InterruptSignals&) = delete;

  // Set by the first interrupt and kept set.
  const std::atomic<bool>& interruptFlag() const;
  bool interrupted() const { return interruptFlag().load(std::memory_order_relaxed); }
};

}  // namespace qx
