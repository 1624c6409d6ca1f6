#pragma once

#include "runtime/base/Clock.h"
#include "runtime/display/Stage.h"
#include "runtime/host/Host.h"

#include <memory>

namespace vq {

/// A host without a window, on simulated time: the same seed and the same input replay exactly. It paints only on
/// request, and leaves HTTP to whatever is given to `setHttpTransport`.
class HeadlessHost : public Host, private StageHost {
public:
    /// A Wednesday, at 15:00 UTC.
    static constexpr double WALL_CLOCK_AT_START = 1'749'654'000'000;

    explicit HeadlessHost(Size screenSize = {1024, 768}, std::uint64_t seed = 1);
    ~HeadlessHost() override;

    /// Runs every turn that falls due in this much time.
    void advance(Milliseconds time);

    /// Brings the frame up to date; false when nothing had to be repainted.
    bool paint();
    const QImage& frame() const { return *m_frame; }
    /// Writes the screen as a PNG file, with views in mid-zoom as sharp as resting ones.
    bool savePicture(const std::string& path);

    const std::vector<std::string>& openedLinks() const { return m_openedLinks; }

private:
    bool launchBrowser(const std::string& url) override;
    void requestPaint() override {}
    void requestDisplayState(DisplayState state) override;

    std::unique_ptr<QImage> m_frame;
    std::vector<std::string> m_openedLinks;
};

} // namespace vq
