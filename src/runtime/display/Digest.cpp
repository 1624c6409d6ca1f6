#include "runtime/display/Digest.h"

#include <atomic>

namespace vq {

uint64_t Digest::unique() {
    // Never reset: a key must not come back while any picture may still be kept under it.
    static std::atomic<uint64_t> serial = 0;
    return Digest("unique").add(++serial).key();
}

} // namespace vq
