#pragma once

#include "runtime/base/Value.h"
#include "runtime/net/HttpMessage.h"

namespace vq {

/// What a game server was asked.
class RequestLog {
public:
    /// The envelope of each exchange.
    const std::vector<Value>& envelopes() const { return m_envelopes; }
    /// The type of every request so far, with batches flattened and left out themselves.
    std::vector<int> types() const;
    /// The own data of every request of this type so far, alone or in a batch.
    std::vector<Value> requests(int requestType) const;
    int count(int requestType) const { return static_cast<int>(requests(requestType).size()); }
    /// Forgets the requests, and keeps whatever else the test has arranged.
    void clearLog() { m_envelopes.clear(); }

protected:
    /// Answers the envelope that the request carries.
    Value record(const HttpRequest& request);
    /// Whether the envelope is of this type or holds one that is.
    static bool carries(const Value& envelope, int requestType);

private:
    std::vector<Value> singleRequests() const;

    std::vector<Value> m_envelopes;
};

/// The value of a JSON text that the test wrote itself.
Value json(std::string_view text);

} // namespace vq
