/*
 * Cuts a time down to whole seconds and prints the clock fields that the detail level asks for.
 */
#include "core/text/TimeFormatter.h"

#include "runtime/base/Numbers.h"

#include <fmt/format.h>

namespace vq {

std::string TimeFormatter::format(double time, int detailLevel) {
    const std::int64_t total = std::max<std::int64_t>(0, toInt64(time));
    const std::int64_t minutes = total / 60 % 60;
    const std::int64_t seconds = total % 60;
    if (detailLevel == HOURS)
        return fmt::format("{}:{:02}:{:02}", total / 3600, minutes, seconds);
    if (detailLevel == SECONDS)
        return fmt::format(":{:02}", seconds);
    // Levels other than HOURS and SECONDS land here: 5000 gives "23:20".
    return fmt::format("{:02}:{:02}", minutes, seconds);
}

} // namespace vq
