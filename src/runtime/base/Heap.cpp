#include "runtime/base/Heap.h"

#include <algorithm>
#include <cstdlib>
#include <memory>

#ifdef __GLIBC__
#include <malloc.h>
#include <sys/mman.h>
#endif

namespace vq {

namespace {

constexpr int MOST_SPARE_BYTES = 4 << 20;

} // namespace

void keepHeapSmall() {
#ifdef __GLIBC__
    // Left alone, glibc gives each thread a heap of its own, and soon keeps even whole screens in them for good.
    constexpr int HEAPS = 3;
    constexpr int LEAST_MAPPED_BYTES = 2 << 20;
    mallopt(M_ARENA_MAX, HEAPS);
    mallopt(M_MMAP_THRESHOLD, LEAST_MAPPED_BYTES);
    mallopt(M_TRIM_THRESHOLD, MOST_SPARE_BYTES);
#endif
}

void giveBackFreeMemory() {
#if defined(__GLIBC__) && __GLIBC_PREREQ(2, 33)
    // Room that has been given back still counts as free, so only what was freed since is worth the walk through the
    // heaps, which takes about a millisecond.
    static size_t freeBytesGivenBack = 0;
    const size_t freeBytes = mallinfo2().fordblks;
    if (freeBytes > freeBytesGivenBack + MOST_SPARE_BYTES) {
        malloc_trim(0);
        freeBytesGivenBack = mallinfo2().fordblks;
    } else {
        freeBytesGivenBack = std::min(freeBytesGivenBack, freeBytes);
    }
#endif
}

void trimHeaps() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

void preferLargePages([[maybe_unused]] void* block, [[maybe_unused]] std::size_t bytes) {
#ifdef MADV_HUGEPAGE
    constexpr std::size_t LARGE_PAGE = 2 << 20;
    if (std::align(LARGE_PAGE, LARGE_PAGE, block, bytes))
        madvise(block, bytes / LARGE_PAGE * LARGE_PAGE, MADV_HUGEPAGE);
#endif
}

} // namespace vq
