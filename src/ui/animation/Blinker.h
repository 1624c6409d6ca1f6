#pragma once

#include "runtime/base/Timer.h"
#include "runtime/display/Props.h"

#include <vector>

namespace vq {

/// Switches properties of a view between given values and those it had at first, on every second tick. Like a Timer it
/// is a plain member, and stops when it is destroyed: `m_blinker.emplace(*button, Blinker::State{{prop::alpha, 0.6}})`.
class Blinker {
public:
    struct Setting {
        Property property;
        double value;
    };
    using State = std::vector<Setting>;

    /// Ticks twice for each repeat, and for ever with a count of 0.
    Blinker(DisplayObject& subject, State stateA, double intervalInSeconds = 0.5, int repeatCount = 0,
            const Task& callBack = {});
    Blinker(const Blinker&) = delete;

    void start() { m_timer.restart(); }
    /// The view keeps the state that it has.
    void stop() { m_timer.reset(); }
    void dispose() { m_timer = Timer(); }

private:
    void tick(DisplayObject& subject) const;

    State m_stateA;
    State m_stateB;
    Timer m_timer;
};

} // namespace vq
