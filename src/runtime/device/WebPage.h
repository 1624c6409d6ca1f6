#pragma once

#include "runtime/base/Callback.h"
#include "runtime/display/Geometry.h"

namespace vq {

/// The page around the game in the web layout, which lays the social network's like button over the stage.
class WebPage : public Object {
public:
    /// `corner` is the button's top left corner on the stage.
    virtual void showLikeButton(Point /*corner*/, const Task& /*liked*/) {}
    virtual void hideLikeButton() {}
};

} // namespace vq
