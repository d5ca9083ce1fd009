// How many heaps the allocator keeps for the threads of the process.
#pragma once

namespace qx {

// At most `arenas` heaps: each keeps what its threads freed, so with one
// for every thread of a busy server the resident memory grows with the
// threads rather than with the work.
void limitMemoryArenas(int arenas);

}  // namespace qx
