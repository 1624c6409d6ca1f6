#pragma once

#include "core/Stepper.h"

#include <vector>

namespace vq {

/// Counts whole-number properties toward a target, one step per interval, through their own setters:
/// `TimeStepper::addAutoStepper("bonus", this, property<&Bonus::timeLeft, &Bonus::setTimeLeft>, 0)`.
class TimeStepper {
public:
    TimeStepper() = delete;

    /// Whether a running job of the same id starts again, or another is added beside it.
    enum class Override { No, Yes };

    /// Ignored when it comes from the setter that the job of this id is calling.
    static void addAutoStepper(const std::string& id, Object* host, const Property& property, int toValue,
                               Milliseconds timeForStep = 1s, Override ovveride = Override::Yes);
    /// Ends every job.
    static void cleanUpSteppers();
    static void cleanUpSteppers(const std::vector<Ref<Stepper>>& steppersToRemove);
    /// Whether the first job of that id is writing its property right now.
    static bool updating(const std::string& id);
};

} // namespace vq
