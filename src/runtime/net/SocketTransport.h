#pragma once

#include "runtime/net/Http.h"

#include <functional>
#include <list>

class QNetworkReply;

namespace vq {

/// Carries HTTP exchanges over real sockets. No exchange waits for another, a POST is never sent twice, and a redirect
/// is followed only within the scheme, host and port that were asked for.
class SocketTransport {
public:
    /// Runs a function as a turn of the loop.
    using TurnRunner = std::function<void(const std::function<void()>&)>;

    explicit SocketTransport(TurnRunner runTurn);
    ~SocketTransport();

    /// An exchange that stays silent this long is broken off, even before its deadline (`httpDeadline`). Requests
    /// have time-outs of their own, but files have none, and the player is waiting for them.
    static int silenceLimitMs(const HttpRequest& request) {
        return request.method == HttpRequest::Method::Get ? 30'000 : 300'000;
    }

    void send(const Ref<HttpExchange>& exchange);

private:
    struct Lane;

    Lane& freeLane();

    TurnRunner m_runTurn;
    std::list<Lane> m_lanes;
};

} // namespace vq
