#include "runtime/net/Http.h"

#include "runtime/base/Clock.h"
#include "runtime/base/Globals.h"

namespace vq {

namespace {

struct Network {
    HttpTransport transport;
};

} // namespace

HttpExchange::HttpExchange(HttpRequest request, BodyCallback onComplete, ErrorCallback onError)
    : m_request(std::move(request)), m_onComplete(std::move(onComplete)), m_onError(std::move(onError)) {}

void HttpExchange::start() {
    const HttpTransport& transport = global<Network>().transport;
    if (!isWebAddress(m_request.url))
        fail(Error("Not an http or https address", HTTP_SECURITY_ERROR));
    else if (transport.isLive())
        transport(this);
    else
        finish({.status = HttpReply::NO_ANSWER});
}

void HttpExchange::cancel() {
    m_onComplete = nullptr;
    m_onError = nullptr;
    std::exchange(m_abort, nullptr)();
}

void HttpExchange::finish(const HttpReply& reply) {
    m_abort = nullptr;
    if (reply.status == HttpReply::NO_ANSWER)
        return fail(Error("No answer from the server", HTTP_IO_ERROR));
    if (reply.status / 100 != 2)
        return fail(Error("HTTP status " + std::to_string(reply.status), HTTP_IO_ERROR));
    if (reply.body.size() > MAX_HTTP_REPLY_BYTES)
        return fail(Error("The reply is too large", HTTP_IO_ERROR));
    post(held(this, [this, body = reply.body] {
        m_onError = nullptr;
        std::exchange(m_onComplete, nullptr)(body);
    }));
}

void HttpExchange::fail(const Error& error) {
    post(held(this, [this, error] {
        m_onComplete = nullptr;
        std::exchange(m_onError, nullptr)(error);
    }));
}

Ref<HttpExchange> httpGet(std::string_view url, const BodyCallback& onComplete, const ErrorCallback& onError) {
    return make<HttpExchange>(HttpRequest{HttpRequest::Method::Get, std::string(url), ""}, onComplete, onError);
}

Ref<HttpExchange> httpPost(std::string_view url, const Form& form, const BodyCallback& onComplete,
                           const ErrorCallback& onError) {
    return make<HttpExchange>(HttpRequest{HttpRequest::Method::Post, std::string(url), encodeForm(form)}, onComplete,
                              onError);
}

void setHttpTransport(const HttpTransport& transport) {
    global<Network>().transport = transport;
}

HttpTransport httpTransport() {
    return global<Network>().transport;
}

} // namespace vq
