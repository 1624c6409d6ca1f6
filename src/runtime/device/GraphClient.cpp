/*
 * Acts as a graph service that supports nothing: each request ignores what was asked and reports a
 * failure with code 3. `answer` and `fail` are the two ways to a handler, which gets either a
 * result or a failure, and null for the other.
 */
#include "runtime/device/GraphClient.h"

#include "runtime/base/Clock.h"

namespace vq {

namespace {

constexpr const char* UNSUPPORTED_MESSAGE = "Unsupported request";
constexpr int UNSUPPORTED_CODE = 3;

} // namespace

void GraphClient::fqlQuery(const std::string&, const GraphHandler& handler) {
    fail(handler, UNSUPPORTED_MESSAGE, UNSUPPORTED_CODE);
}

void GraphClient::fqlMultiQuery(const std::vector<std::string>&, const GraphHandler& handler) {
    fail(handler, UNSUPPORTED_MESSAGE, UNSUPPORTED_CODE);
}

void GraphClient::api(const std::string&, const Value&, const GraphHandler& handler) {
    fail(handler, UNSUPPORTED_MESSAGE, UNSUPPORTED_CODE);
}

void GraphClient::postData(const std::string&, const Value&, const GraphHandler& handler) {
    fail(handler, UNSUPPORTED_MESSAGE, UNSUPPORTED_CODE);
}

void GraphClient::answer(const GraphHandler& handler, const Value& result) {
    // The task holds copies, because the references may be gone once it runs.
    post({this, [handler, result] { handler(result, nullptr); }});
}

void GraphClient::fail(const GraphHandler& handler, const std::string& message, int code) {
    const Value failure = Value::record({{"error_message", message}, {"error_code", code}});
    post({this, [handler, failure] { handler(nullptr, failure); }});
}

} // namespace vq
