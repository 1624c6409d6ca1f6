/*
 * Runs every request to show or hide a tooltip through show(), where a null record means hide. A
 * delayed request only stores its record and restarts the timer, which calls show() again without
 * a delay.
 */
#include "ui/tooltips/TooltipManager.h"

#include "core/ActivityManager.h"
#include "runtime/base/Globals.h"
#include "runtime/display/Stage.h"
#include "ui/tooltips/TooltipSimple.h"

namespace vq {

TooltipManager& TooltipManager::getInstance() {
    return global<TooltipManager>();
}

TooltipManager::TooltipManager() : m_delayTimer(0ms, {this, [this] { show(m_lastData); }}, Timer::ONCE) {
    ActivityManager::addEventListener(ActivityManager::RESET, {this, &TooltipManager::hideNow});
    addEventListener(Event::REMOVED_FROM_STAGE, {this, &TooltipManager::handleRemoved});
}

ITooltip* TooltipManager::show(Ref<TooltipData> data, Milliseconds delay, TooltipKind kind) {
    // Stored for immediate calls too: a timer still running then finds this record instead of the
    // older one, so hideNow() also calls off a pending show.
    m_lastData = data;
    if (delay > 0ms) {
        m_delayTimer.setDelay(delay);
        m_delayTimer.restart();
    } else if (data) {
        useKind(kind ? kind : tooltipKind<TooltipSimple>);
        bubble()->show(*data);
    } else {
        hideUnlessHovered();
    }
    return bubble();
}

ITooltip* TooltipManager::bubble() const {
    return dynamic_cast<ITooltip*>(m_bubble.get());
}

void TooltipManager::useKind(TooltipKind kind) {
    if (m_bubble && kind == m_kind)
        return;
    if (m_bubble) {
        m_bubble->removeEventListener(PointerEvent::MOUSE_OUT, {this, &TooltipManager::hideNow});
        bubble()->hide();
    }
    m_kind = kind;
    m_bubble = kind(this, TooltipBubble::DESIGN_AREA);
    m_bubble->addEventListener(PointerEvent::MOUSE_OUT, {this, &TooltipManager::hideNow});
}

void TooltipManager::hideUnlessHovered() {
    // Leaving the bubble later brings MOUSE_OUT, which leads back here through hideNow().
    if (m_bubble && stage() && !hitTestPoint({stage()->pointerX(), stage()->pointerY()}))
        bubble()->hide();
}

// The layer outlives the main view, and must not carry a tooltip over into the next one.
void TooltipManager::handleRemoved() {
    m_delayTimer.reset();
    m_lastData = nullptr;
    // m_kind keeps its value, so it is the null bubble that makes useKind() build a new one next
    // time.
    m_bubble = nullptr;
    removeChildren();
}

} // namespace vq
