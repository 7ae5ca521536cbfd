/*
 * Tunes glibc's allocator, and does nothing under another C library.
 */
#include "engine/app/heap.h"

#include <cstdlib>  // Says which C library it is.

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace engine::Heap {

void UseOneArena() {
#if defined(__GLIBC__)
  mallopt(M_ARENA_MAX, 1);
#endif
}

void HandBackLargeBlocks() {
#if defined(__GLIBC__)
  constexpr int kLargeBlock = 128 << 10;
  // Setting it also stops glibc from raising the threshold by itself as large mapped blocks are
  // freed.
  mallopt(M_MMAP_THRESHOLD, kLargeBlock);
  mallopt(M_TRIM_THRESHOLD, kLargeBlock);
  malloc_trim(0);
#endif
}

}  // namespace engine::Heap
