#pragma once

#include "runtime/display/Sprite.h"

namespace vq {

/// A four-state button with the hand cursor. The art of the present state is its lowest child; other children show in
/// every state. One view may serve several states of one button, and leaves its old parent. A missing down state falls
/// back on over, a missing over state on up; without a hit state, whatever the button shows is hit.
class SimpleButton : public Sprite {
public:
    enum class State { Up, Over, Down };

    explicit SimpleButton(Ref<DisplayObject> up = nullptr, Ref<DisplayObject> over = nullptr,
                          Ref<DisplayObject> down = nullptr, Ref<DisplayObject> hit = nullptr);

    const Ref<DisplayObject>& upState() const { return m_up; }
    const Ref<DisplayObject>& overState() const { return m_over; }
    const Ref<DisplayObject>& downState() const { return m_down; }
    const Ref<DisplayObject>& hitTestState() const { return m_hit; }
    void setUpState(Ref<DisplayObject> art);
    void setOverState(Ref<DisplayObject> art);
    void setDownState(Ref<DisplayObject> art);
    void setHitTestState(Ref<DisplayObject> art);

    /// A disabled button stays up and shows no hand. It still sends pointer events: setMouseEnabled() stops those.
    bool enabled() const { return m_enabled; }
    void setEnabled(bool enabled);

    State state() const { return m_state; }

    /// Also finds the states that are not showing.
    DisplayObject* getChildByName(std::string_view name) const override;
    void retire() override;

protected:
    Cursor cursorAt(Point local) const override;
    void reactToPointer(const PointerEvent& event) override;

private:
    void setArt(Ref<DisplayObject>& slot, Ref<DisplayObject> art);
    void show(State state);

    Ref<DisplayObject> m_up;
    Ref<DisplayObject> m_over;
    Ref<DisplayObject> m_down;
    Ref<DisplayObject> m_hit;
    Ref<DisplayObject> m_shown;
    State m_state = State::Up;
    bool m_enabled = true;
};

} // namespace vq
