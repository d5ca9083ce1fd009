// The limits of the web front door, each named once: what one request may
// ask, how many are served at once, and how long a client may take.
#pragma once

#include <cstddef>
#include <cstdint>

namespace qx::web {

// A request's body; a word list of the most entries fits well inside.
inline constexpr size_t kMostBodyBytes = 64 * 1024;

// A search that has not ended after this long stops and answers 422.
inline constexpr int64_t kSearchBudgetMs = 2000;

// Puzzles made at once (--workers), and the requests that may wait for one;
// past them the answer is 503 at once.
inline constexpr int kMostWorkers = 64;
inline constexpr int kMostWaitingRequests = 128;
// Seconds a client that got 503 is asked to wait.
inline constexpr int kRetryAfterSeconds = 1;

// Connections read and written at once, and connections waiting for such
// a reader (accepted, or in the system's queue); past them the system
// refuses a connection. A silent or slow client holds one of these, never
// a worker.
inline constexpr int kConnectionThreads = 256;
inline constexpr int kMostWaitingConnections = 256;

// A client that sends or takes nothing for this long is closed: between
// requests on a kept connection, within a request, within an answer.
inline constexpr int kIdleSeconds = 2;
inline constexpr int kReadTimeoutSeconds = 5;
inline constexpr int kWriteTimeoutSeconds = 5;
inline constexpr int kMostRequestsPerConnection = 100;

// Heaps of the allocator shared by all threads: fewer bound the memory,
// more cut the waits for a heap.
inline constexpr int kMemoryArenas = 8;

// On SIGINT or SIGTERM, requests in flight get this long to finish.
inline constexpr int kDrainSeconds = 5;

}  // namespace qx::web
