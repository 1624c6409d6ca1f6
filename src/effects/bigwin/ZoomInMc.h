#pragma once

#include "runtime/art/MovieClip.h"
#include "runtime/base/Timer.h"

namespace vq {

/// A clip that springs into view when it is made, and again every seven seconds until it leaves the stage.
class ZoomInMc : public MovieClip {
public:
    explicit ZoomInMc(std::string_view symbolName);

private:
    void zoomIn();

    Timer m_repeat;
};

} // namespace vq
