#include "runtime/art/ArtWorkers.h"

#include "runtime/base/Heap.h"
#include "runtime/text/Faces.h"

#include <atomic>

namespace vq {

namespace {

std::atomic<int> jobsInFlight = 0;

} // namespace

void onArtWorker(std::function<void()> job, Priority priority) {
    // Art with text adds the built-in fonts to Qt's database, which is best done on the game's thread.
    static const bool hasFonts = (installFonts(), true);
    (void)hasFonts;
    ++jobsInFlight;
    startOn(
        Workers::Art,
        [job = std::move(job)] {
            job();
            // What reading frees stays in the workers' heaps, where the game's thread never takes it up again.
            if (--jobsInFlight == 0)
                trimHeaps();
        },
        priority);
}

} // namespace vq
