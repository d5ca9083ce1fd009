// The bounded pool of workers that make puzzles and the bounded queue of
// makes waiting for one: past the queue a make is turned away at once
// rather than left to wait.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace qx::web {

class WorkGate {
 public:
  WorkGate(int workers, int mostWaiting);
  // Runs the makes still waiting, then ends the workers.
  ~WorkGate();
  WorkGate(const WorkGate&) = delete;
  WorkGate& operator=(const WorkGate&) = delete;

  // Queues `make` for the next free worker; false at once, without it,
  // when every worker is busy and mostWaiting makes are waiting already.
  bool enter(std::function<void()> make);
  // Makes waiting for a worker now.
  int waiting();

 private:
  void work();

  std::mutex mutex_;
  std::condition_variable queued_;
  std::deque<std::function<void()>> waiting_;
  size_t busy_ = 0;    // makes on a worker
  const size_t most_;  // makes on a worker or waiting
  bool closing_ = false;
  std::vector<std::thread> workers_;
};

}  // namespace qx::web
