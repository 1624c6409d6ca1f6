#include "runtime/base/ClassName.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>
#include <typeinfo>

namespace vq {

std::string classNameOf(const Object& object) {
    const char* mangled = typeid(object).name();
    const std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, nullptr),
                                                           std::free);
    const std::string name = demangled ? demangled.get() : mangled;
    return name.substr(name.rfind(':') + 1);
}

} // namespace vq
