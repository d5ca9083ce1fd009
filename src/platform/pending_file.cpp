#include "platform/pending_file.h"

#include <unistd.h>

#include <atomic>
#include <climits>
#include <csignal>
#include <cstring>

namespace qx {
namespace {

// Written only outside signal handlers; a slot's flag is raised after its
// path is complete and lowered before it changes, so a handler sees whole
// paths.
struct Slot {
  char path[PATH_MAX];
  volatile sig_atomic_t set;
};
Slot slots[kMostPendingFiles];

}  // namespace

int addPendingTemporaryFile(const char* path) noexcept {
  const size_t length = std::strlen(path);
  if (length >= sizeof slots[0].path) return -1;
  for (int i = 0; i < kMostPendingFiles; ++i) {
    if (slots[i].set) continue;
    std::memcpy(slots[i].path, path, length + 1);
    std::atomic_signal_fence(std::memory_order_seq_cst);
    slots[i].set = 1;
    return i;
  }
  return -1;
}

void dropPendingTemporaryFile(int slot) noexcept {
  if (slot < 0 || slot >= kMostPendingFiles) return;
  slots[slot].set = 0;
  std::atomic_signal_fence(std::memory_order_seq_cst);
}

void removePendingTemporaryFiles() noexcept {
  for (Slot& slot : slots)
    if (slot.set) ::unlink(slot.path);
}

}  // namespace qx
