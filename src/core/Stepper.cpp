/*
 * Computes a property's value from the time since the start, not by adding one per call, so late
 * or uneven calls to `update` do not make the count drift. `init` fixes the start value, direction
 * and start time that `update` reads.
 */
#include "core/Stepper.h"

#include "runtime/base/Error.h"

#include <algorithm>
#include <cmath>

namespace vq {

Stepper::Stepper(std::string id, Object* host, const Property& property, int toValue, Milliseconds timeForStep)
    : m_id(std::move(id)), m_host(host), m_property(property), m_toValue(toValue), m_timeMsForStep(timeForStep) {
    if (!host)
        throw Error("The host null has no property " + std::string(property.name));
    init();
}

void Stepper::init() {
    if (m_host)
        m_fromValue = toInt(m_property.get(*m_host));
    m_direction = m_toValue > m_fromValue ? 1 : -1;
    m_startTime = Milliseconds(elapsedMilliseconds());
}

void Stepper::retarget(int toValue, Milliseconds timeForStep) {
    m_toValue = toValue;
    m_timeMsForStep = timeForStep;
    init();
}

bool Stepper::update() {
    if (!m_host)
        return true;
    // From 10 to 0 with one-second steps, 3.4 seconds give 3 steps and the value 7; after 12
    // seconds the distance caps the steps at 10.
    const double steps = toInt((Milliseconds(elapsedMilliseconds()) - m_startTime) / m_timeMsForStep);
    const double distance = std::abs(static_cast<double>(m_toValue) - m_fromValue);
    const double value = m_fromValue + std::min(steps, distance) * m_direction;
    // Calls between two steps find the value in place and do not run the setter again.
    if (m_property.get(*m_host) != value) {
        m_updatating = true;
        m_property.set(*m_host, value);
        m_updatating = false;
    }
    return value == m_toValue;
}

} // namespace vq
