// The child process the program waits on (the print spooler), ended
// together with the program when a signal ends it.
#pragma once

#include <sys/types.h>

namespace qx {

// Called around the life of the child.
void setRunningChild(pid_t pid) noexcept;
void clearRunningChild() noexcept;

// Kills the running child, if any. Async-signal-safe: a signal handler may
// call it.
void endRunningChild() noexcept;

}  // namespace qx
