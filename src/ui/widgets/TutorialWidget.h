#pragma once

#include "runtime/display/Sprite.h"
#include "ui/views/ViewHooks.h"

namespace vq {

/// The base of everything that a tutorial or a clue puts on screen.
class TutorialWidget : public Sprite, public IDestroyable {
public:
    static constexpr const char* CLOSE_EVENT = "close";

    /// Centres the widget in the main view's design size.
    void centerToStage(double xOffset = 0, double yOffset = 0);
    void destroy() override {}

protected:
    void dispatchClose();
};

} // namespace vq
