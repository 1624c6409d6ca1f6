#pragma once

#include "runtime/base/Clock.h"
#include "runtime/tween/Property.h"

#include <string>

namespace vq {

/// One job of `TimeStepper`: a whole-number property on its way to a target. It ends when its host has gone.
class Stepper : public Object {
public:
    Stepper(std::string id, Object* host, const Property& property, int toValue, Milliseconds timeForStep = 1s);

    const std::string& id() const { return m_id; }
    bool isUpdating() const { return m_updatating; }
    bool hasHost() const { return m_host; }

    /// Starts from the property's present value, now.
    void init();
    void retarget(int toValue, Milliseconds timeForStep);
    /// Writes the value that is due by the clock. True once the job is finished.
    bool update();

private:
    std::string m_id;
    Weak<Object> m_host;
    Property m_property;
    int m_toValue;
    int m_fromValue = 0;
    Milliseconds m_timeMsForStep;
    Milliseconds m_startTime{0};
    int m_direction = 1;
    bool m_updatating = false;
};

} // namespace vq
