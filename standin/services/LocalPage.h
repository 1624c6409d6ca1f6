#pragma once

#include "runtime/device/WebPage.h"

namespace vq {
class DisplayObject;
}

namespace vq::standin {

/// A page whose like button lies above the stage, and tells nobody but the game.
class LocalPage : public WebPage {
public:
    void showLikeButton(Point corner, const Task& liked) override;
    void hideLikeButton() override;

private:
    Weak<DisplayObject> m_button;
};

} // namespace vq::standin
