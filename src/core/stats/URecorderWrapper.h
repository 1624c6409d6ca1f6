#pragma once

#include "runtime/base/Value.h"

namespace vq {

/// The front of the session recorder. A setting switches it off.
class URecorderWrapper {
public:
    URecorderWrapper() = delete;

    static constexpr const char* SECTION = "Section";
    static constexpr const char* ACTION = "Action";
    static constexpr const char* ALERT = "Alert";
    static constexpr const char* LEVEL = "Level";

    /// A section that equals the last one passed on is dropped.
    static void saveMeta(const std::string& key, const Value& value);
    static void saveSessionAttributes(const std::string& key, const Value& value);
};

} // namespace vq
