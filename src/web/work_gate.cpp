/*
 * Runs makes on a fixed set of threads fed from one first-in, first-out queue; enter, work and the
 * destructor share the queue and its state under one mutex.
 */
#include "web/work_gate.h"

namespace qx::web {

WorkGate::WorkGate(int workers, int mostWaiting) : most_(static_cast<size_t>(workers + mostWaiting)) {
  for (int i = 0; i < workers; ++i) workers_.emplace_back([this] { work(); });
}

WorkGate::~WorkGate() {
  {
    std::lock_guard lock(mutex_);
    closing_ = true;
  }
  queued_.notify_all();
  for (std::thread& t : workers_) t.join();
}

bool WorkGate::enter(std::function<void()> make) {
  {
    std::lock_guard lock(mutex_);
    // With 2 workers and mostWaiting 3, five makes are held and a sixth is refused.
    if (busy_ + waiting_.size() >= most_) return false;
    waiting_.push_back(std::move(make));
  }
  queued_.notify_one();
  return true;
}

int WorkGate::waiting() {
  std::lock_guard lock(mutex_);
  return static_cast<int>(waiting_.size());
}

void WorkGate::work() {
  for (;;) {
    std::function<void()> make;
    {
      std::unique_lock lock(mutex_);
      queued_.wait(lock, [&] { return closing_ || !waiting_.empty(); });
      // Closing alone does not end a worker; the queue must be empty too.
      if (waiting_.empty()) return;
      make = std::move(waiting_.front());
      waiting_.pop_front();
      ++busy_;
    }
    make();
    std::lock_guard lock(mutex_);
    --busy_;
  }
}

}  // namespace qx::web
