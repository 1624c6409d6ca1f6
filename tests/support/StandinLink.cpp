/*
 * Carries each exchange from the client to the in-process server and back, with the disturbances a
 * test has arranged. `handle` logs gateway requests, takes at most one matching `Fate`, and from
 * it decides whether the server sees the request, when, and whether its reply returns. `answer`
 * runs the server at the simulated time and applies the rewrites to the reply.
 */
#include "support/StandinLink.h"

#include "core/protocol/Protocol.h"
#include "runtime/base/Json.h"

#include <algorithm>

namespace vq {

namespace {

const HttpReply BROKEN_OFF{.status = HttpReply::NO_ANSWER};

int64_t now() {
    return static_cast<int64_t>(wallClockMilliseconds());
}

} // namespace

standin::Controls StandinLink::controls() {
    return m_server.controls(now());
}

void StandinLink::failNext(int requestType, int code, const std::string& message) {
    controls().failNext(requestType, code, message);
}

void StandinLink::dropNext(int requestType) {
    m_fates.push_back({.requestType = requestType, .arrives = false});
}

void StandinLink::loseNextReply(int requestType) {
    m_fates.push_back({.requestType = requestType, .returns = false});
}

void StandinLink::delayNext(int requestType, Milliseconds delay) {
    m_fates.push_back({.requestType = requestType, .delay = delay});
}

void StandinLink::arriveLate(int requestType, Milliseconds delay) {
    m_fates.push_back({.requestType = requestType, .delay = delay, .arrivesLate = true});
}

void StandinLink::rewrite(int requestType, const std::function<Value(const Value&)>& change) {
    // One rewrite is kept per type: a later `rewrite` or `reply` replaces the earlier one.
    m_rewrites[requestType] = change;
}

void StandinLink::reply(int requestType, const Value& response) {
    rewrite(requestType, [response](const Value&) { return response; });
}

void StandinLink::handle(const Ref<HttpExchange>& exchange) {
    const HttpRequest& request = exchange->request();
    // Files and pictures are not logged and go on with an empty envelope.
    const Value envelope = request.path() == standin::GATEWAY_PATH ? record(request) : Value();
    // Taken before the link looks at `m_isDown`, so an exchange that breaks off because the server
    // is down still uses up its fate.
    const Fate fate = takeFateOf(envelope);
    const bool arrives = fate.arrives && !m_isDown && request.url.starts_with(URL);
    if (arrives && fate.arrivesLate) {
        // The server is asked only inside the timer, so it sees the state of that later moment.
        // With a delay of 500 ms and a latency of 200 ms, the request is carried out at 500 and
        // the reply arrives at 700.
        after(fate.delay, detached([this, exchange] {
                  const HttpReply reply = answer(exchange->request());
                  after(m_latency, detached([exchange, reply] { exchange->finish(reply); }));
              }));
        return;
    }
    // A request that arrives is carried out even if its reply is then lost, so the server's state
    // changes while the client sees a broken exchange.
    HttpReply reply = arrives ? answer(request) : BROKEN_OFF;
    if (!fate.returns)
        reply = BROKEN_OFF;

    // Exchanges that break off take this time too. When it is zero, `finish` runs before `handle`
    // returns.
    const Milliseconds delay = m_latency + fate.delay;
    if (delay > 0ms)
        after(delay, detached([exchange, reply] { exchange->finish(reply); }));
    else
        exchange->finish(reply);
}

StandinLink::Fate StandinLink::takeFateOf(const Value& envelope) {
    // The earliest arranged match wins, and only that one is used. After `dropNext(A)` and
    // `delayNext(B)`, a batch with both types is dropped, and the delay waits for the next
    // exchange with B.
    const auto found =
        std::ranges::find_if(m_fates, [&](const Fate& fate) { return carries(envelope, fate.requestType); });
    if (found == m_fates.end())
        return {};
    const Fate fate = *found;
    m_fates.erase(found);
    return fate;
}

HttpReply StandinLink::answer(const HttpRequest& request) {
    const auto start = std::chrono::steady_clock::now();
    HttpReply reply = m_server.handle(request, now());
    // Without rewrites the body passes through unparsed, exactly as the server wrote it.
    if (!m_rewrites.empty() && request.path() == standin::GATEWAY_PATH) {
        const Value record = json(reply.body);
        applyRewrites(json(*request.field("request")), record);
        reply.body = toJson(record);
    }
    // What a test rewrites stands for what another server would answer.
    serverTime += std::chrono::steady_clock::now() - start;
    return reply;
}

void StandinLink::applyRewrites(const Value& envelope, const Value& reply) const {
    if (!reply.has("response"))
        return;
    const int requestType = envelope["requestType"].toInt();
    // Members are matched to their requests by position and rewritten first, at any depth, so a
    // rewrite of the batch type itself receives members already changed.
    if (requestType == REQUEST_TYPE_MULTIPART) {
        for (int i = 0; i < reply["response"].size(); ++i)
            applyRewrites(envelope["requestData"][i], reply["response"][i]);
    }
    if (m_rewrites.contains(requestType))
        reply.set("response", m_rewrites.at(requestType)(reply["response"]));
}

} // namespace vq
