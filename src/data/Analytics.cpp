/*
 * Gives reports the device's analytics service and a session put together anew on each call, so
 * its level is current.
 */
#include "data/Analytics.h"

#include "core/config/Config.h"
#include "data/model/Universe.h"
#include "runtime/device/DeviceServices.h"

namespace vq {

GameAnalytics& gameAnalytics() {
    return *deviceServices().gameAnalytics;
}

GameAnalytics::Session analyticsSession() {
    return {.id = Config::Instance().getValueFor(Config::CLARITICS_SESSION_ID).toNumber(),
            .level = Universe::shared().currentLevelNumber()};
}

} // namespace vq
