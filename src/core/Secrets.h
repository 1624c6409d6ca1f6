#pragma once

#include "runtime/base/Value.h"

namespace vq {

/// Keeps credentials out of the log. A player's "extId" is one: an anonymous player logs in with nothing else.
class Secrets {
public:
    Secrets() = delete;

    static constexpr const char* MASK = "***";

    /// From now on the logger masks this text wherever it turns up.
    static void add(const std::string& secret);
    static std::string maskText(std::string text);

    /// A copy without "authToken", and with the other credentials and the contact details masked, at any depth.
    static Value maskRecord(const Value& value);
};

} // namespace vq
