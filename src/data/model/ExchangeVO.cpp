/*
 * Stores a countdown together with the moment it was set, so the time left can be worked out later
 * without a new record.
 */
#include "data/model/ExchangeVO.h"

#include "data/model/Records.h"
#include "runtime/base/Clock.h"

namespace vq {

void ExchangeVO::update(const Value& record) {
    if (!hasEntityType(record, ENTITY_TYPE))
        return;
    id = record["id"].toInt();
    status = record["status"].toInt();
    setNextStatus(record["nextStatus"].toInt());
}

void ExchangeVO::setNextStatus(int seconds) {
    m_nextStatus = seconds;
    m_nextStatusSetAtMs = elapsedMilliseconds();
}

int ExchangeVO::nextStatusReal() const {
    // With 90 received 30,000 ms ago this gives 60; once the change is overdue the result is
    // negative.
    return toInt(m_nextStatus - (elapsedMilliseconds() - m_nextStatusSetAtMs) / 1000);
}

} // namespace vq
