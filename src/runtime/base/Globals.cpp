#include "runtime/base/Globals.h"

#include <vector>

namespace vq {

namespace {

std::vector<void (*)()>& resets() {
    static std::vector<void (*)()> list;
    return list;
}

} // namespace

void detail::addGlobal(void (*reset)()) {
    resets().push_back(reset);
}

void resetGlobals() {
    // A destructor may ask for a global that has gone already; the new one is simply reset in its turn.
    Object::freeUnreferenced();
    while (!resets().empty()) {
        const auto reset = resets().back();
        resets().pop_back();
        reset();
        Object::freeUnreferenced();
    }
}

} // namespace vq
