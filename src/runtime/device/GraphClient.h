#pragma once

#include "runtime/base/Callback.h"
#include "runtime/base/Value.h"

namespace vq {

/// Gets a result and a failure, one of them null. A failure may hold "error_message" and "error_code".
using GraphHandler = Handler<const Value&, const Value&>;

/// The social network's query client. Each call answers once, on a later turn; this base always with a failure.
class GraphClient : public Object {
public:
    virtual void init(const std::string& /*appId*/, const std::string& /*accessToken*/) {}

    virtual void fqlQuery(const std::string& query, const GraphHandler& handler);
    /// The result is a record with one entry for each query.
    virtual void fqlMultiQuery(const std::vector<std::string>& queries, const GraphHandler& handler);
    virtual void api(const std::string& path, const Value& parameters, const GraphHandler& handler);
    virtual void postData(const std::string& path, const Value& data, const GraphHandler& handler);

protected:
    void answer(const GraphHandler& handler, const Value& result);
    void fail(const GraphHandler& handler, const std::string& message, int code);
};

} // namespace vq
