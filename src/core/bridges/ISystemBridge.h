#pragma once

#include "runtime/base/Object.h"

#include <string>

namespace vq {

/// The device's identifier, with which an anonymous player logs in.
class ISystemBridge : public Object {
public:
    virtual bool isSupported() const = 0;
    /// "" where it is not supported.
    virtual std::string getUDID() const = 0;
};

} // namespace vq
