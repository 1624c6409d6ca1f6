#pragma once

#include "runtime/base/Clock.h"
#include "runtime/display/paint/SceneWalker.h"

#include <QRegion>
#include <chrono>

namespace vq {

/// Keeps a frame up to date. It lists the scene each time, copying the parts that have not changed from the last list,
/// and repaints where the list differs from the last one, so no view has to report where it changed.
class Renderer {
public:
    struct Viewport {
        Matrix toPixels;
        QRect area;
        uint32_t color = 0;
        /// Screen pixels to a design pixel.
        Point contentDensity;
    };

    /// Returns what it repainted. A change of viewport needs invalidateAll().
    QRegion render(QImage& frame, const DisplayObject& root, const Viewport& viewport);
    void invalidateAll() {
        m_frameSize = {};
        m_shown = {};
    }
    void settle() { m_mustSettle = true; }
    /// False while something shows from a stand-in picture and has yet to be drawn exactly.
    bool isAtRest() const { return m_isAtRest; }
    /// False when the last frame ran out of its drawing budget and left something out.
    bool isComplete() const { return m_isComplete; }

private:
    SceneWalker::Listing m_shown;
    QSize m_frameSize;
    bool m_mustSettle = false;
    std::optional<double> m_listedAt;
    std::optional<double> m_lastFrame;
    bool m_isAtRest = true;
    bool m_isComplete = true;
};

/// How long a frame may spend drawing pictures that are not kept yet; none draws every frame whole.
std::optional<Milliseconds>& drawingBudget();
/// When drawing should stop: what is left of this frame's budget after the drawing done for it before it is painted,
/// such as readying the copy of a screen. None without a budget.
std::optional<std::chrono::steady_clock::time_point> drawingDeadline();
/// Whether drawing done for the next frame before it is painted has used up the frame's budget.
bool isDrawingTimeUp();
/// Counts drawing done for the next frame before it is painted.
void noteDrawingTime(std::chrono::steady_clock::duration spent);
/// A frame's moment has come, painted or not: drawing done from now on is for the next.
void noteFrameTime();

} // namespace vq
