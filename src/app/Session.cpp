/*
 * Turns the settings in Config into the protocol's set-up and into login requests. It keeps no
 * state, and each call asks Config again.
 */
#include "app/Session.h"

#include "core/config/Config.h"
#include "data/actions/SessionRequests.h"

namespace vq::Session {

namespace {

constexpr int DEFAULT_DEVICE_TYPE = 1;
constexpr double DEFAULT_TOKEN_EXP_TIME = 100000;

} // namespace

int deviceType() {
    return Config::Instance().getValueFor(KEY_DEVICE_TYPE, DEFAULT_DEVICE_TYPE).toInt();
}

// Must run before the first request goes out. The address has no default, unlike the token's
// lifetime.
void pointProtocolAtServer() {
    const Config& config = Config::Instance();
    SrvBaseAction::setGatewayURL(config.getValueFor(Config::KEY_MAIN_URL).toText());
    SrvBaseAction::setTokenExpTime(config.getValueFor(KEY_TOKEN_EXP_TIME, DEFAULT_TOKEN_EXP_TIME).toNumber());
}

// A test token wins over the Facebook token and turns the login's second argument to false.
// Callers keep the returned request, to dispose of it if they go first.
Ref<SrvBaseAction> logIn(const Callback& success, const ErrorCallback& error) {
    const Config& config = Config::Instance();
    const Value testToken = config.getValueFor(Config::KEY_FAKE_TOKEN);
    const Value token = testToken ? testToken : config.getValueFor(Config::KEY_FACEBOOK_TOKEN);
    const int appType = config.getValueFor(Config::APP_TYPE, Config::APP_TYPE_SOCIAL).toInt();
    return make<SrvActionLogin>(token.toText(), !testToken, appType, deviceType(), success, error);
}

} // namespace vq::Session
