// The workers that make puzzles and the queue waiting for them: a make
// past the queue is turned away at once; a waiting one runs when a worker
// is free; the makes still waiting run before the gate ends.
#include "web/work_gate.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>

namespace qx::web {
namespace {

TEST(WorkGate, PastTheQueueAMakeIsTurnedAwayAtOnce) {
  std::promise<void> release;
  std::shared_future<void> released = release.get_future().share();
  std::atomic<int> ran{0};
  {
    WorkGate gate(1, 1);
    std::promise<void> started;
    ASSERT_TRUE(gate.enter([&] {  // the one worker, held
      started.set_value();
      released.wait();
      ++ran;
    }));
    started.get_future().wait();
    ASSERT_TRUE(gate.enter([&] { ++ran; }));  // the one place in the queue
    EXPECT_EQ(gate.waiting(), 1);

    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(gate.enter([&] { ran += 100; }));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(100));
    EXPECT_EQ(ran, 0);
    release.set_value();
  }  // the waiting make runs before the gate ends
  EXPECT_EQ(ran, 2);
}

TEST(WorkGate, MakesRunOnEveryWorkerAtOnce) {
  constexpr int kWorkers = 4;
  std::atomic<int> running{0};
  std::promise<void> allRunning, release;
  std::shared_future<void> released = release.get_future().share();
  // Declared last, so ended first: its workers are done with the values
  // above before those go.
  WorkGate gate(kWorkers, 0);  // no queue: a make needs a free worker
  for (int i = 0; i < kWorkers; ++i)
    ASSERT_TRUE(gate.enter([&] {
      if (++running == kWorkers) allRunning.set_value();
      released.wait();
    }));
  allRunning.get_future().wait();  // each on a worker of its own
  release.set_value();
}

}  // namespace
}  // namespace qx::web
