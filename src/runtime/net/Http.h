#pragma once

#include "runtime/base/Callback.h"
#include "runtime/base/Error.h"
#include "runtime/net/HttpMessage.h"

namespace vq {

/// The error id of an exchange that broke off, was too large, or had a status other than 2xx.
inline constexpr int HTTP_IO_ERROR = 1;
/// The error id of an address that is not http or https.
inline constexpr int HTTP_SECURITY_ERROR = 2;

inline constexpr std::size_t MAX_HTTP_REPLY_BYTES = 16 << 20;

using BodyCallback = Handler<const std::string&>;

/// One request in flight. The host holds it until it ends, so the caller keeps it only in order to cancel. At most one
/// of its callbacks runs, and never from inside a call.
class HttpExchange : public Object {
public:
    HttpExchange(HttpRequest request, BodyCallback onComplete, ErrorCallback onError);

    const HttpRequest& request() const { return m_request; }
    /// Neither callback runs after this. A POST that was made still reaches the server.
    void cancel();

    // For transports.
    void finish(const HttpReply& reply);
    void onCancel(const Task& abort) { m_abort = abort; }

protected:
    void start() override;

private:
    void fail(const Error& error);

    HttpRequest m_request;
    BodyCallback m_onComplete;
    ErrorCallback m_onError;
    Task m_abort;
};

Ref<HttpExchange> httpGet(std::string_view url, const BodyCallback& onComplete, const ErrorCallback& onError);
/// The form reaches the server at most once.
Ref<HttpExchange> httpPost(std::string_view url, const Form& form, const BodyCallback& onComplete,
                           const ErrorCallback& onError);

/// Carries exchanges: it is given each new one, and calls its `finish` now, later or never. The host sets it.
using HttpTransport = Handler<const Ref<HttpExchange>&>;
void setHttpTransport(const HttpTransport& transport);
/// The transport set last, so that a carrier for a few addresses can pass the others on.
HttpTransport httpTransport();

} // namespace vq
