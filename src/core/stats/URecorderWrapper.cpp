/*
 * Forwards metadata and session attributes to the session recorder after checking the off switch,
 * with the last section kept in global state.
 */
#include "core/stats/URecorderWrapper.h"

#include "core/config/Config.h"
#include "runtime/base/Globals.h"
#include "runtime/device/DeviceServices.h"

namespace vq {

namespace {

struct RecordedSection {
    Value last;
};

bool isSwitchedOff() {
    return Config::Instance().isOn("USEITBETTER_DISABLE");
}

} // namespace

void URecorderWrapper::saveMeta(const std::string& key, const Value& value) {
    if (isSwitchedOff())
        return;
    // `exchange` stores the new section and returns the old, so A, A, B, A sends A, B, A. Other
    // keys are sent every time.
    if (key == SECTION && std::exchange(global<RecordedSection>().last, value) == value)
        return;
    deviceServices().sessionRecorder->saveMeta(key, value);
}

void URecorderWrapper::saveSessionAttributes(const std::string& key, const Value& value) {
    if (!isSwitchedOff())
        deviceServices().sessionRecorder->saveSessionAttribute(key, value);
}

} // namespace vq
