/*
 * Blinks by writing two lists of values in turn: the given ones, and those read from the subject
 * in the constructor, which must therefore run while the subject looks normal.
 */
#include "ui/animation/Blinker.h"

namespace vq {

Blinker::Blinker(DisplayObject& subject, State stateA, double intervalInSeconds, int repeatCount, const Task& callBack)
    : m_stateA(std::move(stateA)),
      m_timer(Seconds(intervalInSeconds), {&subject, [this, &subject] { tick(subject); }}, repeatCount * 2) {
    for (const Setting& setting : m_stateA)
        m_stateB.push_back({setting.property, setting.property.get(subject)});
    m_timer.onComplete(callBack);
}

void Blinker::tick(DisplayObject& subject) const {
    // Each state lasts two counts: 2 and 3 show A, 4 and 5 show B, 6 and 7 show A again.
    const bool showsA = m_timer.currentCount() % 4 >= 2;
    for (const Setting& setting : showsA ? m_stateA : m_stateB)
        setting.property.set(subject, setting.value);
}

} // namespace vq
