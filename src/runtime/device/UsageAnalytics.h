#pragma once

#include "runtime/base/Value.h"

namespace vq {

/// The mobile usage-analytics service: sessions, and named events with flat parameters.
class UsageAnalytics : public Object {
public:
    virtual bool isSupported() const { return false; }
    virtual void startSession(const std::string& /*applicationKey*/) {}
    virtual void endSession() {}
    virtual void logEvent(const std::string& /*name*/, const Value& /*parameters*/) {}
    virtual void logError(const std::string& /*error*/, const std::string& /*message*/) {}
};

} // namespace vq
