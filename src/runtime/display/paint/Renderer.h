#pragma once

#include "runtime/display/paint/DrawList.h"

#include <QRegion>

namespace vq {

/// Keeps a frame up to date. It lists the scene anew each time and repaints where the list differs from the last one,
/// so no view has to report where it changed.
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
    void invalidateAll() { m_frameSize = {}; }
    void settle() { m_mustSettle = true; }
    /// False while something shows from a stand-in picture and has yet to be drawn exactly.
    bool isAtRest() const { return m_isAtRest; }

private:
    DrawList m_shown;
    QSize m_frameSize;
    bool m_mustSettle = false;
    std::optional<double> m_listedAt;
    std::optional<double> m_lastFrame;
    bool m_isAtRest = true;
};

} // namespace vq
