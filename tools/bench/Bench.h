#pragma once

#include "runtime/base/Loop.h"
#include "support/HeadlessTest.h"

// A measurement is a GoogleTest case in a file of this folder, so it can use any fixture of tests/support:
//
//     TEST_F(LobbyTest, Zoom) {
//         setScreenSize(BENCH_SCREEN);
//         …
//         FrameTimer frames(host());
//         advance(2s);
//         report("zoom_p95_vs_frame_copy", frames.percentile(95) / frameCopyTime());
//     }

namespace vq {

inline constexpr Size BENCH_SCREEN{1920, 1080};

/// Prints one "name value" line.
void report(std::string_view name, double value);

/// The median time to copy one whole frame to another. It measures anew, so ask after the timed work.
Milliseconds frameCopyTime();

/// How long the function takes in real time.
Milliseconds timeOf(const std::function<void()>& function);

/// The times of frames that painted.
class FrameTimes {
public:
    void add(Milliseconds time) { m_times.push_back(time); }

    int count() const { return static_cast<int>(m_times.size()); }
    /// These fail the measurement when no frame painted.
    Milliseconds mean() const;
    Milliseconds percentile(double percent) const;

private:
    std::vector<Milliseconds> m_times;
};

/// Times all that the client does from the end of one frame to the end of the next: input, replies, update and paint.
/// The stand-in's answering is left out, its social network's pictures included, since real servers answer elsewhere.
class FrameClock {
public:
    /// Forgets what has been done since the last frame.
    void restart() { m_frameStart = clientTime(); }
    /// Paints, and gives the frame's time unless nothing had to be painted.
    std::optional<Milliseconds> endFrame(HeadlessHost& host);

private:
    static Milliseconds clientTime();

    Milliseconds m_frameStart = clientTime();
};

/// While it lives, a fixture's `advance` goes in 60ths of a second, and paints and times each. The picture as it stands
/// at the start is painted beforehand, untimed.
class FrameTimer : public FrameTimes {
public:
    explicit FrameTimer(HeadlessHost& host);
    FrameTimer(const FrameTimer&) = delete;
    ~FrameTimer();

    /// Times one frame that begins with a change.
    void step(const std::function<void()>& change);

private:
    void endFrame();

    HeadlessHost& m_host;
    FrameClock m_clock;
};

} // namespace vq
