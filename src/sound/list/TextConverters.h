#pragma once

#include "runtime/base/Value.h"

namespace vq {

/// True for exactly "true", "1" and "yes".
bool toBoolean(std::string_view text);
/// The flag, number or null that a text spells, in any case; otherwise the text.
Value toNative(std::string_view text);
/// 0 for a blank text and NaN for one that is no number.
double toNumber(std::string_view text);
std::string trim(std::string_view text);

} // namespace vq
