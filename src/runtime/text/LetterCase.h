#pragma once

#include <string>
#include <string_view>

namespace vq {

// For UTF-8 text in any script, such as players' names.
std::string inUpperCase(std::string_view text);
std::string inLowerCase(std::string_view text);

} // namespace vq
