#pragma once

#include "core/bridges/IFlurry.h"

namespace vq {

/// Usage analytics over the device's extension. Where that is not supported, nothing happens.
class AndroidFlurry : public IFlurry {
public:
    void startSession() override;
    void endSession() override;
    void logEvent(const std::string& name, const Value& params = {}) override;
    void logError(const std::string& error, const std::string& message) override;
};

} // namespace vq
