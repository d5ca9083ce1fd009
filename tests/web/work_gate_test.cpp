// The workers that make puzzles and the queue waiting for them: a request
// past the queue is turned away at once; a waiting one goes on when a
// worker is given back.
#include "web/work_gate.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace qx::web {
namespace {

TEST(WorkGate, PastTheQueueARequestIsTurnedAwayAtOnce) {
  WorkGate gate(1, 1);
  ASSERT_TRUE(gate.enter());  // the one worker
  std::atomic<bool> served{false};
  std::thread queued([&] {
    served = gate.enter();  // the one place in the queue
    gate.leave();
  });
  while (gate.waiting() == 0) std::this_thread::yield();

  const auto start = std::chrono::steady_clock::now();
  EXPECT_FALSE(gate.enter());
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(100));
  EXPECT_FALSE(served);

  gate.leave();
  queued.join();
  EXPECT_TRUE(served);
  EXPECT_EQ(gate.waiting(), 0);
  EXPECT_TRUE(gate.enter());  // the worker is back
  gate.leave();
}

}  // namespace
}  // namespace qx::web
