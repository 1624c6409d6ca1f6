#pragma once

#include "runtime/base/Value.h"

namespace vq {

/// Deep copies of records.
class ObjectUtils {
public:
    ObjectUtils() = delete;

    static Value clone(const Value& source) { return source.clone(); }
};

} // namespace vq
