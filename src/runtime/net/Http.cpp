/*
 * Carries a request through a replaceable transport and reports back through one of two callbacks.
 * An exchange can end by a reply, a timeout, a cancel or a refused address, and end lets just the
 * first of these act. Results are posted to the loop, so the callbacks run as tasks of their own
 * and not inside start.
 */
#include "runtime/net/Http.h"

#include "runtime/base/Clock.h"
#include "runtime/base/Globals.h"

namespace vq {

namespace {

struct Network {
    HttpTransport transport;
};

/// A cancelled POST is broken off only this much later, since it has been made and should arrive whole.
constexpr Milliseconds CANCELLED_POST_GRACE = 20s;

} // namespace

HttpExchange::HttpExchange(HttpRequest request, BodyCallback onComplete, ErrorCallback onError)
    : m_request(std::move(request)),
      m_onComplete(std::move(onComplete)),
      m_onError(std::move(onError)),
      m_deadline(httpDeadline(m_request), {this, &HttpExchange::expire}, Timer::ONCE) {}

void HttpExchange::start() {
    const HttpTransport& transport = global<Network>().transport;
    if (!isWebAddress(m_request.url)) {
        // Marks the exchange as over, so that a late finish or expire has no effect.
        end();
        fail(Error("Not an http or https address", HTTP_SECURITY_ERROR));
    } else if (transport.isLive()) {
        // Before the transport, which may finish at once.
        m_deadline.start();
        transport(this);
    } else {
        // Without a transport the request takes the same path as one that got no answer, and ends
        // in an error.
        finish({.status = HttpReply::NO_ANSWER});
    }
}

void HttpExchange::cancel() {
    m_onComplete = nullptr;
    m_onError = nullptr;
    // end clears m_abort, so it is copied first. The copy also serves the delayed abort of a POST,
    // which outlasts this call.
    const Task abort = m_abort;
    if (end())
        return;
    if (m_request.method == HttpRequest::Method::Post)
        after(CANCELLED_POST_GRACE, abort);
    else
        abort();
}

void HttpExchange::expire() {
    const Task abort = m_abort;
    if (end())
        return;
    abort();
    fail(Error("The server took too long to answer", HTTP_IO_ERROR));
}

// Returns whether the exchange had ended before: false for the first caller, which goes on, and
// true for later ones, which stop. A reply that comes after the timeout is dropped this way.
bool HttpExchange::end() {
    m_deadline.stop();
    m_abort = nullptr;
    return std::exchange(m_hasEnded, true);
}

void HttpExchange::finish(const HttpReply& reply) {
    if (end())
        return;
    if (reply.status == HttpReply::NO_ANSWER)
        return fail(Error("No answer from the server", HTTP_IO_ERROR));
    // Integer division keeps 200 to 299: 204 gives 2, while 304 gives 3 and fails.
    if (reply.status / 100 != 2)
        return fail(Error("HTTP status " + std::to_string(reply.status), HTTP_IO_ERROR));
    if (reply.body.size() > MAX_HTTP_REPLY_BYTES)
        return fail(Error("The reply is too large", HTTP_IO_ERROR));
    // The body is copied, because the reply is only borrowed for this call.
    post(held(this, [this, body = reply.body] {
        m_onError = nullptr;
        // The member is emptied before the callback runs, so the exchange no longer holds it
        // meanwhile.
        std::exchange(m_onComplete, nullptr)(body);
    }));
}

// Expects that end has been called already, as each caller here does.
void HttpExchange::fail(const Error& error) {
    post(held(this, [this, error] {
        m_onComplete = nullptr;
        std::exchange(m_onError, nullptr)(error);
    }));
}

Ref<HttpExchange> httpGet(std::string_view url, const BodyCallback& onComplete, const ErrorCallback& onError,
                          HttpRequest::Redirects redirects) {
    return make<HttpExchange>(
        HttpRequest{.method = HttpRequest::Method::Get, .url = std::string(url), .redirects = redirects}, onComplete,
        onError);
}

Ref<HttpExchange> httpPost(std::string_view url, const Form& form, const BodyCallback& onComplete,
                           const ErrorCallback& onError, std::optional<Milliseconds> timeout) {
    return make<HttpExchange>(
        HttpRequest{
            .method = HttpRequest::Method::Post, .url = std::string(url), .body = encodeForm(form), .timeout = timeout},
        onComplete, onError);
}

void setHttpTransport(const HttpTransport& transport) {
    global<Network>().transport = transport;
}

HttpTransport httpTransport() {
    return global<Network>().transport;
}

} // namespace vq
