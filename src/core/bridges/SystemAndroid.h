#pragma once

#include "core/bridges/ISystemBridge.h"

namespace vq {

/// The device identifier over the device's extension.
class SystemAndroid : public ISystemBridge {
public:
    bool isSupported() const override;
    std::string getUDID() const override;
};

} // namespace vq
