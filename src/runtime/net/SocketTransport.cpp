#include "runtime/net/SocketTransport.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QTimer>

namespace vq {

namespace {

/// A Qt manager runs this many exchanges with one host at once, and queues the rest.
constexpr int EXCHANGES_PER_LANE = 6;
constexpr int HTTP_PORT = 80;
constexpr int HTTPS_PORT = 443;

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

/// Whether a redirect keeps to the scheme, host and port of the address that was asked for, so that the server of the
/// environment file cannot hand the client another gateway. An address without a port has its scheme's own.
bool isSameOrigin(const QUrl& from, const QUrl& to) {
    const auto portOf = [](const QUrl& url) { return url.port(url.scheme() == "https" ? HTTPS_PORT : HTTP_PORT); };
    return from.scheme() == to.scheme() && from.host() == to.host() && portOf(from) == portOf(to);
}

QNetworkReply* begin(QNetworkAccessManager& manager, const HttpRequest& request) {
    QNetworkRequest wire(QUrl(QString::fromStdString(request.url)));
    wire.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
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
    QNetworkReply* reply = begin(lane.manager, exchange->request());

    QObject::connect(reply, &QNetworkReply::readyRead, &lane.manager, [reply] {
        if (reply->bytesAvailable() > static_cast<qint64>(MAX_HTTP_REPLY_BYTES))
            QTimer::singleShot(0, reply, &QNetworkReply::abort);
    });
    QObject::connect(reply, &QNetworkReply::redirected, &lane.manager, [reply, origin = reply->url()](const QUrl& to) {
        if (isSameOrigin(origin, to))
            Q_EMIT reply->redirectAllowed();
        else
            QTimer::singleShot(0, reply, &QNetworkReply::abort);
    });
    QObject::connect(reply, &QNetworkReply::finished, &lane.manager, [this, reply, exchange, &lane] {
        --lane.exchanges;
        reply->deleteLater();
        m_runTurn([&] { exchange->finish(resultOf(*reply)); });
    });
    exchange->onCancel(detached([reply = QPointer(reply)] {
        if (reply)
            QTimer::singleShot(0, reply.data(), &QNetworkReply::abort);
    }));
}

} // namespace vq
