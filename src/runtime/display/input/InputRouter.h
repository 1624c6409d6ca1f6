#pragma once

#include "runtime/base/Clock.h"
#include "runtime/display/InteractiveObject.h"
#include "runtime/display/KeyboardEvent.h"
#include "runtime/display/PointerEvent.h"

#include <vector>

namespace vq {

/// Turns the host's raw input into events on the views of a stage. It holds what is hovered, pressed and focused
/// weakly, and any listener may change the display list under it.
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
};

} // namespace vq
