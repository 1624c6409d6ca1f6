/*
 * Gives the cards their common parts: labels, an optional timer, button wiring and a way to report
 * to the panel. Everything hangs on the skin, which the constructor makes first and in which
 * buttons are looked up by name. A tap runs its listener, which usually ends in `raise`. Work
 * buttons share one lock, closed by the first tap and opened by `rearm`.
 */
#include "board/forms/TradeObjectForm.h"

#include "board/forms/TradeObjectTimerWidget.h"
#include "board/panel/TradeObjectView.h"
#include "core/events/EventWithData.h"
#include "runtime/art/Symbols.h"
#include "runtime/display/PointerEvent.h"
#include "sound/SoundAssets.h"
#include "ui/skin/AssetFactory.h"

namespace vq {

namespace {

constexpr double TIMER_Y = 230;

} // namespace

Ref<TextField> makeFormLabel(const LabelStyle& style, const std::string& text) {
    const auto label = AssetFactory::TextFieldWithStroke(style.font, style.color, style.size, text, style.outline, 0,
                                                         style.align, style.outlineColor);
    // The factory call has no place for letter spacing and leading, so they are written into the
    // format afterwards.
    TextFormat format = label->format();
    format.letterSpacing = style.letterSpacing;
    format.leading = style.leading;
    label->setFormat(format);
    label->setPosition(style.box.topLeft());
    label->setSize(style.box.width, style.box.height);
    // Taps go through to the art below, such as a button under its figure. A label that holds a
    // link must turn this on again.
    label->setMouseEnabled(false);
    return label;
}

TradeObjectForm::TradeObjectForm(std::string_view symbol) : BaseView(TradeObjectView::WIDTH, HEIGHT) {
    m_skin = addChild(makeSymbol(symbol));
}

Ref<TextField> TradeObjectForm::addLabel(const LabelStyle& style, const std::string& text) {
    return m_skin->addChild(makeFormLabel(style, text));
}

void TradeObjectForm::addTimer(int back, int duration) {
    m_timerView = m_skin->addChild(make<TradeObjectTimerWidget>(back));
    m_timerView->setY(TIMER_Y);
    m_timerView->setDuration(duration);
}

int TradeObjectForm::timerSeconds() const {
    return m_timerView ? m_timerView->seconds() : 0;
}

void TradeObjectForm::setTimerSeconds(int seconds) {
    if (!m_timerView)
        return;
    m_timerView->setSeconds(seconds);
    // At 11 seconds the glow has its default colour; from 10 down to 1 each call turns it red,
    // blinks and ticks. At 0 the glow stays as it was and nothing sounds.
    if (seconds > HURRY_SECONDS) {
        m_timerView->setGlowColor(TradeObjectTimerWidget::DEFAULT_GLOW_COLOR);
    } else if (seconds > 0) {
        m_timerView->setGlowColor(HURRY_COLOR);
        m_timerView->blink();
        SoundAssets::play(SoundAssets::CLOCK_TIMER);
    }
}

void TradeObjectForm::onClick(std::string_view buttonName, const Listener& listener) {
    m_skin->child(buttonName)->addEventListener(PointerEvent::CLICK, listener);
}

void TradeObjectForm::onWorkClick(std::string_view buttonName, const Listener& listener) {
    // The list owns a copy of the name, since the view passed in may not last until the next
    // arming.
    m_workButtons.emplace_back(buttonName);
    onClick(buttonName, {this, [this, listener](Event& event) {
                             // Disarming comes before the listener, so that a listener which
                             // rearms the form at once isn't overruled.
                             armWorkButtons(false);
                             listener(event);
                         }});
}

void TradeObjectForm::rearm() {
    armWorkButtons(true);
}

void TradeObjectForm::armWorkButtons(bool armed) {
    for (const std::string& name : m_workButtons)
        m_skin->child<Sprite>(name)->setMouseEnabled(armed);
}

void TradeObjectForm::raise(const char* type, const Value& data) {
    // The panel is two levels up, and its place among its siblings is the index. If a link of that
    // chain is missing there is no index, so no event goes out.
    const Sprite* panel = parent() ? parent()->parent() : nullptr;
    if (!panel || !panel->parent())
        return;
    // This writes into the caller's own record, so a caller who wants to keep one unchanged has to
    // pass a clone.
    data.set("tradeObjectIndex", panel->parent()->getChildIndex(panel));
    dispatchEvent(EventWithData(type, data, Bubbles::Yes));
}

} // namespace vq
