#pragma once

#include "runtime/net/Http.h"
#include "support/RequestLog.h"

#include <deque>
#include <functional>
#include <map>

namespace vq {

/// A game server that answers what the test tells it to, by request type, alone or inside batches at any depth. A type
/// without a script gets error 503.
class ScriptedServer : public RequestLog {
public:
    static constexpr const char* URL = "http://game.test/gateway";

    /// From now on, answers this type with this "response"; a copy of it each time.
    void reply(int requestType, const Value& response);
    /// The same from JSON text.
    void replyJson(int requestType, std::string_view json);
    /// The function gets the request's own data.
    void replyWith(int requestType, const std::function<Value(const Value& data)>& respond);
    /// From now on, answers this type with an error reply. For type 0, whole batches fail.
    void fail(int requestType, int code, const std::string& message = "Refused");
    /// The same for the next such request only.
    void failNext(int requestType, int code, const std::string& message = "Refused");
    /// Answers the next exchange with exactly this, whatever it asks.
    void answerNext(HttpReply reply);
    /// The next exchange breaks off.
    void dropNext() { answerNext({.status = HttpReply::NO_ANSWER}); }

    /// Exchanges wait from now on. Their replies are fixed when they arrive.
    void hold() { m_isHolding = true; }
    /// Answers those that wait, oldest first, and stops holding.
    void release();
    /// Answers one of those that wait, counted from the oldest.
    void releaseOne(std::size_t index = 0);

    void handle(const Ref<HttpExchange>& exchange);

private:
    struct HeldExchange {
        Ref<HttpExchange> exchange;
        HttpReply reply;
    };

    Value answer(const Value& envelope);

    /// Each gives a whole reply record.
    std::map<int, std::function<Value(const Value&)>> m_scripts;
    std::map<int, std::deque<Value>> m_nextReplies;
    std::deque<HttpReply> m_nextExchanges;
    std::vector<HeldExchange> m_held;
    bool m_isHolding = false;
};

} // namespace vq
