#pragma once

#include <string>

namespace vq {

/// One web-analytics event.
struct AnalyticsPayload {
    AnalyticsPayload() = default;
    /// The value may be any kind of number, so that an id goes into the braces as it is.
    template <class Number = double>
    AnalyticsPayload(std::string category, std::string action = "none", std::string label = "none", Number value = 0)
        : category(std::move(category)), action(std::move(action)), label(std::move(label)), value(value) {}

    std::string category = "none";
    std::string action = "none";
    std::string label = "none";
    double value = 0;
};

} // namespace vq
