/*
 * Runs the counting jobs of the whole program from one shared timer. Adding a job starts the
 * timer, each tick updates the jobs, and removing the last one resets it. Jobs are found by id,
 * and the setters they call may come back into this code.
 */
#include "core/TimeStepper.h"

#include "runtime/base/Globals.h"
#include "runtime/base/Timer.h"

#include <algorithm>

namespace vq {

namespace {

// This is how often the jobs are checked, not their step; a job with one-second steps writes about
// every tenth tick.
constexpr Milliseconds TICK = 100ms;

class StepperJobs : public Object {
public:
    std::vector<Ref<Stepper>> list;
    Timer timer{TICK, {this, &StepperJobs::tick}};

    // Several jobs may share an id, and the oldest whose host is still there wins.
    Stepper* first(const std::string& id) const {
        const auto found =
            std::ranges::find_if(list, [&](const Ref<Stepper>& job) { return job->id() == id && job->hasHost(); });
        return found == list.end() ? nullptr : found->get();
    }

private:
    // A setter may remove jobs or start one again, so a finished job goes before the next one writes.
    void tick() {
        // The loop walks a copy, because setters may change the list; the copy also keeps a job
        // alive while it updates. The count skips jobs that an earlier setter removed.
        for (const Ref<Stepper>& job : std::vector(list)) {
            if (std::ranges::count(list, job) > 0 && job->update())
                TimeStepper::cleanUpSteppers({job});
        }
    }
};

StepperJobs& jobs() {
    return global<StepperJobs>();
}

} // namespace

void TimeStepper::addAutoStepper(const std::string& id, Object* host, const Property& property, int toValue,
                                 Milliseconds timeForStep, Override ovveride) {
    // A job's setter that calls this with its own id would otherwise retarget the job in the
    // middle of its write.
    if (updating(id))
        return;
    if (Stepper* running = jobs().first(id); running && ovveride == Override::Yes)
        running->retarget(toValue, timeForStep);
    else
        jobs().list.push_back(make<Stepper>(id, host, property, toValue, timeForStep));
    jobs().timer.start();
}

void TimeStepper::cleanUpSteppers() {
    // A copy is passed, since the list itself shrinks during the removal.
    cleanUpSteppers(std::vector(jobs().list));
}

void TimeStepper::cleanUpSteppers(const std::vector<Ref<Stepper>>& steppersToRemove) {
    for (const Ref<Stepper>& job : steppersToRemove)
        std::erase(jobs().list, job.get());
    if (jobs().list.empty())
        jobs().timer.reset();
}

bool TimeStepper::updating(const std::string& id) {
    const Stepper* job = jobs().first(id);
    return job && job->isUpdating();
}

} // namespace vq
