/*
 * Reads the device id through the device extension, asking for it only on an Android device, and
 * registers it with Secrets before a caller gets it.
 */
#include "core/bridges/SystemAndroid.h"

#include "core/Secrets.h"
#include "runtime/device/DeviceServices.h"

namespace vq {

bool SystemAndroid::isSupported() const {
    const DeviceIdExtension& extension = *deviceServices().deviceId;
    return extension.isOnDevice() && extension.isAndroid();
}

std::string SystemAndroid::getUDID() const {
    const std::string deviceId = isSupported() ? deviceServices().deviceId->deviceId() : "";
    Secrets::add(deviceId);
    return deviceId;
}

} // namespace vq
