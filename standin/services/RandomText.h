#pragma once

#include <string>

namespace vq::standin {

/// So many hexadecimal digits from the loop's random source.
std::string randomHexDigits(int count);

} // namespace vq::standin
