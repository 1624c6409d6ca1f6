/*
 * Lets the game report sessions, events and errors without knowing which analytics service
 * receives them.
 */
#pragma once

#include "runtime/base/Value.h"

namespace vq {

/// Usage analytics. Nothing is answered.
class IFlurry : public Object {
public:
    virtual void startSession() = 0;
    virtual void endSession() = 0;
    virtual void logEvent(const std::string& name, const Value& params = {}) = 0;
    virtual void logError(const std::string& error, const std::string& message) = 0;
};

} // namespace vq
