#pragma once

#include "runtime/base/Object.h"
#include "runtime/display/Geometry.h"

#include <string>

namespace vq {

/// What a tooltip says and where it stands. It is read at every showing, so its owner may keep changing it.
class TooltipData : public Object {
public:
    /// The side of the anchor on which the bubble lies.
    enum Direction { AUTOMATIC = -1, ABOVE = 0, RIGHT = 1, BELOW = 2, LEFT = 3 };

    explicit TooltipData(std::string text = "") : text(std::move(text)) {}

    std::string text;
    Direction direction = AUTOMATIC;
    /// Where the arrow sits along the bubble, from 0 to 1; below 0 it is chosen from the anchor.
    double offset = -1;
    /// The anchor, in the bubble's container; without one, the pointer's position.
    std::optional<Point> position;
    /// For the record's owner; tooltips show either way.
    bool enabled = true;

    /// Only TooltipActivity has these two buttons.
    bool closeButtonVisible = false;
    std::string actionButtonLabel;
};

/// A bubble that adds itself to its container.
class ITooltip {
public:
    /// `time` is the fade-in, in seconds.
    virtual void show(const TooltipData& data, double time = 0) = 0;
    /// Removes the bubble at once.
    virtual void hide() = 0;

protected:
    ~ITooltip() = default;
};

} // namespace vq
