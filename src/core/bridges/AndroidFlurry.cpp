/*
 * Forwards session, event and error reports to the device's usage analytics extension. Each call
 * asks first whether the extension is supported, and nothing is stored here, so the answer may
 * differ from one call to the next. Without support, starting a session logs a line, while the
 * other calls drop their report silently.
 */
#include "core/bridges/AndroidFlurry.h"

#include "core/Logger.h"
#include "core/config/Config.h"
#include "runtime/device/DeviceServices.h"

namespace vq {

namespace {

UsageAnalytics& extension() {
    return *deviceServices().usageAnalytics;
}

} // namespace

void AndroidFlurry::startSession() {
    if (extension().isSupported())
        extension().startSession(Config::Instance().getValueFor(Config::KEY_FLURRY_API_KEY).toText());
    else
        Logger::log("Flurry is not supported on this platform (only for Android or iOS)");
}

void AndroidFlurry::endSession() {
    if (extension().isSupported())
        extension().endSession();
}

void AndroidFlurry::logEvent(const std::string& name, const Value& params) {
    if (extension().isSupported())
        extension().logEvent(name, params);
}

void AndroidFlurry::logError(const std::string& error, const std::string& message) {
    if (extension().isSupported())
        extension().logError(error, message);
}

} // namespace vq
