#pragma once

#include "runtime/display/DisplayObject.h"

#include <string_view>

namespace vq {

class KeyboardEvent;
class PointerEvent;

enum class Cursor { Arrow, Hand, Text };

/// A view that can be the target of pointer, keyboard and focus events. A hit on a plain view (a shape, a bitmap)
/// counts for its container, and never hides an interactive sibling beneath it.
class InteractiveObject : public DisplayObject {
public:
    /// When false the pointer goes through to what lies beneath, unless a container of the view listens to it.
    bool mouseEnabled() const { return m_mouseEnabled; }
    void setMouseEnabled(bool enabled) { m_mouseEnabled = enabled; }

    /// When true the second of two quick clicks arrives as DOUBLE_CLICK instead of CLICK.
    bool doubleClickEnabled() const { return m_doubleClickEnabled; }
    void setDoubleClickEnabled(bool enabled) { m_doubleClickEnabled = enabled; }

    /// Shows the hand over the view and its children.
    bool handCursor() const { return m_handCursor; }
    void setHandCursor(bool hand) { m_handCursor = hand; }

    /// Stage::setFocus() gives the focus; so does a press on a view that takes it.
    bool hasFocus() const;

protected:
    InteractiveObject() = default;

    // The built-in behaviour of a kind of view. Each runs before the listeners of the same event.

    virtual bool takesFocus() const { return false; }
    virtual Cursor cursorAt(Point /*local*/) const { return m_handCursor ? Cursor::Hand : Cursor::Arrow; }
    /// Every pointer event whose target is this view.
    virtual void reactToPointer(const PointerEvent&) {}
    virtual void reactToFocus(bool /*focused*/) {}
    /// A key going down, and typed UTF-8 text, while the view has the focus.
    virtual void reactToKey(const KeyboardEvent&) {}
    virtual void reactToText(std::string_view) {}

private:
    friend class InputRouter;

    bool m_mouseEnabled = true;
    bool m_doubleClickEnabled = false;
    bool m_handCursor = false;
};

} // namespace vq
