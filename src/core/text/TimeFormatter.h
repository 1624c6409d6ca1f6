#pragma once

#include <string>

namespace vq {

/// Seconds as a clock text.
class TimeFormatter {
public:
    TimeFormatter() = delete;

    /// "1:23:20"
    static constexpr int HOURS = 2;
    /// "23:20": the hours are dropped, not added to the minutes.
    static constexpr int MINUTES = 1;
    /// ":20"
    static constexpr int SECONDS = 0;

    /// A fraction is cut, and a negative time counts as 0.
    static std::string format(double time, int detailLevel = HOURS);
};

} // namespace vq
