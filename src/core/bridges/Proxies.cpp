/*
 * Keeps the installed bridges in one shared record, where each proxy struct reads and replaces its
 * own member. A getter returns whatever is installed at that moment, so a caller that holds on to
 * the result keeps using the earlier bridge after a setter has replaced it.
 */
#include "core/bridges/Proxies.h"

#include "core/bridges/AndroidFlurry.h"
#include "runtime/base/Globals.h"

namespace vq {

namespace {

struct InstalledBridges {
    Ref<IFacebookBridge> facebook;
    Ref<IMobileStore> store;
    Ref<ISystemBridge> system;
    Ref<IRating> rating;
    // The one member with a default, so `flurryBridge()` can be used before any setter has run.
    Ref<IFlurry> flurry = make<AndroidFlurry>();
    Ref<IMobileNotifications> notifications;
};

// All getters and setters go through here, so that they work on the same record.
InstalledBridges& installed() {
    return global<InstalledBridges>();
}

} // namespace

Ref<IFacebookBridge> FacebookProxy::bridge() {
    return installed().facebook;
}

void FacebookProxy::setBridge(const Ref<IFacebookBridge>& bridge) {
    installed().facebook = bridge;
}

Ref<IMobileStore> MobileStoreProxy::store() {
    return installed().store;
}

void MobileStoreProxy::setStore(const Ref<IMobileStore>& store) {
    installed().store = store;
}

Ref<ISystemBridge> SystemProxy::bridge() {
    return installed().system;
}

void SystemProxy::setBridge(const Ref<ISystemBridge>& bridge) {
    installed().system = bridge;
}

Ref<IRating> RatingProxy::ratingBridge() {
    return installed().rating;
}

void RatingProxy::setRatingBridge(const Ref<IRating>& bridge) {
    installed().rating = bridge;
}

Ref<IFlurry> FlurryProxy::flurryBridge() {
    return installed().flurry;
}

void FlurryProxy::setFlurryBridge(const Ref<IFlurry>& bridge) {
    installed().flurry = bridge;
}

Ref<IMobileNotifications> NotificationsProxy::notifyService() {
    return installed().notifications;
}

void NotificationsProxy::setNotifyService(const Ref<IMobileNotifications>& service) {
    installed().notifications = service;
}

} // namespace vq
