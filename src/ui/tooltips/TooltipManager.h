#pragma once

#include "runtime/base/Timer.h"
#include "runtime/display/Sprite.h"
#include "ui/tooltips/TooltipData.h"

namespace vq {

/// A class of bubbles, made from a container and an area: `tooltipKind<TooltipActivity>`.
using TooltipKind = Ref<Sprite> (*)(Sprite* container, const Rect& area);

template <class T>
Ref<Sprite> tooltipKind(Sprite* container, const Rect& area) {
    return make<T>(container, area);
}

/// The one tooltip layer, above everything else in the main view. It shows one bubble at a time, and any input that
/// restarts the idle timers hides it.
class TooltipManager : public Sprite {
public:
    static TooltipManager& getInstance();

    /// A delayed request replaces the one before it, and always shows in a TooltipSimple, as does a null kind.
    /// Both return the present bubble, if there has been one.
    ITooltip* show(Ref<TooltipData> data, Milliseconds delay = 0ms, TooltipKind kind = nullptr);
    /// The bubble stays while the pointer rests on it.
    ITooltip* hide(Milliseconds delay = 0ms) { return show(nullptr, delay); }

private:
    friend struct Maker;
    TooltipManager();

    ITooltip* bubble() const;
    void useKind(TooltipKind kind);
    void hideUnlessHovered();
    void hideNow() { hide(); }
    void handleRemoved();

    Ref<Sprite> m_bubble;
    TooltipKind m_kind = nullptr;
    Ref<TooltipData> m_lastData;
    Timer m_delayTimer;
};

} // namespace vq
