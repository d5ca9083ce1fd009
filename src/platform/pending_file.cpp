#include "platform/pending_file.h"

#include <unistd.h>

#include <atomic>
#include <climits>
#include <csignal>
#include <cstring>

namespace qx {
namespace {

// Written only outside signal handlers; the flag is raised after the path
// is complete and lowered before it changes, so a handler sees a whole path.
char pendingPath[PATH_MAX];
volatile sig_atomic_t pendingSet = 0;

}  // namespace

void setPendingTemporaryFile(const char* path) noexcept {
  pendingSet = 0;
  std::atomic_signal_fence(std::memory_order_seq_cst);
  size_t length = std::strlen(path);
  if (length >= sizeof pendingPath) return;
  std::memcpy(pendingPath, path, length + 1);
  std::atomic_signal_fence(std::memory_order_seq_cst);
  pendingSet = 1;
}

void clearPendingTemporaryFile() noexcept {
  pendingSet = 0;
  std::atomic_signal_fence(std::memory_order_seq_cst);
}

void removePendingTemporaryFile() noexcept {
  if (pendingSet) ::unlink(pendingPath);
}

}  // namespace qx
