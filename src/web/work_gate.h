// The bounded pool of workers that make puzzles and the bounded queue of
// requests waiting for one: past the queue a request is turned away at
// once rather than left to wait.
#pragma once

#include <condition_variable>
#include <mutex>

namespace qx::web {

class WorkGate {
 public:
  WorkGate(int workers, int mostWaiting) : free_(workers), mostWaiting_(mostWaiting) {}

  // Takes a worker, waiting for one while fewer than mostWaiting requests
  // wait; false at once when that many are waiting already.
  bool enter();
  // Gives the worker back.
  void leave();
  // Requests waiting for a worker now.
  int waiting();

 private:
  std::mutex mutex_;
  std::condition_variable freed_;
  int free_;
  int waiting_ = 0;
  const int mostWaiting_;
};

}  // namespace qx::web
