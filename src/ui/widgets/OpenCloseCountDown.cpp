/*
 * Shows a market's remaining time under a heading, with an indicator for open or closed. setState
 * picks the heading and indicator and starts the flash and fade, while setTime only rewrites the
 * clock. Both depend on m_shown, so a state must be set before a time is accepted. The flash is a
 * tween that drives setGlow down to zero.
 */
#include "ui/widgets/OpenCloseCountDown.h"

#include "core/text/TimeFormatter.h"
#include "runtime/display/Props.h"
#include "runtime/tween/Tween.h"
#include "ui/skin/AssetFactory.h"
#include "ui/skin/SkinAssets.h"

#include <algorithm>

namespace vq {

namespace {

constexpr double BACK_Y = 6;
constexpr Point INDICATOR{8, 18};
constexpr Point CLOCK{20, 14};
constexpr uint32_t CLOCK_COLOR = 0xFFC300;
constexpr double FLASH_GLOW = 5;
constexpr double FLASH_SECONDS = 0.3;
constexpr double BLUR_PER_GLOW = 13;
constexpr double ALPHA_PER_GLOW = 10;

} // namespace

OpenCloseCountDown::OpenCloseCountDown(int state, int time) {
    const auto back = addChild(makeSymbol(SkinAssets::TO_OPEN_CLOSE_BACK));
    back->setY(BACK_Y);

    m_header = addChild(AssetFactory::TitleTextField(font_Badaboom, 0xFFFFFF, 14, "", 5, 0));
    // The width is set with automatic sizing off, so that the empty text doesn't decide it. Center
    // then keeps later texts in the middle of the back.
    m_header->setAutoSize(AutoSize::None);
    m_header->setWidth(back->width());
    m_header->setAutoSize(AutoSize::Center);

    m_indicatorHolder = addChild(make<Sprite>());
    m_indicatorHolder->setPosition(INDICATOR);

    m_clock = addChild(AssetFactory::TitleTextField(font_VAG, CLOCK_COLOR, 12, "", 0, 0));
    m_clock->setPosition(CLOCK);

    // The state goes first, because setTime ignores its value while the badge is hidden.
    setState(state);
    setTime(time);
    setAlpha(0);
}

void OpenCloseCountDown::setState(int state) {
    if (std::exchange(m_state, state) == state)
        return;
    // Any state above -1 counts as shown, and any of those but 0 reads as open. When hiding, the
    // old texts and indicator stay in place for the fade.
    m_shown = state > HIDDEN;
    if (m_shown) {
        const bool isOpen = state != MARKET_CLOSED;
        m_indicatorHolder->removeChildren();
        m_indicatorHolder->addChild(
            makeSymbol(isOpen ? SkinAssets::TO_OPENED_INDICATOR : SkinAssets::TO_CLOSED_INDICATOR));
        m_header->setText(isOpen ? "Closes in" : "Opens in");
        showClock();
    }
    setGlow(FLASH_GLOW);
    tween(*this)
        .to(property<&OpenCloseCountDown::glow, &OpenCloseCountDown::setGlow>, 0)
        .to(prop::alpha, m_shown ? 1 : 0)
        .seconds(FLASH_SECONDS)
        .ease(Ease::OutCubic);
}

void OpenCloseCountDown::setTime(int seconds) {
    // The order of the two conditions matters: while hidden, m_time isn't even stored.
    if (m_shown && std::exchange(m_time, seconds) != seconds)
        showClock();
}

void OpenCloseCountDown::showClock() {
    m_clock->setText(TimeFormatter::format(m_time));
}

void OpenCloseCountDown::setGlow(double glow) {
    m_glow = glow;
    Filters filters;
    // A glow of 5 gives a blur of 65 and full alpha. Alpha drops only below a glow of 0.1: at 0.05
    // it is 0.5, with a blur of 0.65. At 0 the empty list takes the filter away.
    if (glow > 0)
        filters.push_back(GlowFilter{.color = 0xFFFFFF,
                                     .alpha = std::min(ALPHA_PER_GLOW * glow, 1.0),
                                     .blurX = BLUR_PER_GLOW * glow,
                                     .blurY = BLUR_PER_GLOW * glow,
                                     .strength = 1});
    m_indicatorHolder->setFilters(filters);
    setFilters(filters);
}

} // namespace vq
