/*
 * Keeps an open and a reached picture and shows one of them at a time; the reached picture's
 * visibility is the only record of completion, which is why it starts hidden.
 */
#include "missions/panel/MissionGoalIcon.h"

#include "missions/MissionsAssets.h"
#include "missions/widgets/MissionViewParts.h"

namespace vq {

namespace {

constexpr double SMALL_SCALE = 0.75;

} // namespace

MissionGoalIcon::MissionGoalIcon(Small smallSize)
    : m_icon(addPicture(*this, MissionsAssets::MissionGoalIconImg)),
      m_iconSelected(addPicture(*this, MissionsAssets::MissionGoalIconImgSelected)) {
    ignorePointer();
    m_iconSelected->setVisible(false);
    if (smallSize == Small::Yes)
        setScale(SMALL_SCALE);
}

void MissionGoalIcon::setCompleted(bool completed) {
    m_icon->setVisible(!completed);
    m_iconSelected->setVisible(completed);
}

} // namespace vq
