#pragma once

#include "runtime/base/Clock.h"
#include "runtime/base/Event.h"
#include "runtime/display/Geometry.h"

namespace vq {

enum class PointerKind { Mouse, Touch };

/// What the mouse or a finger does to a view. A touch rolls over before it presses, and rolls out after it lifts.
class PointerEvent : public Event {
public:
    /// A press and a release on the same view.
    static constexpr const char* CLICK = "click";
    static constexpr const char* DOUBLE_CLICK = "doubleClick";
    static constexpr const char* MOUSE_DOWN = "mouseDown";
    static constexpr const char* MOUSE_UP = "mouseUp";
    static constexpr const char* MOUSE_MOVE = "mouseMove";
    static constexpr const char* MOUSE_WHEEL = "mouseWheel";
    /// The target under the pointer changed.
    static constexpr const char* MOUSE_OVER = "mouseOver";
    static constexpr const char* MOUSE_OUT = "mouseOut";
    /// The pointer entered or left a view together with all its children. These two do not bubble.
    static constexpr const char* ROLL_OVER = "rollOver";
    static constexpr const char* ROLL_OUT = "rollOut";

    /// Presses at most this far apart make one double or triple tap.
    static constexpr Milliseconds DOUBLE_CLICK_TIME{400};

    struct Details {
        Point stagePosition{};
        Point localPosition{};
        PointerKind kind = PointerKind::Mouse;
        bool buttonDown = false;
        double delta = 0;
    };

    explicit PointerEvent(std::string_view type, Bubbles bubbles = Bubbles::Yes) : Event(type, bubbles) {}
    PointerEvent(std::string_view type, Bubbles bubbles, const Details& details)
        : Event(type, bubbles), m_details(details) {}

    Point stagePosition() const { return m_details.stagePosition; }
    double stageX() const { return m_details.stagePosition.x; }
    double stageY() const { return m_details.stagePosition.y; }
    /// In the target's coordinates.
    Point localPosition() const { return m_details.localPosition; }
    double localX() const { return m_details.localPosition.x; }
    double localY() const { return m_details.localPosition.y; }
    PointerKind kind() const { return m_details.kind; }
    bool buttonDown() const { return m_details.buttonDown; }
    /// Lines that the wheel turned; positive scrolls up.
    double delta() const { return m_details.delta; }

private:
    Details m_details;
};

} // namespace vq
