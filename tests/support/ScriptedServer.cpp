/*
 * Answers gateway exchanges from replies arranged by request type. `handle` takes a reply queued
 * for the whole exchange if there is one, and otherwise has `answer` build it from the envelope.
 * The finished reply goes straight back, or waits in `m_held` beside its exchange while the server
 * is holding.
 */
#include "support/ScriptedServer.h"

#include "core/protocol/Protocol.h"
#include "runtime/base/Json.h"

namespace vq {

namespace {

Value successReply(const Value& response) {
    return Value::record({{"responseCode", 300}, {"response", response}});
}

Value errorReply(int code, const std::string& message) {
    return Value::record({{"responseCode", 301}, {"error", Value::record({{"code", code}, {"message", message}})}});
}

// The queue must not be empty; both users check that first.
template <class T>
T takeFirst(std::deque<T>& queue) {
    T first = std::move(queue.front());
    queue.pop_front();
    return first;
}

} // namespace

void ScriptedServer::reply(int requestType, const Value& response) {
    replyWith(requestType, [response](const Value&) { return response; });
}

void ScriptedServer::replyJson(int requestType, std::string_view text) {
    reply(requestType, json(text));
}

void ScriptedServer::replyWith(int requestType, const std::function<Value(const Value&)>& respond) {
    // Replaces any earlier script of this type, so the last of `reply`, `replyWith` and `fail`
    // counts.
    m_scripts[requestType] = [respond](const Value& data) { return successReply(respond(data)); };
}

void ScriptedServer::fail(int requestType, int code, const std::string& message) {
    m_scripts[requestType] = [=](const Value&) { return errorReply(code, message); };
}

void ScriptedServer::failNext(int requestType, int code, const std::string& message) {
    // Errors queue up: two calls fail the next two requests of this type, after which its script
    // applies again.
    m_nextReplies[requestType].push_back(errorReply(code, message));
}

void ScriptedServer::answerNext(HttpReply reply) {
    m_nextExchanges.push_back(std::move(reply));
}

void ScriptedServer::release() {
    // Cleared before the loop, so that an exchange arriving while the held ones finish is answered
    // directly instead of joining them.
    m_isHolding = false;
    while (!m_held.empty())
        releaseOne();
}

void ScriptedServer::releaseOne(std::size_t index) {
    // Copied and removed before `finish`, which may run client code that sends another exchange
    // and changes `m_held`. An index past the end throws.
    const HeldExchange held = m_held.at(index);
    m_held.erase(m_held.begin() + index);
    held.exchange->finish(held.reply);
}

void ScriptedServer::handle(const Ref<HttpExchange>& exchange) {
    const Value envelope = record(exchange->request());
    const HttpReply reply =
        m_nextExchanges.empty() ? HttpReply{.body = toJson(answer(envelope))} : takeFirst(m_nextExchanges);
    if (m_isHolding)
        m_held.push_back({exchange, reply});
    else
        exchange->finish(reply);
}

Value ScriptedServer::answer(const Value& envelope) {
    const int requestType = envelope["requestType"].toInt();
    const Value data = envelope["requestData"];
    // One-time errors come before the standing script, and both come before a batch is opened, so
    // a script for the batch type replaces the answers of its members.
    if (!m_nextReplies[requestType].empty())
        return takeFirst(m_nextReplies[requestType]);
    if (m_scripts.contains(requestType))
        return m_scripts[requestType](data);
    if (requestType != REQUEST_TYPE_MULTIPART)
        return errorReply(RESPONSE_ERROR_UNKNOWN_REQUEST_TYPE, "No script for " + std::to_string(requestType));

    // Holds one whole reply per member, in request order. A batch of a scripted and an unscripted
    // type thus succeeds with 300 and contains one 300 and one 301 reply.
    const Value replies = Value::list();
    for (const Value& member : data.items())
        replies.push(answer(member));
    return successReply(replies);
}

} // namespace vq
