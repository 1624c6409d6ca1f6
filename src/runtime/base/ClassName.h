#pragma once

#include "runtime/base/Object.h"

#include <string>
#include <typeinfo>

namespace vq {

/// The name of the object's own class, without its namespace. Not yet that of the subclass inside a constructor.
std::string classNameOf(const Object& object);
/// The full name of a type, as the code writes it.
std::string typeName(const std::type_info& type);

} // namespace vq
