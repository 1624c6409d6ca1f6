#pragma once

#include "runtime/device/BillingExtension.h"
#include "runtime/device/DeviceIdExtension.h"
#include "runtime/device/GameAnalytics.h"
#include "runtime/device/GraphClient.h"
#include "runtime/device/RatingExtension.h"
#include "runtime/device/SessionRecorder.h"
#include "runtime/device/SocialExtension.h"
#include "runtime/device/UsageAnalytics.h"
#include "runtime/device/WebPage.h"
#include "runtime/device/WebTracker.h"

namespace vq {

/// What the device offers. None is ever null: each base class is a device without that service, and a platform puts its
/// own in their place before the game starts.
struct DeviceServices {
    Ref<SocialExtension> social = make<SocialExtension>();
    Ref<GraphClient> graph = make<GraphClient>();
    Ref<BillingExtension> billing = make<BillingExtension>();
    Ref<RatingExtension> rating = make<RatingExtension>();
    Ref<DeviceIdExtension> deviceId = make<DeviceIdExtension>();
    Ref<WebPage> page = make<WebPage>();
    Ref<UsageAnalytics> usageAnalytics = make<UsageAnalytics>();
    Ref<WebTracker> webTracker = make<WebTracker>();
    Ref<SessionRecorder> sessionRecorder = make<SessionRecorder>();
    Ref<GameAnalytics> gameAnalytics = make<GameAnalytics>();
};

DeviceServices& deviceServices();

} // namespace vq
