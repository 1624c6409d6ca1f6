#pragma once

#include "core/protocol/SrvCompositeActionWrapper.h"
#include "support/ScriptedTest.h"

namespace vq {

/// A request of any type, which notes what its hooks see. A reply of `{"empty": true}` gives no result.
class ProbeRequest : public SrvBaseAction {
public:
    ProbeRequest(int requestType, const Callback& success, const ErrorCallback& error, Lazy lazy,
                 const Value& data = {})
        : SrvBaseAction(requestType, REQUEST_CONTENT_TYPE_SINGLE, data, success, error, 10, lazy) {}

    Value processDataOrNull(const Value& data) override {
        processed.push_back(data);
        return data["empty"] ? Value() : data;
    }
    void processErrorOrNull(const Error& error) override {
        if (const auto* refusal = SrvBaseActionError::from(error))
            refusal->extraData.set("seen", true);
    }

    std::vector<Value> processed;
};

class OtherProbeRequest : public ProbeRequest {
public:
    using ProbeRequest::ProbeRequest;
};

/// The server answers types 1 to 3 with `{"n": type}`.
class ProbeTest : public ScriptedTest {
protected:
    ProbeTest() {
        for (const int type : {1, 2, 3})
            server.reply(type, Value::record({{"n", type}}));
    }

    template <class T = ProbeRequest>
    Ref<T> lazy(int type, const Value& data = {}) {
        return make<T>(type, outcomes.success(), outcomes.error(), Lazy::Yes, data);
    }

    Ref<ProbeRequest> send(int type, const Value& data = {}) {
        return make<ProbeRequest>(type, outcomes.success(), outcomes.error(), Lazy::No, data);
    }
};

} // namespace vq
