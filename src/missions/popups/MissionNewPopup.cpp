/*
 * Builds the cards for a new and a failed mission. setDuration picks the skin, and the layout pass
 * stacks header, info and rewards downwards, each placed from the one above. start must run before
 * that pass, which reads m_header.
 */
#include "missions/popups/MissionNewPopup.h"

#include "core/text/Lexicon.h"
#include "runtime/text/TextField.h"

namespace vq {

namespace {

constexpr Size SIZE{480, 460};
constexpr double TIMED_HEADER_Y = 75;
constexpr double UNTIMED_HEADER_Y = 60;
constexpr double HEADER_GAP = 8;
constexpr double REWARDS_BELOW_INFO = 95;

} // namespace

MissionNewPopup::MissionNewPopup() : MissionCardPopup(SKIN_TYPE_TIMER_BOTTOM, SIZE) {
    setActionButtonLabel(Lexicon::get("missions.popupNew.START_ACTION_LABEL"));
    addRewards("missions.popupNew.REWARDS_LABEL", Divider::Yes);
}

void MissionNewPopup::start() {
    // Done here and not in the constructor, where a virtual call would not reach the override in
    // MissionFailedPopup.
    m_header = createTitleLabel();
}

Ref<TextField> MissionNewPopup::createTitleLabel() {
    return addHeader("missions.popupNew.HEADER_LABEL", 0xFFE130);
}

void MissionNewPopup::setDuration(int seconds) {
    if (seconds > 0)
        addTimer();
    setTime(seconds);
    setSkinType(isTimed() ? SKIN_TYPE_TIMER_ALL : SKIN_TYPE_TIMER_BOTTOM);
}

void MissionNewPopup::updateBackground() {
    MissionCardPopup::updateBackground();
    m_header->setY(isTimed() ? TIMED_HEADER_Y : UNTIMED_HEADER_Y);
    // Under a timed header 30 high, info is centred at 75 + 30 + 8 = 113.
    centre(info(), m_header->y() + m_header->height() + HEADER_GAP);
    centreRewards(info().y() + REWARDS_BELOW_INFO);
}

MissionFailedPopup::MissionFailedPopup() {
    setActionButtonLabel(Lexicon::get("missions.popupFaild.START_ACTION_LABEL"));
}

void MissionFailedPopup::setDuration(int seconds) {
    // The real duration goes first because it decides on timer and skin; the zero set afterwards
    // replaces the time.
    MissionNewPopup::setDuration(seconds);
    setTime(0);
}

Ref<TextField> MissionFailedPopup::createTitleLabel() {
    return addHeader("missions.popupFaild.HEADER_LABEL", 0xCCCCCC);
}

} // namespace vq
