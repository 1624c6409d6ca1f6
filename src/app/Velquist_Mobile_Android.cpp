/*
 * Assembles the Android client: the base view receives the settings and the Facebook and billing
 * bridges, and the other bridges go to their proxies. No notification service is passed, so the
 * base view sets none up.
 */
#include "app/Velquist_Mobile_Android.h"

#include "app/Session.h"
#include "core/bridges/AndroidBilling.h"
#include "core/bridges/AndroidFlurry.h"
#include "core/bridges/FacebookAndroid.h"
#include "core/bridges/Proxies.h"
#include "core/bridges/RatingAndroid.h"
#include "core/bridges/SystemAndroid.h"
#include "runtime/host/Options.h"

namespace vq {

namespace {

Value builtInSettings(const std::string& server, const std::string& clientsFolder) {
    return Value::record({
        {"CLIENT_VER", applicationVersion()},
        {Session::KEY_DEVICE_TYPE, Session::DEVICE_TYPE_ANDROID},
        {"SERVER", server},
        {"SERVER_CLIENTS_FOLDER", clientsFolder},
    });
}

} // namespace

Velquist_Mobile_Android::Velquist_Mobile_Android(const std::string& server, const std::string& clientsFolder)
    : VelquistMobileContextView(builtInSettings(server, clientsFolder), make<FacebookAndroid>(),
                                make<AndroidBilling>()) {
    // The base view asks these proxies when it logs in anonymously, opens a game or is
    // deactivated, so they are set at construction.
    RatingProxy::setRatingBridge(make<RatingAndroid>());
    FlurryProxy::setFlurryBridge(make<AndroidFlurry>());
    SystemProxy::setBridge(make<SystemAndroid>());
}

} // namespace vq
