#pragma once

#include "runtime/base/Globals.h"
#include "ui/containers/ControllerContainerSingleWithCover.h"

namespace vq {

/// The one overlay container, which the main view lays beneath its popups.
class OverlayManager : public ControllerContainerSingleWithCover {
public:
    static OverlayManager& shared() { return global<OverlayManager>(); }

private:
    friend struct Maker;
    OverlayManager() = default;
};

} // namespace vq
