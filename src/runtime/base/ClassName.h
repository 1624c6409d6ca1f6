#pragma once

#include "runtime/base/Object.h"

#include <string>

namespace vq {

/// The name of the object's own class, without its namespace. Not yet that of the subclass inside a constructor.
std::string classNameOf(const Object& object);

} // namespace vq
