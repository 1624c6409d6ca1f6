#pragma once

#include <cstddef>

namespace vq {

/// Makes freed pictures go back to the system. Call it before any thread starts.
void keepHeapSmall();

/// A hint for a large block that is about to be filled: touching it in small pages takes longer than painting it.
void preferLargePages(void* block, std::size_t bytes);

} // namespace vq
