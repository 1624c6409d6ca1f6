#pragma once

namespace vq {

class DisplayObject;

/// Where the game section's stack of screens stands, and how it is stretched.
struct StackPlace {
    static StackPlace usual();
    /// The usual place, lowered and squeezed just enough for the stack's screen to show whole below that y.
    static StackPlace below(double ceiling, const DisplayObject* screen);

    double x() const;
    bool operator==(const StackPlace&) const = default;

    double y = 0;
    double scaleX = 1;
    double scaleY = 1;
};

} // namespace vq
