#pragma once

#include "runtime/device/DeviceIdExtension.h"

namespace vq::standin {

/// A random identifier, drawn when it is first asked for and kept in local storage.
class LocalDeviceId : public DeviceIdExtension {
public:
    bool isOnDevice() const override { return true; }
    bool isAndroid() const override { return true; }
    std::string deviceId() override;
};

} // namespace vq::standin
