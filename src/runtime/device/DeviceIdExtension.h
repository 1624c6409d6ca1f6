#pragma once

#include "runtime/base/Object.h"

#include <string>

namespace vq {

/// The identifier of the device, which is the same at every start.
class DeviceIdExtension : public Object {
public:
    virtual bool isOnDevice() const { return false; }
    virtual bool isAndroid() const { return false; }
    virtual std::string deviceId() { return ""; }
};

} // namespace vq
