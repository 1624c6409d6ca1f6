/*
 * Keeps the envelopes that a server received and answers questions about the single requests in
 * them. Batches are flattened anew for each question, so the log itself stays as it was sent.
 */
#include "support/RequestLog.h"

#include "core/protocol/Protocol.h"
#include "runtime/base/Error.h"
#include "runtime/base/Json.h"

#include <algorithm>

namespace vq {

namespace {

// Goes down into batches within batches and keeps the order. A batch of A and a batch of B and C
// yields A, B, C, and no entry for the batches themselves.
void collectSingleRequests(const Value& envelope, std::vector<Value>& found) {
    if (envelope["requestType"] != REQUEST_TYPE_MULTIPART)
        return found.push_back(envelope);
    for (const Value& member : envelope["requestData"].items())
        collectSingleRequests(member, found);
}

} // namespace

Value json(std::string_view text) {
    const std::optional<Value> value = parseJson(text);
    if (!value)
        throw Error("Not JSON: " + std::string(text));
    return *value;
}

std::vector<int> RequestLog::types() const {
    std::vector<int> found;
    for (const Value& request : singleRequests())
        found.push_back(request["requestType"].toInt());
    return found;
}

std::vector<Value> RequestLog::requests(int requestType) const {
    std::vector<Value> found;
    for (const Value& request : singleRequests()) {
        // Only the data is handed out, so a caller that needs the type has to ask types().
        if (request["requestType"] == requestType)
            found.push_back(request["requestData"]);
    }
    return found;
}

Value RequestLog::record(const HttpRequest& request) {
    return m_envelopes.emplace_back(json(request.field("request").value_or("")));
}

bool RequestLog::carries(const Value& envelope, int requestType) {
    // The envelope is put in first so that a batch can be found by its own type, which the
    // flattening leaves out. A single request is then listed twice, which does not matter to
    // any_of.
    std::vector<Value> requests = {envelope};
    collectSingleRequests(envelope, requests);
    return std::ranges::any_of(requests, [&](const Value& request) { return request["requestType"] == requestType; });
}

std::vector<Value> RequestLog::singleRequests() const {
    std::vector<Value> found;
    for (const Value& envelope : m_envelopes)
        collectSingleRequests(envelope, found);
    return found;
}

} // namespace vq
