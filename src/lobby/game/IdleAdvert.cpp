/*
 * Puts an idle timer into ActivityManager and, when it reports START, shows the advert and takes
 * the timer out again.
 */
#include "lobby/game/IdleAdvert.h"

#include "core/ActivityEvent.h"
#include "core/ActivityManager.h"
#include "data/commands/PageCommands.h"

namespace vq {

namespace {

constexpr auto IDLE_TIME = 180s;

} // namespace

void IdleAdvert::arm() {
    if (m_wasShown || ActivityManager::hasTimer(ActivityManager::TYPE_ADV))
        return;
    ActivityManager::addTimerAndListener(ActivityManager::TYPE_ADV, IDLE_TIME, {this, &IdleAdvert::showJSAdv});
    make<JSActionActivateAdv>(true);
}

void IdleAdvert::disarm() {
    ActivityManager::removeTimerAndListener(ActivityManager::TYPE_ADV, {this, &IdleAdvert::showJSAdv});
}

void IdleAdvert::showJSAdv(ActivityEvent& event) {
    if (event.action != ActivityManager::START)
        return;
    make<JSActionShowAdv>();
    // Once this is set arm() returns at once, so this object does not show the advert a second
    // time.
    m_wasShown = true;
    disarm();
}

} // namespace vq
