#pragma once

#include "runtime/base/Clock.h"
#include "runtime/display/InteractiveObject.h"
#include "runtime/display/KeyboardEvent.h"
#include "runtime/display/PointerEvent.h"

#include <optional>
#include <vector>

namespace vq {

/// Turns the host's raw input into events on the views of a stage. It holds what is hovered, pressed and focused
/// weakly, and any listener may change the display list under it.
///
/// One gesture, one target: the second and third tap of a double or triple tap go only to the view that the first
/// tap went to. When the first tap has changed what lies under the finger (a screen or popup that came or went, a list
/// that was rebuilt), the further presses of that gesture and their releases reach nothing, so the tap that finishes
/// one screen never acts on the next.
class InputRouter {
public:
    explicit InputRouter(Stage& stage) : m_stage(stage) {}

    void move(Point point, PointerKind kind);
    void press(Point point, PointerKind kind);
    void release(Point point, PointerKind kind);
    void wheel(Point point, double lines);
    void leave();
    void refreshHover();
    Point position() const { return m_position; }
    Cursor cursor() const;

    InteractiveObject* focus() const { return m_focus; }
    void setFocus(InteractiveObject* view);
    void sendKey(KeyboardEvent event);
    void sendText(std::string_view text);

private:
    /// A target and its containers, innermost first.
    using Path = std::vector<Weak<InteractiveObject>>;

    /// Moves the pointer there and returns the target.
    InteractiveObject& arriveAt(Point point, PointerKind kind);
    void hover(InteractiveObject* target);
    void click(InteractiveObject& target);
    void send(InteractiveObject* target, const char* type, Bubbles bubbles = Bubbles::Yes, double delta = 0);
    /// Notes a press there, and tells whether it goes on a gesture that began on another target.
    bool strays(Point point, InteractiveObject& target);

    Stage& m_stage;
    Point m_position;
    PointerKind m_kind = PointerKind::Mouse;
    bool m_isPresent = false;
    bool m_isDown = false;
    Path m_hovered;
    Weak<InteractiveObject> m_pressed;
    Weak<InteractiveObject> m_lastClicked;
    Milliseconds m_lastClickTime{0};
    Weak<InteractiveObject> m_focus;
    // The gesture under way: where and on what its first press landed, and when its last press came.
    Weak<InteractiveObject> m_gestureTarget;
    Point m_gesturePlace;
    std::optional<Milliseconds> m_lastPressTime;
    bool m_isSwallowing = false;
};

} // namespace vq
