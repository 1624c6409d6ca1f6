/*
 * Runs tweens: a `Tween` collects settings in a `RunningTween` and hands it to the `TweenClock`
 * when it is destroyed. The clock settles which tween drives which property, then steps its list
 * on beats of the loop until no live tween is left. Ending a tween only retires it, and the next
 * beat sweeps it out of the list. Lookups must therefore ask `isLive`.
 */
#include "runtime/tween/Tween.h"

#include "runtime/base/Globals.h"
#include "runtime/base/Loop.h"

#include <algorithm>
#include <vector>

namespace vq {

class RunningTween : public Object {
public:
    struct Track {
        Property property;
        double from;
        double to;
    };

    Weak<Object> target;
    std::vector<Track> tracks;
    Seconds delay{0};
    Seconds duration{0};
    Ease ease = Ease::OutExpo;
    Task onStart;
    Task onUpdate;
    Task onComplete;
    Milliseconds startTime{0};
    bool hasStarted = false;

    Milliseconds endTime() const { return startTime + duration; }
    bool isLive() const { return !isRetired() && target; }

    // A tween ends with its last property, without a completion. One that never had a property is
    // not ended here, since nothing was erased.
    void lose(Property property) {
        if (std::erase_if(tracks, [&](const Track& track) { return track.property == property; }) && tracks.empty())
            retire();
    }
};

namespace {

bool hasReached(Milliseconds moment) {
    constexpr Milliseconds ROUNDING_SLACK{1e-6};
    return loop().now() + ROUNDING_SLACK >= moment;
}

/// Advances all tweens in order of creation, and rests while there are none.
class TweenClock : public Object {
public:
    std::vector<Ref<RunningTween>> tweens;

    void add(const Ref<RunningTween>& tween) {
        tween->startTime = loop().now() + tween->delay;
        // One that is under way by the time this one starts keeps its properties until then.
        takeOver(*tween, [&](const RunningTween& older) {
            // With a new tween from 0 to 800 ms, an older one due at 500 loses the shared
            // properties and one due at 1000 keeps them. The last test catches an equal start when
            // the new tween has no duration.
            return older.startTime >= tween->startTime &&
                   (older.startTime < tween->endTime() || older.startTime == tween->startTime);
        });
        if (tween->delay == 0s)
            takeOverFromStarted(*tween);
        if (tween->endTime() == loop().now())
            return step(*tween);
        tweens.push_back(tween);
        schedule();
    }

private:
    template <class Predicate>
    void takeOver(const RunningTween& tween, Predicate overlaps) {
        // The list is in order of creation, so the walk stops at the tween itself and leaves newer
        // ones alone. A tween being added is not in the list yet and meets all of them.
        for (const Ref<RunningTween>& older : tweens) {
            if (older == &tween)
                return;
            if (older->target.get() != tween.target.get() || !overlaps(*older))
                continue;
            for (const auto& track : tween.tracks)
                older->lose(track.property);
        }
    }

    void takeOverFromStarted(const RunningTween& tween) {
        takeOver(tween, [&](const RunningTween& older) { return older.startTime <= tween.startTime; });
    }

    void schedule() {
        if (!tweens.empty() && !std::exchange(m_isScheduled, true))
            loop().schedule(loop().nextBeat(PAINTS_PER_SECOND), {this, &TweenClock::stepAll});
    }

    void stepAll() {
        // Cleared before stepping, so that a tween added by a callback can schedule the next beat;
        // the call at the end then does nothing.
        m_isScheduled = false;
        // Walks a copy, because callbacks may add tweens to the list meanwhile.
        for (const Ref<RunningTween>& tween : std::vector(tweens)) {
            if (tween->isLive() && hasReached(tween->startTime))
                loop().runGuarded([&] { step(*tween); });
            if (hasReached(tween->endTime()))
                tween->retire(); // Also when its last step threw, which it would do again in every frame.
        }
        std::erase_if(tweens, [](const Ref<RunningTween>& tween) { return !tween->isLive(); });
        schedule();
    }

    void begin(RunningTween& tween) {
        // A delayed tween takes properties from those under way only now, before `onStart` runs
        // and start values are read.
        if (tween.delay > 0s)
            takeOverFromStarted(tween);
        tween.onStart();
        for (auto& track : tween.tracks) {
            if (tween.isLive())
                track.from = track.property.get(*tween.target);
        }
    }

    // Setters and callbacks may remove the tween or its target at any point.
    void step(RunningTween& tween) {
        if (!std::exchange(tween.hasStarted, true))
            begin(tween);
        const bool isLast = hasReached(tween.endTime());
        // The last step skips the division, which a duration of 0 needs, and sets the exact end
        // value below.
        const double eased = isLast ? 1 : applyEase(tween.ease, (loop().now() - tween.startTime) / tween.duration);
        // Also a copy: a setter may start or remove tweens and so erase tracks from this one.
        for (const auto& [property, from, to] : std::vector(tween.tracks)) {
            if (tween.isLive())
                property.set(*tween.target, isLast ? to : from + (to - from) * eased);
        }
        if (tween.isLive())
            tween.onUpdate();
        if (isLast && tween.isLive()) {
            // Retired first, so that the completion finds this tween ended and can start the next
            // one on the same target.
            tween.retire();
            tween.onComplete();
        }
    }

    bool m_isScheduled = false;
};

std::vector<Ref<RunningTween>>& allTweens() {
    return global<TweenClock>().tweens;
}

Seconds atLeastZero(double seconds) {
    return Seconds(seconds > 0 ? seconds : 0);
}

} // namespace

Tween::Tween(Object& target) : m_tween(make<RunningTween>()), m_exceptionsAtStart(std::uncaught_exceptions()) {
    m_tween->target = &target;
}

Tween::~Tween() noexcept(false) {
    // When an exception cuts the statement short, the count is higher here than at the start and
    // the tween is dropped. The destructor may throw itself, as a tween without time and delay
    // runs its setters and callbacks inside it.
    if (std::uncaught_exceptions() == m_exceptionsAtStart && m_tween->isLive())
        global<TweenClock>().add(m_tween);
}

Tween& Tween::to(Property property, double value) {
    m_tween->tracks.push_back({property, 0, value});
    return *this;
}

Tween& Tween::seconds(double time) {
    m_tween->duration = atLeastZero(time);
    return *this;
}

Tween& Tween::frames(double count) {
    return seconds(count / FRAMES_PER_SECOND);
}

Tween& Tween::delay(double seconds) {
    m_tween->delay = atLeastZero(seconds);
    return *this;
}

Tween& Tween::ease(Ease curve) {
    m_tween->ease = curve;
    return *this;
}

Tween& Tween::onStart(const Task& task) {
    m_tween->onStart = task;
    return *this;
}

Tween& Tween::onUpdate(const Task& task) {
    m_tween->onUpdate = task;
    return *this;
}

Tween& Tween::then(const Task& task) {
    m_tween->onComplete = task;
    return *this;
}

void removeTweens(const Object& target) {
    for (const Ref<RunningTween>& tween : allTweens()) {
        if (tween->target == &target)
            tween->retire();
    }
}

// A tween that drives other properties too runs on with those.
void removeTweens(const Object& target, Property property) {
    for (const Ref<RunningTween>& tween : allTweens()) {
        if (tween->target == &target)
            tween->lose(property);
    }
}

void removeAllTweens() {
    for (const Ref<RunningTween>& tween : allTweens())
        tween->retire();
}

bool isTweening(const Object& target) {
    return std::ranges::any_of(
        allTweens(), [&](const Ref<RunningTween>& tween) { return tween->isLive() && tween->target == &target; });
}

int tweenCount() {
    return static_cast<int>(
        std::ranges::count_if(allTweens(), [](const Ref<RunningTween>& tween) { return tween->isLive(); }));
}

} // namespace vq
