#pragma once

#include "runtime/base/Value.h"

#include <string>

namespace vq {

/// A player's preferences: two slots of any kind.
struct UserPreferences {
    Value test6;
    Value test7;

    std::string toString() const;
};

} // namespace vq
