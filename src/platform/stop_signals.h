// SIGINT and SIGTERM as a request to stop, for a server that finishes what
// it has begun before it ends: while a StopSignals lives they end nothing
// by themselves; a thread waits for one of them and stops the server.
#pragma once

namespace qx {

class StopSignals {
 public:
  // Catches SIGINT and SIGTERM (a signal the program was started to ignore
  // stays ignored); the previous handling comes back with the destructor.
  // One lives at a time.
  StopSignals();
  ~StopSignals();
  StopSignals(const StopSignals&) = delete;
  StopSignals& operator=(const StopSignals&) = delete;

  // Blocks until a stop signal arrives or wake() is called.
  void wait();
  // Ends a wait from another thread, as a signal would.
  void wake();
};

// Ends the process at once with `status`, without waiting for its threads
// or running destructors (what is still running could not be stopped in
// time). Standard output is flushed first.
[[noreturn]] void endProcessNow(int status);

}  // namespace qx
