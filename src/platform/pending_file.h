// The temporary file of a whole-file write in progress, removed when the
// program is stopped by a signal in the middle of the write.
#pragma once

namespace qx {

// Removes the temporary file of the whole-file write in progress, if any.
// Async-signal-safe: a signal handler may call it.
void removePendingTemporaryFile() noexcept;

// Called by the whole-file write around the life of its temporary file.
// A path longer than the kernel accepts is never registered (it could not
// have been created either).
void setPendingTemporaryFile(const char* path) noexcept;
void clearPendingTemporaryFile() noexcept;

}  // namespace qx
