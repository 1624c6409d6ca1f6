#include "runtime/net/SocketTransport.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QTimer>

#include <memory>
#include <optional>

namespace vq {

namespace {

/// A Qt manager runs this many exchanges with one host at once, and queues the rest.
constexpr int EXCHANGES_PER_LANE = 6;
constexpr int HTTP_PORT = 80;
constexpr int HTTPS_PORT = 443;
constexpr int MOVED_PERMANENTLY = 301;
constexpr int TEMPORARY_REDIRECT = 307;
constexpr int PERMANENT_REDIRECT = 308;

/// Qt sends a POST again when the peer closes without answering, unless it cannot rewind the body.
class OneWayBody : public QIODevice {
public:
    explicit OneWayBody(const std::string& body) : m_rest(QByteArray::fromStdString(body)) { open(ReadOnly); }

    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override { return m_rest.size() + QIODevice::bytesAvailable(); }
    bool reset() override { return false; }

protected:
    qint64 readData(char* data, qint64 capacity) override {
        if (m_rest.isEmpty())
            return -1;
        const qint64 count = std::min<qint64>(capacity, m_rest.size());
        std::copy_n(m_rest.constData(), count, data);
        m_rest.remove(0, count);
        return count;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray m_rest;
};

/// How much more than any reply may hold is read before the reply is broken off.
constexpr std::size_t READ_AHEAD_BYTES = 1 << 20;

/// At most this many redirects lead to an answer.
constexpr int MAX_REDIRECTS = 5;

int portOf(const QUrl& url) {
    return url.port(url.scheme() == "https" ? HTTPS_PORT : HTTP_PORT);
}

/// Whether a POST's answer says that this address did not take the form and that the same request belongs at another:
/// a permanent move, or a redirect that keeps the method. A 302 (found) or 303 (see other) may come after the server
/// has acted on the form.
bool leavesTheFormUntaken(int status) {
    return status == MOVED_PERMANENTLY || status == TEMPORARY_REDIRECT || status == PERMANENT_REDIRECT;
}

/// Whether a redirect from one hop to the next may be followed. Any address may step up from http to https on its
/// host, and none steps down from https to http. Beyond that, an answer that decides whom the client talks to keeps to
/// the scheme, host and port that were asked for, so that the server of the environment file cannot hand the client
/// another gateway; content may come from any host. A POST follows only the step up, and only where its form was not
/// taken, so each address gets the form at most once; once on https it has no step left, so it makes two exchanges
/// at most. An address without a port has its scheme's own.
bool isRedirectAllowed(const HttpRequest& request, int status, const QUrl& from, const QUrl& to) {
    const bool isWeb = to.scheme() == "http" || to.scheme() == "https";
    if (!isWeb || (from.scheme() == "https" && to.scheme() == "http"))
        return false;
    const bool isStepUp = from.scheme() == "http" && to.scheme() == "https" && from.host() == to.host();
    if (request.method == HttpRequest::Method::Post)
        return isStepUp && leavesTheFormUntaken(status);
    const bool isSameServer = from.scheme() == to.scheme() && from.host() == to.host() && portOf(from) == portOf(to);
    return isSameServer || isStepUp || request.redirects == HttpRequest::Redirects::AnyHost;
}

QNetworkReply* begin(QNetworkAccessManager& manager, const HttpRequest& request, const QUrl& url) {
    QNetworkRequest wire(url);
    wire.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    wire.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    wire.setTransferTimeout(SocketTransport::silenceLimitMs(request));
    if (request.method == HttpRequest::Method::Get)
        return manager.get(wire);

    wire.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
    wire.setHeader(QNetworkRequest::ContentLengthHeader, static_cast<qint64>(request.body.size()));
    wire.setAttribute(QNetworkRequest::DoNotBufferUploadDataAttribute, true);
    auto body = std::make_unique<OneWayBody>(request.body);
    QNetworkReply* reply = manager.post(wire, body.get());
    body.release()->setParent(reply);
    return reply;
}

/// Whether the exchange ended with a whole answer. Qt marks a 307 or 308 answer to a POST as failed, even when it
/// follows no redirect itself, since it cannot send a body that does not rewind again; the answer is whole all the
/// same.
bool isAnswered(const QNetworkReply& reply, int status) {
    const bool keepsTheMethod = status == TEMPORARY_REDIRECT || status == PERMANENT_REDIRECT;
    return reply.error() == QNetworkReply::NoError ||
           (keepsTheMethod && reply.error() == QNetworkReply::ContentReSendError);
}

/// Where a finished exchange leads on, if it is a redirect that may be followed. The next hop of a POST builds its
/// body from the form anew, so that the form goes out once on each hop.
std::optional<QUrl> nextHop(const QNetworkReply& reply, const HttpRequest& request, int hops) {
    const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QVariant target = reply.attribute(QNetworkRequest::RedirectionTargetAttribute);
    const bool isRedirect = isAnswered(reply, status) && status / 100 == 3 && target.isValid();
    if (!isRedirect || hops >= MAX_REDIRECTS)
        return std::nullopt;
    const QUrl to = reply.url().resolved(target.toUrl());
    if (!isRedirectAllowed(request, status, reply.url(), to))
        return std::nullopt;
    return to;
}

HttpReply resultOf(QNetworkReply& reply) {
    const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (reply.error() != QNetworkReply::NoError)
        return {.status = status / 100 == 2 ? HttpReply::NO_ANSWER : status};
    return {status, reply.readAll().toStdString(), reply.rawHeader("Content-Type").toStdString()};
}

} // namespace

struct SocketTransport::Lane {
    QNetworkAccessManager manager;
    int exchanges = 0;
};

SocketTransport::SocketTransport(TurnRunner runTurn) : m_runTurn(std::move(runTurn)) {}

SocketTransport::~SocketTransport() {
    for (Lane& lane : m_lanes) {
        for (QNetworkReply* reply : lane.manager.findChildren<QNetworkReply*>())
            reply->disconnect(&lane.manager);
    }
}

SocketTransport::Lane& SocketTransport::freeLane() {
    for (Lane& lane : m_lanes) {
        if (lane.exchanges < EXCHANGES_PER_LANE)
            return lane;
    }
    return m_lanes.emplace_back();
}

void SocketTransport::send(const Ref<HttpExchange>& exchange) {
    Lane& lane = freeLane();
    ++lane.exchanges;
    const auto current = std::make_shared<QPointer<QNetworkReply>>();
    exchange->onCancel(detached([current] {
        if (*current)
            QTimer::singleShot(0, current->data(), &QNetworkReply::abort);
    }));
    carry(lane, exchange, QUrl(QString::fromStdString(exchange->request().url)), current, 0);
}

// Qt follows redirects by itself, but a chain of two broke off at random at its third exchange, so each hop is an
// exchange of its own.
void SocketTransport::carry(Lane& lane, const Ref<HttpExchange>& exchange, const QUrl& url,
                            const std::shared_ptr<QPointer<QNetworkReply>>& current, int hops) {
    QNetworkReply* reply = begin(lane.manager, exchange->request(), url);
    *current = reply;
    // Qt reads on while its news of what came waits for the game's thread, and on a fast line that was tens of
    // megabytes beyond the bound before the break-off came. It pauses once it holds somewhat more than the bound.
    reply->setReadBufferSize(static_cast<qint64>(MAX_HTTP_REPLY_BYTES + READ_AHEAD_BYTES));
    QObject::connect(reply, &QNetworkReply::readyRead, &lane.manager, [reply] {
        if (reply->bytesAvailable() > static_cast<qint64>(MAX_HTTP_REPLY_BYTES))
            QTimer::singleShot(0, reply, &QNetworkReply::abort);
    });
    QObject::connect(reply, &QNetworkReply::finished, &lane.manager, [this, reply, exchange, &lane, current, hops] {
        reply->deleteLater();
        if (const std::optional<QUrl> next = nextHop(*reply, exchange->request(), hops))
            return carry(lane, exchange, *next, current, hops + 1);
        --lane.exchanges;
        m_runTurn([&] { exchange->finish(resultOf(*reply)); });
    });
}

} // namespace vq
