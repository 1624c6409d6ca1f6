#pragma once

#include "runtime/base/Numbers.h"
#include "runtime/net/Http.h"

#include <functional>
#include <list>
#include <memory>

class QNetworkReply;
class QUrl;
template <typename T>
class QPointer;

namespace vq {

/// Carries HTTP exchanges over real sockets. No exchange waits for another, a POST is never sent twice to one address,
/// and a redirect is followed only as far as the request's `Redirects` allow: up to five hops, never from https to
/// http, and for a POST only the step up from http to https on its host.
class SocketTransport {
public:
    /// Runs a function as a turn of the loop.
    using TurnRunner = std::function<void(const std::function<void()>&)>;

    explicit SocketTransport(TurnRunner runTurn);
    ~SocketTransport();

    /// An exchange that stays silent this long is broken off, even before its deadline (`httpDeadline`), but never
    /// before its own time-out. Files have no time-out, and the player is waiting for them.
    static int silenceLimitMs(const HttpRequest& request) {
        return toInt(beyondOwnTimeout(request, request.method == HttpRequest::Method::Get ? 30s : 300s).count());
    }

    void send(const Ref<HttpExchange>& exchange);

private:
    struct Lane;

    Lane& freeLane();
    /// One hop of the exchange; `current` is the reply that a cancel breaks off.
    void carry(Lane& lane, const Ref<HttpExchange>& exchange, const QUrl& url,
               const std::shared_ptr<QPointer<QNetworkReply>>& current, int hops);

    TurnRunner m_runTurn;
    std::list<Lane> m_lanes;
};

} // namespace vq
