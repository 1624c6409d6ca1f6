/*
 * Turns a server record into a gift, with its date brought to milliseconds from either form it may
 * come in. The sender is known here by ids alone.
 */
#include "data/model/GiftVO.h"

#include "data/model/Records.h"
#include "runtime/base/Clock.h"

#include <chrono>
#include <cstdio>
#include <fmt/format.h>

namespace vq {

namespace {

/// Milliseconds as they stand, or a UTC date such as "2026-12-26" or "2026-12-26 13:05:00".
std::optional<double> readDate(const Value& value) {
    if (readsAsNumber(value))
        return value.toNumber();
    int year = 0, hour = 0, minute = 0, second = 0;
    unsigned month = 0, day = 0;
    // A date without a time ends the scan after the day, so the hour, minute and second stay 0:
    // midnight UTC. `%*c` skips whichever character parts date and time.
    std::sscanf(value.toText().c_str(), "%4d-%2u-%2u%*c%2d:%2d:%2d", &year, &month, &day, &hour, &minute, &second);
    const auto date = std::chrono::year(year) / std::chrono::month(month) / std::chrono::day(day);
    // Text that holds no date leaves the month and day at 0, which ok() rejects, as it does
    // February 30.
    if (!date.ok())
        return std::nullopt;
    const auto time = std::chrono::hours(hour) + std::chrono::minutes(minute) + std::chrono::seconds(second);
    return Milliseconds(std::chrono::sys_days(date).time_since_epoch() + time).count();
}

} // namespace

GiftVO::GiftVO(const Value& record) {
    if (!hasEntityType(record, ENTITY_TYPE))
        return;
    readField(record, "giftId", id);
    readField(record, "packageId", packageId);
    readField(record, "senderId", senderId);
    readField(record, "senderExtId", senderExtId);
    readField(record, "recipientId", recipientId);
    readField(record, "status", status);
    date = readDate(record["date"]);
}

std::string GiftVO::toString() const {
    return fmt::format("[Gift{}, {}, {}, {}]", id, packageId, status, date ? numberToText(*date) : "null");
}

} // namespace vq
