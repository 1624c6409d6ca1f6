/*
 * Folds the server's market and position records into one lasting object. A record is sorted by
 * its entity type: a market record means that no position is held and resets the position's main
 * figures, while a position record fills them. The countdown does not tick; it is a number kept
 * with the moment it was set, and each read works out what is left.
 */
#include "data/model/TradingObjectVolytileDataVO.h"

#include "data/model/Records.h"
#include "runtime/base/Clock.h"

#include <algorithm>
#include <fmt/format.h>

namespace vq {

namespace {

constexpr int MOST_TRENDS = 500;

} // namespace

TradingObjectVolytileDataVO::TradingObjectVolytileDataVO(const Value& record)
    : trendsCount(toInt(roundHalfUp(randomFraction() * MOST_TRENDS))) {
    update(record);
}

void TradingObjectVolytileDataVO::update(const Value& record) {
    const bool isPosition = hasEntityType(record, ENTITY_TYPE_POSITION);
    if (!isPosition && !hasEntityType(record, ENTITY_TYPE_MARKET))
        return;
    readField(record, "id", id);
    readField(record, "dailyChange", dailyChange);
    readField(record, "price", price);
    readField(record, "categoryMaxValue", categoryMaxValue);

    const int newState = record["state"].toInt();
    // Compared before state takes its new value: only the step into running clears the history, so
    // that it covers one run. takePosition then sees the new state and adds the first point.
    if (newState == STATE_RUNNING && state != STATE_RUNNING)
        agregatedChange.clear();
    state = newState;

    if (isPosition)
        takePosition(record);
    else
        clearPosition();
}

void TradingObjectVolytileDataVO::clearPosition() {
    change = 0;
    agregatedChange.clear();
    profit = 0;
    value = 0;
    investment = -1;
    leverage = -1;
    buyTypeId = -1;
    buyDateTime = -1;
}

void TradingObjectVolytileDataVO::takePosition(const Value& record) {
    readField(record, "buyTypeId", buyTypeId);
    readField(record, "investment", investment);
    readField(record, "leverage", leverage);
    buyDateTime = record["buyDateTime"].numberOr(-1);
    readField(record, "change", change);
    // A record without a change adds no point; otherwise the last change would be listed twice.
    if (!record["change"].isNull() && state == STATE_RUNNING)
        agregatedChange.push_back(change);
    readField(record, "profit", profit);
    readField(record, "value", value);
    readField(record, "statePrice", statePrice);
    readField(record, "statePercentChange", statePercentChange);
    readField(record, "gameType", gameType);
    readField(record, "isMaster", isMaster);
    if (!record["timeLeft"].isNull())
        setTimeLeft(record["timeLeft"].toInt());
}

int TradingObjectVolytileDataVO::timeLeft() const {
    // Set to 90 and read 2.6 seconds later, the 2.6 rounds to 3 and the answer is 87.
    const double secondsPassed = roundHalfUp((elapsedMilliseconds() - m_timeLeftSetAtMs) / 1000);
    return std::max(0, toInt(m_timeLeft - secondsPassed));
}

void TradingObjectVolytileDataVO::setTimeLeft(int seconds) {
    // A poll that agrees with the countdown must not shift its beat.
    if (seconds == timeLeft())
        return;
    // The number and its moment are only valid as a pair.
    m_timeLeft = seconds;
    m_timeLeftSetAtMs = elapsedMilliseconds();
}

std::string TradingObjectVolytileDataVO::toString() const {
    return fmt::format("[TOVolytileData{}, {}, {}, {}]", id, numberToText(change), numberToText(profit),
                       numberToText(value));
}

} // namespace vq
