#pragma once

#include "runtime/base/Timer.h"
#include "runtime/display/Stage.h"
#include "runtime/host/Host.h"
#include "runtime/host/RealTimeLoop.h"

namespace vq {

class StageWindow;

/// The host of a real game: a window that stands for the device's screen. Minimising it is going to the background.
/// It needs a QGuiApplication.
class WindowHost : public Host, private StageHost {
public:
    /// Of a frame's 16 ms, what drawing new pictures may take on the game's thread while the cores share it: a new
    /// screen is drawn over a few frames rather than freezing one. Of 2, 3, 5 and 10 ms, 3 balanced the slowest frames
    /// and the 99th percentile of the benchmark's tour best.
    static constexpr Milliseconds DRAWING_BUDGET{3};

    /// 4:3, and as large as suits the desktop.
    static Size defaultScreenSize();

    WindowHost(const std::string& title, Size screenSize);
    ~WindowHost() override;

    RealTimeLoop& realTime() { return m_realTime; }
    /// Runs until the window is closed.
    void run();
    bool hasShownFrame() const;
    /// How many frames have changed the window so far.
    int paintCount() const { return m_paintCount; }

private:
    bool launchBrowser(const std::string& url) override;
    void requestPaint() override;
    void requestDisplayState(DisplayState state) override;
    void paint();

    RealTimeLoop m_realTime;
    /// Gives the memory of what has gone back to the system a while after a change, when it has settled.
    Timer m_memoryCheck;
    std::unique_ptr<StageWindow> m_window;
    Milliseconds m_earliestPaint{0};
    int m_paintCount = 0;
};

} // namespace vq
