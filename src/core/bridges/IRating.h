#pragma once

#include "runtime/base/Object.h"

namespace vq {

/// The rate-this-app prompt.
class IRating : public Object {
public:
    /// Counts one start of the application; the prompt shows by itself when enough have been counted.
    virtual void launch() = 0;
    virtual void incrementEventCounter() = 0;
    virtual void showRatingDialog() = 0;
    virtual void resetRatingPrompt() = 0;
};

} // namespace vq
