/*
 * Hands out a fixed number of workers through a counter under one mutex.
 */
#include "web/work_gate.h"

namespace qx::web {

bool WorkGate::enter() {
  std::unique_lock lock(mutex_);
  if (free_ == 0) {
    if (waiting_ >= mostWaiting_) return false;
    ++waiting_;
    // A newcomer may take the freed worker before the woken waiter, hence the retest.
    freed_.wait(lock, [&] { return free_ > 0; });
    --waiting_;
  }
  --free_;
  return true;
}

void WorkGate::leave() {
  {
    std::lock_guard lock(mutex_);
    ++free_;
  }
  freed_.notify_one();
}

int WorkGate::waiting() {
  std::lock_guard lock(mutex_);
  return waiting_;
}

}  // namespace qx::web
