#pragma once

#include "runtime/base/Value.h"

#include <iosfwd>
#include <optional>

namespace vq {

/// Nothing when the text is no JSON or nests unreasonably deep.
std::optional<Value> parseJson(std::string_view text);
/// The same, with the parser's message in `error` when there is nothing.
std::optional<Value> parseJson(std::string_view text, std::string& error);

/// Compact JSON. Whole numbers have no ".0"; NaN, the infinities and live objects are written as null.
std::string toJson(const Value& value);

/// Writes the value's JSON.
std::ostream& operator<<(std::ostream& stream, const Value& value);

} // namespace vq
