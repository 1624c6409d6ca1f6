#pragma once

#include "runtime/base/Callback.h"

namespace vq {

/// The two callbacks of an operation that waits for a notice of the device.
struct SimpleResponder {
    Callback successCB;
    ErrorCallback errorCB;

    void destroy() { *this = {}; }
};

} // namespace vq
