/*
 * Adds a cover and a placement to the single container; overlays come and go by their own pair of
 * methods, and the inherited way of adding is closed.
 */
#pragma once

#include "ui/containers/ControllerContainerSingle.h"

namespace vq {

struct OverlayOptions {
    bool withCover = true;
    // Centred in the container but never above y 30; if false, the overlay keeps the position it
    // came with.
    bool centered = true;
};

/// A single container for overlays, which can dim the stage beneath them.
class ControllerContainerSingleWithCover : public ControllerContainerSingle {
public:
    explicit ControllerContainerSingleWithCover(
        std::string_view transitionKind = TransitionFactory::TRANSITION_TYPE_ZOOM_IN);

    void addOverlay(Ref<DisplayObject> controller, Animate animate = Animate::Yes, const Task& callback = {},
                    OverlayOptions options = {});
    // An overlay other than the current one is ignored, and its callback is not called.
    void removeOverlay(DisplayObject* controller, Animate animate = Animate::Yes, const Task& callback = {});

    /// Throws: overlays come through addOverlay().
    void addController(Ref<DisplayObject> controller, Animate animate = Animate::Yes,
                       const Task& callback = {}) override;
    void removeController(DisplayObject* controller, Animate animate = Animate::Yes,
                          const Task& callback = {}) override;

private:
    void fitCoverToStage();

    // Gets its size from the stage, so not before the container is on one.
    Ref<BaseView> m_cover;
};

} // namespace vq
