// The limits of the web front door, each named once: what one request may
// ask, how many are served at once, and how long a client may take.
#pragma once

#include <cstddef>
#include <cstdint>

namespace qx::web {

// A request's header block (the request line and its fields) and its
// fields; past either the answer is 431 and the connection is closed.
inline constexpr size_t kMostHeaderBytes = 16 * 1024;
inline constexpr size_t kMostHeaderFields = 100;

// A request's body, sent with a Content-Length or in chunks; a word list of
// the most entries fits well inside. Past it the answer is 413.
inline constexpr size_t kMostBodyBytes = 64 * 1024;

// A make is answered within this long of its body being read: its wait for
// a worker, its search and its drawing. A request too large to be drawn in
// it is refused at once; one whose wait has spent it is answered 503.
inline constexpr int64_t kMakeBudgetMs = 2000;

// Puzzles made at once (--workers), and the requests that may wait for one;
// past them the answer is 503 at once.
inline constexpr int kMostWorkers = 64;
inline constexpr int kMostWaitingRequests = 128;
// Seconds a client that got 503 is asked to wait.
inline constexpr int kRetryAfterSeconds = 1;

// Connections open at once from one client address, and from all; past
// either a new connection is closed at once. A silent or slow client holds
// a few kilobytes of a connection, never a thread or a worker.
inline constexpr int kMostConnectionsPerAddress = 64;
inline constexpr int kMostConnections = 1024;

// A kept connection that sends nothing for kIdleSeconds is closed. Once the
// first byte of a request is in, its header and body must be in within
// kRequestSeconds however slowly they come (408, then closed); an answer
// must be taken within kWriteSeconds.
inline constexpr int kIdleSeconds = 2;
inline constexpr int kRequestSeconds = 5;
inline constexpr int kWriteSeconds = 5;

// Answers shorter than this go out as they are: compressing them saves
// less than a packet.
inline constexpr size_t kLeastCompressedBytes = 1024;

// Heaps of the allocator shared by all threads: fewer bound the memory,
// more cut the waits for a heap.
inline constexpr int kMemoryArenas = 8;

// On SIGINT or SIGTERM, requests in flight get this long to finish.
inline constexpr int kDrainSeconds = 5;

}  // namespace qx::web
