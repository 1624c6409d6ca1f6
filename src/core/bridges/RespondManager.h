#pragma once

#include "core/bridges/SimpleResponder.h"

#include <map>
#include <string>

namespace vq {

/// Pending callbacks by the name of their operation: one pair for each name, answered at most once.
class RespondManager {
public:
    /// A pair that is still pending under that name is dropped without being called.
    void addResponder(const std::string& id, const Callback& successCB = {}, const ErrorCallback& errorCB = {});
    /// Null when none is pending.
    const SimpleResponder* getResponder(const std::string& id) const;
    void removeResponder(const std::string& id);
    void destroy();

    /// These remove the pair before they call it, so its callback may start the operation again.
    void succeed(const std::string& id, const Value& result);
    void fail(const std::string& id, const Error& error);

private:
    SimpleResponder take(const std::string& id);

    std::map<std::string, SimpleResponder> m_responders;
};

} // namespace vq
