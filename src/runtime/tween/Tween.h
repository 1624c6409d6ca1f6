#pragma once

#include "runtime/base/Callback.h"
#include "runtime/tween/Ease.h"
#include "runtime/tween/Property.h"

namespace vq {

class RunningTween;

/// Describes a tween, which starts at the end of the statement:
///
///     tween(*card).to(prop::alpha, 0).seconds(0.8).ease(Ease::OutCubic).then({this, &Row::handleFadedOut});
///
/// Start values are read when the delay ends. Where two tweens of one property overlap in time the newer takes it over,
/// and a tween that has lost all its properties never completes. Without time and delay, a tween completes at once.
/// A tween does not hold its target and dies with it.
class Tween {
public:
    explicit Tween(Object& target);
    Tween(const Tween&) = delete;
    ~Tween() noexcept(false);

    Tween& to(Property property, double value);
    Tween& seconds(double time);
    /// The time in frames of 30 a second.
    Tween& frames(double count);
    Tween& delay(double seconds);
    Tween& ease(Ease curve);
    Tween& onStart(const Task& task);
    Tween& onUpdate(const Task& task);
    Tween& then(const Task& task);

private:
    Ref<RunningTween> m_tween;
    int m_exceptionsAtStart;
};

inline Tween tween(Object& target) {
    return Tween(target);
}

/// Ends tweens where they stand, without their completions.
void removeTweens(const Object& target);
void removeTweens(const Object& target, Property property);
void removeAllTweens();

/// Tweens that still wait for their delay count too.
bool isTweening(const Object& target);
int tweenCount();

} // namespace vq
