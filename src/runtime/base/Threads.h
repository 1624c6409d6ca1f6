#pragma once

#include <functional>

// Every thread of the process but the game's own: three pools of workers, set up and stopped here, and nowhere else.
// Internal to the runtime. docs/ARCHITECTURE.md ("Threads") says what each is for.
//
// What crosses a thread, and how it comes back:
// - A job gets plain data (bytes, sizes, a drawing, a picture of its own), by value or shared with its caller through a
//   shared_ptr. It touches no Object, Value, loop, view or cache, and does not throw.
// - Handing a job to a pool is the one way onto a worker (`startOn`). What the caller wrote before is the job's to
// read.
// - A result comes back through a `Semaphore` that the job releases once it has written the result and touches nothing
//   more, and that the other side acquires before it reads the result: the caller of a band at once, the game's thread
//   at a later frame for a picture, whoever comes to a drawing first for a still.
// - The art read ahead goes into the symbols' library under its mutex.
//
// ThreadSanitizer sees std's atomics and mutexes, but not into Qt's pools and semaphores. Both hand-offs through Qt,
// the start of a job and a `Semaphore`, therefore tell it so (`markHandedOver`, `markTakenOver`).

namespace vq {

enum class Workers {
    /// The painter's bands, which the caller waits for within a frame. These are Qt's own pool, since Qt's painter,
    /// when it runs on one of them, does its work at once rather than hand it to the same pool in slivers.
    Bands,
    /// Unpacking pictures and drawing large stills, handed back at a later frame.
    Pictures,
    /// Drawing art ahead of its first use, and reading it ahead.
    Art,
};

enum class Priority {
    Normal,
    /// Runs after every job of normal priority that waits, such as reading ahead, which nothing waits for.
    Low,
};

/// Runs the job on one of those workers. Once the workers have stopped, it runs on the caller's thread at once, so that
/// nobody waits for a worker that never comes.
void startOn(Workers workers, std::function<void()> job, Priority priority = Priority::Normal);

/// Whether the calling thread is one of those workers.
bool isOnWorker(Workers workers);

/// How many jobs of theirs may run at once.
int workerCount(Workers workers);

/// Drops the jobs that wait, lets those that run finish, and ends every worker. It runs by itself when the application
/// object goes, or at exit in a process without one, before the statics that jobs use are gone; later calls do nothing.
void stopWorkers();

/// For a long job that goes in steps, such as reading ahead: whether to stop before the next.
bool workersAreStopping();

/// Tells ThreadSanitizer that what this thread wrote so far is handed over with `key`, through something it cannot see.
void markHandedOver(const void* key);
/// Tells ThreadSanitizer that this thread has taken over what was handed over with `key`.
void markTakenOver(const void* key);

} // namespace vq
