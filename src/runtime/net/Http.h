#pragma once

#include "runtime/base/Callback.h"
#include "runtime/base/Error.h"
#include "runtime/base/Timer.h"
#include "runtime/net/HttpMessage.h"

#include <algorithm>
#include <optional>

namespace vq {

/// The error id of an exchange that broke off, was too large, or had a status other than 2xx.
inline constexpr int HTTP_IO_ERROR = 1;
/// The error id of an address that is not http or https.
inline constexpr int HTTP_SECURITY_ERROR = 2;

inline constexpr std::size_t MAX_HTTP_REPLY_BYTES = 16 << 20;

/// How long after the caller's own time-out a limit of the transport may end the exchange, so that the caller's
/// time-out comes first.
inline constexpr Milliseconds BEYOND_OWN_TIMEOUT = 30s;

/// The limit, moved beyond the request's own time-out where it would come first.
inline Milliseconds beyondOwnTimeout(const HttpRequest& request, Milliseconds limit) {
    return request.timeout ? std::max(limit, *request.timeout + BEYOND_OWN_TIMEOUT) : limit;
}

/// An exchange that has not ended by then fails, however steadily its bytes trickle in. It lies beyond the request's
/// own time-out, so that the time-out comes first.
inline Milliseconds httpDeadline(const HttpRequest& request) {
    return beyondOwnTimeout(request, request.method == HttpRequest::Method::Get ? 60s : 300s);
}

using BodyCallback = Handler<const std::string&>;

/// One request in flight. The host holds it until it ends, so the caller keeps it only in order to cancel. At most one
/// of its callbacks runs, and never from inside a call; the error one at the latest by the deadline.
class HttpExchange : public Object {
public:
    HttpExchange(HttpRequest request, BodyCallback onComplete, ErrorCallback onError);

    const HttpRequest& request() const { return m_request; }
    /// Neither callback runs after this. A POST that was made still reaches the server.
    void cancel();

    // For transports. Once the exchange has ended, by its deadline too, `finish` does nothing. The abort breaks the
    // exchange off at once.
    void finish(const HttpReply& reply);
    void onCancel(const Task& abort) { m_abort = abort; }

protected:
    void start() override;

private:
    void expire();
    void fail(const Error& error);
    /// Stops the deadline and the transport's abort, and answers whether the exchange had already ended.
    bool end();

    HttpRequest m_request;
    BodyCallback m_onComplete;
    ErrorCallback m_onError;
    Task m_abort;
    Timer m_deadline;
    bool m_hasEnded = false;
};

Ref<HttpExchange> httpGet(std::string_view url, const BodyCallback& onComplete, const ErrorCallback& onError,
                          HttpRequest::Redirects redirects = HttpRequest::Redirects::SameServer);
/// The form reaches the server at most once. With a time-out of its own, the exchange lasts beyond it.
Ref<HttpExchange> httpPost(std::string_view url, const Form& form, const BodyCallback& onComplete,
                           const ErrorCallback& onError, std::optional<Milliseconds> timeout = std::nullopt);

/// Carries exchanges: it is given each new one, and calls its `finish` now, later or never. The host sets it.
using HttpTransport = Handler<const Ref<HttpExchange>&>;
void setHttpTransport(const HttpTransport& transport);
/// The transport set last, so that a carrier for a few addresses can pass the others on.
HttpTransport httpTransport();

} // namespace vq
