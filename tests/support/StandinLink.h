#pragma once

#include "runtime/base/Clock.h"
#include "runtime/net/Http.h"
#include "standin/server/StandinServer.h"
#include "support/RequestLog.h"

#include <functional>
#include <map>

namespace vq {

/// The stand-in server in this process, on the simulated wall clock, and the line to it: a test can watch that line,
/// slow it down, cut it or rewrite what comes back. A type is matched alone and inside batches.
class StandinLink : public RequestLog {
public:
    /// The client's "SERVER".
    static constexpr const char* URL = "http://standin.test";
    /// The real time that all servers of this process have spent answering, the rewrites of their replies included.
    static inline Milliseconds serverTime{0};

    /// Arranges and inspects the game as of now.
    standin::Controls controls();
    /// The layout and settings of the environment file.
    standin::ServerOptions& options() { return m_server.options(); }

    /// The next request of this type gets an error reply, and is not carried out.
    void failNext(int requestType, int code, const std::string& message = "Refused");
    /// The next exchange with this type breaks off before it reaches the server.
    void dropNext(int requestType);
    /// The next exchange with this type is carried out, and breaks off on its way back.
    void loseNextReply(int requestType);
    /// The next exchange with this type is carried out at once, and answered after this time.
    void delayNext(int requestType, Milliseconds delay);
    /// The next exchange with this type reaches the server only after this time, and is carried out then, whatever
    /// the client has done with it meanwhile: requests sent later may be served before it.
    void arriveLate(int requestType, Milliseconds delay);
    /// From now on every answer takes this long, those of files and pictures too.
    void setLatency(Milliseconds latency) { m_latency = latency; }
    /// While the server is down every exchange breaks off.
    void setDown(bool isDown) { m_isDown = isDown; }

    /// From now on, each "response" of this type is replaced by what the function makes of it.
    void rewrite(int requestType, const std::function<Value(const Value& response)>& change);
    /// The same with a fixed "response". The server still carries the request out.
    void reply(int requestType, const Value& response);

    void handle(const Ref<HttpExchange>& exchange);
    /// The server's answer with the rewrites applied, for a line of the caller's own. Nothing is logged.
    HttpReply answer(const HttpRequest& request);

private:
    /// What befalls one exchange.
    struct Fate {
        int requestType = 0;
        bool arrives = true;
        bool returns = true;
        Milliseconds delay{0};
        bool arrivesLate = false;
    };

    Fate takeFateOf(const Value& envelope);
    void applyRewrites(const Value& envelope, const Value& reply) const;

    standin::StandinServer m_server{{.publicUrl = URL}};
    std::vector<Fate> m_fates;
    std::map<int, std::function<Value(const Value&)>> m_rewrites;
    Milliseconds m_latency{0};
    bool m_isDown = false;
};

} // namespace vq
