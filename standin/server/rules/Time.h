#pragma once

#include <cstdint>

/// The stand-in counts in milliseconds since 1970, and its days begin at midnight UTC.
namespace vq::standin {

constexpr int64_t SECOND = 1000;
constexpr int64_t MINUTE = 60 * SECOND;
constexpr int64_t HOUR = 60 * MINUTE;
constexpr int64_t DAY = 24 * HOUR;

constexpr int64_t dayOf(int64_t time) {
    return time / DAY;
}

constexpr int64_t startOfDay(int64_t time) {
    return dayOf(time) * DAY;
}

/// 0 for Monday, 6 for Sunday.
constexpr int weekdayOf(int64_t time) {
    return static_cast<int>((dayOf(time) + 3) % 7);
}

/// Rounded up, so that a client that waits this long finds the moment past.
constexpr int64_t secondsUntil(int64_t moment, int64_t now) {
    return moment <= now ? 0 : (moment - now + SECOND - 1) / SECOND;
}

} // namespace vq::standin
