#pragma once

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

/// The median time to copy one whole frame to another, measured once in a run.
Milliseconds frameCopyTime();

/// How long the function takes in real time.
Milliseconds timeOf(const std::function<void()>& function);

/// While it lives, a fixture's `advance` goes in 60ths of a second and paints each, and it times update plus paint.
/// Only frames that painted count. The picture as it stands at the start is painted beforehand, untimed.
class FrameTimer {
public:
    explicit FrameTimer(HeadlessHost& host);
    FrameTimer(const FrameTimer&) = delete;
    ~FrameTimer();

    /// Times one frame that begins with a change.
    void step(const std::function<void()>& change);

    int count() const { return static_cast<int>(m_times.size()); }
    /// These fail the measurement when no frame painted.
    Milliseconds mean() const;
    Milliseconds percentile(double percent) const;

private:
    void timeFrame(const std::function<void()>& update);

    HeadlessHost& m_host;
    std::vector<Milliseconds> m_times;
};

} // namespace vq
