/*
 * Turns run-time type information into readable names, falling back to the raw name when
 * demangling fails.
 */
#include "runtime/base/ClassName.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>

namespace vq {

std::string classNameOf(const Object& object) {
    const std::string name = typeName(typeid(object));
    // Without a colon rfind gives npos, and adding 1 wraps to 0, which keeps the whole name.
    return name.substr(name.rfind(':') + 1);
}

std::string typeName(const std::type_info& type) {
    const char* mangled = type.name();
    const std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, nullptr),
                                                           std::free);
    return demangled ? demangled.get() : mangled;
}

} // namespace vq
