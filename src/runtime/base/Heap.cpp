#include "runtime/base/Heap.h"

#include <algorithm>
#include <cstdlib>
#include <memory>

#ifdef __GLIBC__
#include <malloc.h>
#include <sys/mman.h>
#endif

// Under a sanitizer the memory is the sanitizer's own and glibc's heaps hold next to nothing, so there is nothing to
// trim; glibc's walk through them there is also no safe call to make while the sanitizer's threads allocate.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define VQ_GLIBC_HEAPS 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define VQ_GLIBC_HEAPS 0
#endif
#endif
#if !defined(VQ_GLIBC_HEAPS) && defined(__GLIBC__)
#define VQ_GLIBC_HEAPS 1
#elif !defined(VQ_GLIBC_HEAPS)
#define VQ_GLIBC_HEAPS 0
#endif

namespace vq {

namespace {

constexpr int MOST_SPARE_BYTES = 4 << 20;

} // namespace

void keepHeapSmall() {
#if VQ_GLIBC_HEAPS
    // Left alone, glibc gives each thread a heap of its own, and soon keeps even whole screens in them for good.
    constexpr int HEAPS = 3;
    constexpr int LEAST_MAPPED_BYTES = 2 << 20;
    mallopt(M_ARENA_MAX, HEAPS);
    mallopt(M_MMAP_THRESHOLD, LEAST_MAPPED_BYTES);
    mallopt(M_TRIM_THRESHOLD, MOST_SPARE_BYTES);
#endif
}

void giveBackFreeMemory() {
#if VQ_GLIBC_HEAPS && __GLIBC_PREREQ(2, 33)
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
#if VQ_GLIBC_HEAPS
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
