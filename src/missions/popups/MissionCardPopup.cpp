/*
 * Fills and measures the parts that mission popups share, and leaves their vertical places to the
 * subclasses. The setters for the mission and the rewards pass their data to a widget and then
 * call the virtual updateBackground(), because new content can change the sizes that the layout
 * reads. Optional parts stay null until addTimer() or addRewards() makes them, and the setters
 * check for that.
 */
#include "missions/popups/MissionCardPopup.h"

#include "core/text/Lexicon.h"
#include "missions/MissionsAssets.h"
#include "missions/widgets/MissionRewardsView.h"
#include "missions/widgets/MissionTimerWidget.h"
#include "missions/widgets/MissionViewParts.h"

namespace vq {

namespace {

constexpr double TIMER_Y = 33;
constexpr double HEADER_HEIGHT = 55;
constexpr double DIVIDER_BELOW_REWARDS = 6;

} // namespace

MissionCardPopup::MissionCardPopup(SkinType skinType, Size size)
    : MissionPopupBase(skinType, size.width, size.height),
      m_info(contentContainer().addChild(make<MissionInfoView>())) {}

void MissionCardPopup::setMissionInfo(const std::string& title, const std::string& body, const std::string& iconPath,
                                      const MissionInfoView::Link& link) {
    m_info->setTitle(title);
    m_info->setBody(body);
    m_info->setIconPath(iconPath);
    m_info->setLink(link);
    updateBackground();
}

void MissionCardPopup::setRewardsInfo(double coins, int xp) {
    if (!m_rewards)
        return;
    // The caption is kept from addRewards() because init() takes it together with the amounts.
    m_rewards->init(m_rewardsCaption, coins, xp);
    updateBackground();
}

void MissionCardPopup::setDuration(int seconds) {
    if (seconds > 0)
        addTimer();
    // Goes by the timer and not by the seconds: once a timer exists, a later 0 neither removes it
    // nor changes the skin back.
    setSkinType(isTimed() ? SKIN_TYPE_TIMER_TOP : SKIN_TYPE_DEFAULT);
}

void MissionCardPopup::setTime(int seconds) {
    if (m_timer)
        m_timer->setSeconds(seconds);
}

void MissionCardPopup::addTimer() {
    // Makes repeated calls harmless, so setDuration() can run again on a popup that has its timer.
    if (m_timer)
        return;
    m_timer = addChild(make<MissionTimerWidget>());
    m_timer->ignorePointer();
}

Ref<TextField> MissionCardPopup::addHeader(const char* textKey, uint32_t color) {
    auto header = addLabel(contentContainer(), {font_VAG, 48, color, TextAlign::Center}, {0, 0, width(), HEADER_HEIGHT},
                           Lexicon::get(textKey));
    header->setFilters(raisedText(0x000000, 5));
    return header;
}

// Call it before the first layout pass that uses rewards(), and with Divider::Yes if that pass
// uses centreRewards(). The divider is added first and so lies beneath the rewards.
void MissionCardPopup::addRewards(const char* captionKey, Divider divider) {
    m_rewardsCaption = Lexicon::get(captionKey);
    if (divider == Divider::Yes)
        m_divider = addPicture(contentContainer(), MissionsAssets::MissionPopupHighlightDivider);
    m_rewards = contentContainer().addChild(make<MissionRewardsView>());
}

void MissionCardPopup::updateBackground() {
    MissionPopupBase::updateBackground();
    if (m_timer)
        centre(*m_timer, TIMER_Y);
}

void MissionCardPopup::centre(DisplayObject& part, double y) const {
    const Rect drawn = part.localBounds();
    // Allows for parts whose drawing does not begin at their own x = 0. In a popup 520 wide, a
    // part 200 wide drawn from -10 goes to 160 + 10 = 170, which puts its visible left edge at
    // 160.
    part.setPosition(centredIn(width(), drawn.width) - drawn.x, y);
}

void MissionCardPopup::centreRewards(double y) const {
    centre(*m_rewards, y);
    // Places the divider by its bottom edge, 6 below the rewards, so the rewards must be in place
    // first. With their bottom at 300 and a divider 40 high, its y is 266.
    centre(*m_divider, m_rewards->bounds().bottom() + DIVIDER_BELOW_REWARDS - m_divider->height());
}

} // namespace vq
