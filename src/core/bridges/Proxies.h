#pragma once

#include "core/bridges/IFacebookBridge.h"
#include "core/bridges/IFlurry.h"
#include "core/bridges/IMobileNotifications.h"
#include "core/bridges/IMobileStore.h"
#include "core/bridges/IRating.h"
#include "core/bridges/ISystemBridge.h"

namespace vq {

// The holders of the installed bridges. Each is null until the entry installs one, unless it says otherwise.

struct FacebookProxy {
    static Ref<IFacebookBridge> bridge();
    static void setBridge(const Ref<IFacebookBridge>& bridge);
};

struct MobileStoreProxy {
    static Ref<IMobileStore> store();
    static void setStore(const Ref<IMobileStore>& store);
};

struct SystemProxy {
    static Ref<ISystemBridge> bridge();
    static void setBridge(const Ref<ISystemBridge>& bridge);
};

struct RatingProxy {
    static Ref<IRating> ratingBridge();
    static void setRatingBridge(const Ref<IRating>& bridge);
};

struct FlurryProxy {
    /// There is one from the start, since every screen reports without asking.
    static Ref<IFlurry> flurryBridge();
    static void setFlurryBridge(const Ref<IFlurry>& bridge);
};

struct NotificationsProxy {
    static Ref<IMobileNotifications> notifyService();
    static void setNotifyService(const Ref<IMobileNotifications>& service);
};

} // namespace vq
