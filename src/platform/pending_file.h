// The temporary files of whole-file writes in progress, removed when the
// program is stopped by a signal in the middle of the writes.
#pragma once

namespace qx {

// Temporary files that can be pending at once: the outputs of one run are
// written together. A temporary beyond them is not removed by a signal,
// only by a later write's clean-up of the files of writers that have gone.
inline constexpr int kMostPendingFiles = 8;

// Removes the temporary files of the whole-file writes in progress, if any.
// Async-signal-safe: a signal handler may call it.
void removePendingTemporaryFiles() noexcept;

// Called by the whole-file writes around the life of each temporary file:
// add gives the slot that drop takes, or -1 when the file is not
// registered (every slot taken, or a path longer than the kernel accepts,
// which could not have been created either). Dropping -1 does nothing.
int addPendingTemporaryFile(const char* path) noexcept;
void dropPendingTemporaryFile(int slot) noexcept;

}  // namespace qx
