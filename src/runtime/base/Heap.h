#pragma once

#include <cstddef>

namespace vq {

/// Makes freed pictures go back to the system. Call it before any thread starts.
void keepHeapSmall();

/// Hands the free room in the middle of the heaps back to the system, when there is much of it. The heaps give back
/// only their tops by themselves, and a screen that has gone leaves the room of its pictures all over them.
void giveBackFreeMemory();

/// Hands all the free room of the heaps back to the system at once. Safe on any thread; it takes about a millisecond.
void trimHeaps();

/// A hint for a large block that is about to be filled: touching it in small pages takes longer than painting it.
void preferLargePages(void* block, std::size_t bytes);

} // namespace vq
