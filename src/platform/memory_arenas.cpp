/*
 * Passes the cap to glibc's malloc, for the whole process.
 */
#include "platform/memory_arenas.h"

#include <malloc.h>

namespace qx {

void limitMemoryArenas(int arenas) { mallopt(M_ARENA_MAX, arenas); }

}  // namespace qx
