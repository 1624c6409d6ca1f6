#include "runtime/net/Http.h"
#include "runtime/base/Globals.h"
#include "runtime/host/RealTimeLoop.h"

#include <QSslConfiguration>
#include <QSslKey>
#include <QSslSocket>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <gmock/gmock.h>

#include <set>

namespace vq {
namespace {

using testing::ElementsAre;

/// Speaks TLS with a certificate of its own making, which no authority vouches for, and answers anything it reads:
/// "/down" with a redirect to the address given, "/on" with one to its own "/echo", a posted form with its field
/// "request", and all else with "ok".
class UntrustedServer : public QTcpServer {
public:
    UntrustedServer() { listen(QHostAddress::LocalHost); }

    /// Lets every exchange of this process trust the server, until the returned guard goes.
    static std::shared_ptr<void> trust() {
        const QSslConfiguration before = QSslConfiguration::defaultConfiguration();
        QSslConfiguration trusting = before;
        trusting.addCaCertificate(QSslCertificate(CERTIFICATE));
        QSslConfiguration::setDefaultConfiguration(trusting);
        return {nullptr, [before](void*) { QSslConfiguration::setDefaultConfiguration(before); }};
    }

    /// The path of each request that it has read whole.
    std::vector<std::string> paths;
    std::string downTo;

protected:
    void incomingConnection(qintptr descriptor) override {
        QSslSocket& socket = m_sockets.emplace_back();
        socket.setSocketDescriptor(descriptor);
        socket.setLocalCertificate(QSslCertificate(CERTIFICATE));
        socket.setPrivateKey(QSslKey(KEY, QSsl::Ec));
        QObject::connect(&socket, &QSslSocket::readyRead, [this, &socket] { read(socket); });
        socket.startServerEncryption();
    }

private:
    void read(QSslSocket& socket) {
        const QByteArray request = socket.peek(socket.bytesAvailable());
        const auto headEnd = request.indexOf("\r\n\r\n");
        if (headEnd < 0 || (request.startsWith("POST") && request.size() == headEnd + 4))
            return;
        socket.readAll();
        paths.push_back(request.split(' ')[1].toStdString());
        const auto redirect = [&](std::string_view to) {
            socket.write(QByteArray::fromStdString(
                fmt::format("HTTP/1.1 307 X\r\nLocation: {}\r\nContent-Length: 0\r\n\r\n", to)));
        };
        const std::string body =
            HttpRequest{.body = request.mid(headEnd + 4).toStdString()}.field("request").value_or("ok");
        if (paths.back() == "/down")
            redirect(downTo);
        else if (paths.back() == "/on")
            redirect("/echo");
        else
            socket.write(QByteArray::fromStdString(
                fmt::format("HTTP/1.1 200 OK\r\nContent-Length: {}\r\n\r\n{}", body.size(), body)));
    }

    static constexpr const char* CERTIFICATE = R"(-----BEGIN CERTIFICATE-----
MIIBkDCCATagAwIBAgIUVkX9iUvGyi63GktBsPbJYzKH4zMwCgYIKoZIzj0EAwIw
FDESMBAGA1UEAwwJMTI3LjAuMC4xMCAXDTI2MTIyOTAxNDg0NFoYDzIxMjYxMjA1
MDE0ODQ0WjAUMRIwEAYDVQQDDAkxMjcuMC4wLjEwWTATBgcqhkjOPQIBBggqhkjO
PQMBBwNCAARKyYQJtnpvGqxeRuHxpQEsxj7pASMD7Xqqk+NAVuL5OXOIlozK7fwf
XQnJMtzm+FCD4+4dIA2wUHu+s74FxlH1o2QwYjAdBgNVHQ4EFgQU67y54+FBlWq5
9x6XHmtPG+j3EOswHwYDVR0jBBgwFoAU67y54+FBlWq59x6XHmtPG+j3EOswDwYD
VR0TAQH/BAUwAwEB/zAPBgNVHREECDAGhwR/AAABMAoGCCqGSM49BAMCA0gAMEUC
IQC7QzQT8m68men1gMY01G4gmRnrjGZ6iF2Dy1z8UYHsmgIgVNZ4ZBeVgt1u4p92
54Cm0z9IbXTg9wBaVXIsFFpoEso=
-----END CERTIFICATE-----)";
    static constexpr const char* KEY = R"(-----BEGIN PRIVATE KEY-----
MIGHAgEAMBMGByqGSM49AgEGCCqGSM49AwEHBG0wawIBAQQgfcTuRF0ELnPIyIpT
nSoru/03qJkCj+DND8fdwPmitcWhRANCAARKyYQJtnpvGqxeRuHxpQEsxj7pASMD
7Xqqk+NAVuL5OXOIlozK7fwfXQnJMtzm+FCD4+4dIA2wUHu+s74FxlH1
-----END PRIVATE KEY-----)";

    std::list<QSslSocket> m_sockets;
};

/// A real socket on the loopback address, whose behaviour is named by the request's path.
class Http : public testing::Test {
protected:
    Http() {
        m_server.listen(QHostAddress::LocalHost);
        m_otherHost.listen(QHostAddress(OTHER_HOST));
        for (QTcpServer* server : {&m_server, &m_otherHost}) {
            QObject::connect(server, &QTcpServer::newConnection, [this, server] {
                while (QTcpSocket* socket = server->nextPendingConnection()) {
                    ++connections;
                    QObject::connect(socket, &QTcpSocket::readyRead, [this, socket] { read(*socket); });
                    QObject::connect(socket, &QTcpSocket::disconnected, [this] { ++hangUps; });
                }
            });
        }
    }
    ~Http() override {
        realTime.reset();
        resetGlobals();
    }

    std::string url(const std::string& path) const {
        return fmt::format("http://127.0.0.1:{}{}", m_server.serverPort(), path);
    }
    /// The same on another host.
    std::string elsewhere(const std::string& path) const {
        return fmt::format("http://{}:{}{}", OTHER_HOST, m_otherHost.serverPort(), path);
    }
    BodyCallback noteBody() {
        return detached([this](const std::string& body) { outcomes.push_back(body); });
    }
    ErrorCallback noteError() {
        return detached([this](const Error& error) { outcomes.push_back(fmt::format("error {}", error.errorID())); });
    }
    Ref<HttpExchange> get(const std::string& address,
                          HttpRequest::Redirects redirects = HttpRequest::Redirects::SameServer) {
        return httpGet(address, noteBody(), noteError(), redirects);
    }
    Ref<HttpExchange> send(const std::string& path) {
        return httpPost(url(path), {{"request", "1+1 & é%"}}, noteBody(), noteError());
    }
    bool awaitOutcomes(std::size_t count) {
        return realTime->runUntil([&] { return outcomes.size() >= count; }, 20s);
    }

    std::unique_ptr<RealTimeLoop> realTime = std::make_unique<RealTimeLoop>();
    UntrustedServer secureServer;
    std::vector<std::string> outcomes;
    std::vector<std::string> paths;
    int connections = 0;
    int hangUps = 0;
    /// How much of its endless reply the server has sent, and how much it sends at the most.
    std::size_t streamed = 0;
    static constexpr std::size_t ENDLESS_BYTES = 4 * MAX_HTTP_REPLY_BYTES;

private:
    void read(QTcpSocket& socket) {
        const QByteArray request = socket.peek(socket.bytesAvailable());
        const auto headEnd = request.indexOf("\r\n\r\n");
        if (headEnd < 0 || (request.startsWith("POST") && request.size() == headEnd + 4))
            return;
        socket.readAll();
        paths.push_back(request.split(' ')[1].toStdString());
        answer(socket, paths.back(), request.mid(headEnd + 4).toStdString());
    }

    void answer(QTcpSocket& socket, const std::string& path, const std::string& form) {
        const auto reply = [&](int status, const std::string& body, const std::string& headers = "") {
            socket.write(QByteArray::fromStdString(
                fmt::format("HTTP/1.1 {} X\r\n{}Content-Length: {}\r\n\r\n{}", status, headers, body.size(), body)));
        };
        if (path == "/echo")
            reply(200, HttpRequest{.body = form}.field("request").value_or("no form"));
        else if (path == "/hang-up")
            socket.close();
        else if (path == "/moved")
            reply(302, "", "Location: /echo\r\n");
        else if (path == "/again")
            reply(307, "", "Location: /again\r\n");
        else if (path == "/elsewhere")
            reply(302, "", fmt::format("Location: http://localhost:{}/echo\r\n", m_server.serverPort()));
        else if (path == "/trickle")
            trickle(socket);
        else if (path.starts_with("/hops/") || path.starts_with("/more/")) // So many redirects from here.
            hop(socket, path);
        else if (path.starts_with("/redirect/")) // "/redirect/307?to=ADDRESS"
            reply(std::stoi(path.substr(path.find('/', 1) + 1)), "",
                  fmt::format("Location: {}\r\n", percentDecode(path.substr(path.find("?to=") + 4))));
        else if (path == "/to-file")
            reply(302, "", "Location: file:///etc/passwd\r\n");
        else if (path == "/huge")
            reply(200, std::string(MAX_HTTP_REPLY_BYTES + 1, 'x'));
        else if (path == "/endless")
            stream(socket);
        else if (path != "/stall")
            reply(500, "broken");
    }

    /// The first hop leads to another host, and the rest stay there.
    void hop(QTcpSocket& socket, const std::string& path) const {
        const bool isFirst = path.starts_with("/hops/");
        const int left = std::stoi(path.substr(path.rfind('/') + 1));
        const std::string next =
            isFirst ? elsewhere(fmt::format("/more/{}", left - 1)) : fmt::format("/more/{}", left - 1);
        socket.write(QByteArray::fromStdString(
            left == 0 ? std::string("HTTP/1.1 200 X\r\nContent-Length: 7\r\n\r\nno form")
                      : fmt::format("HTTP/1.1 302 X\r\nLocation: {}\r\nContent-Length: 0\r\n\r\n", next)));
    }

    /// A byte a second of a long reply, so that the line never falls silent.
    static void trickle(QTcpSocket& socket) {
        socket.write("HTTP/1.1 200 X\r\nContent-Length: 100000\r\n\r\n");
        auto* const byte = new QTimer(&socket);
        QObject::connect(byte, &QTimer::timeout, &socket, [&socket] { socket.write("x"); });
        byte->start(1000);
    }

    /// A reply in chunks that does not end, sent as fast as the client takes it, until the client hangs up or
    /// `ENDLESS_BYTES` have gone, when the server hangs up itself.
    void stream(QTcpSocket& socket) {
        constexpr qint64 QUEUED = 1 << 16;
        static const QByteArray chunk = "10000\r\n" + QByteArray(0x10000, 'x') + "\r\n";
        socket.write("HTTP/1.1 200 X\r\nTransfer-Encoding: chunked\r\n\r\n");
        const auto topUp = [this, &socket] {
            if (streamed > ENDLESS_BYTES)
                return socket.close();
            while (socket.state() == QAbstractSocket::ConnectedState && socket.bytesToWrite() < QUEUED)
                socket.write(chunk);
        };
        QObject::connect(&socket, &QTcpSocket::bytesWritten, &socket, [this, topUp](qint64 bytes) {
            streamed += static_cast<std::size_t>(bytes);
            topUp();
        });
        topUp();
    }

    /// Another address of this machine, which a redirect reaches as another host.
    static constexpr const char* OTHER_HOST = "127.0.0.2";

    QTcpServer m_server;
    QTcpServer m_otherHost;
};

TEST_F(Http, APostReachesTheServerOnceWhenThePeerHangsUp) {
    send("/hang-up");
    ASSERT_TRUE(awaitOutcomes(1));
    send("/echo");
    ASSERT_TRUE(awaitOutcomes(2));
    const int connectionsBefore = connections;
    send("/hang-up");
    ASSERT_TRUE(awaitOutcomes(3));
    send("/echo");
    ASSERT_TRUE(awaitOutcomes(4));

    EXPECT_THAT(paths, ElementsAre("/hang-up", "/echo", "/hang-up", "/echo"));
    EXPECT_THAT(outcomes, ElementsAre("error 1", "1+1 & é%", "error 1", "1+1 & é%"));
    EXPECT_EQ(connections, connectionsBefore + 1) << "the second hang-up was on a reused connection";
}

TEST_F(Http, ARedirectDoesNotRepeatAPost) {
    send("/again");
    ASSERT_TRUE(awaitOutcomes(1));
    EXPECT_EQ(outcomes.front(), "error 1");
    EXPECT_EQ(paths.size(), 1u);
}

TEST_F(Http, StalledExchangesDoNotHoldUpTheNext) {
    constexpr int STALLED = 20;
    for (int count = 0; count < STALLED; ++count)
        count % 2 ? get(url("/stall")) : send("/stall");
    ASSERT_TRUE(realTime->runUntil([&] { return paths.size() == STALLED; }, 20s)) << "only a manager's six at once";
    send("/echo");
    ASSERT_TRUE(awaitOutcomes(1));
    // A stalled exchange ends only by breaking off, at its silence limit at the earliest, and reports that. So the echo
    // was answered while every one of them was still open: it waited for none.
    EXPECT_THAT(outcomes, ElementsAre("1+1 & é%"));
}

TEST_F(Http, ACancelledPostStillArrivesButIsNeverAnswered) {
    send("/echo")->cancel();
    ASSERT_TRUE(realTime->runUntil([&] { return !paths.empty(); }, 20s));
    get(url("/broken"));
    ASSERT_TRUE(awaitOutcomes(1));
    EXPECT_THAT(outcomes, ElementsAre("error 1"));
}

TEST_F(Http, AnExchangeThatNeverEndsFailsAtItsDeadline) {
    const Milliseconds getDeadline = httpDeadline({.method = HttpRequest::Method::Get});
    const Milliseconds postDeadline = httpDeadline({.method = HttpRequest::Method::Post});
    get(url("/trickle"));
    send("/trickle");
    ASSERT_TRUE(realTime->runUntil([&] { return paths.size() == 2; }, 20s));

    realTime->skip(getDeadline - 1s);
    EXPECT_FALSE(realTime->runUntil([&] { return !outcomes.empty(); }, 200ms));
    realTime->skip(1s);
    ASSERT_TRUE(awaitOutcomes(1));
    EXPECT_TRUE(realTime->runUntil([&] { return hangUps == 1; }, 20s)) << "the download goes on";

    realTime->skip(postDeadline - getDeadline);
    ASSERT_TRUE(awaitOutcomes(2));
    EXPECT_TRUE(realTime->runUntil([&] { return hangUps == 2; }, 20s)) << "the post goes on";
    EXPECT_THAT(outcomes, ElementsAre("error 1", "error 1"));
}

TEST_F(Http, ACertificateThatNobodyVouchesForIsRefused) {
    const UntrustedServer server;
    get(fmt::format("https://127.0.0.1:{}/echo", server.serverPort()));
    ASSERT_TRUE(awaitOutcomes(1));
    EXPECT_EQ(outcomes.front(), "error 1");
    EXPECT_TRUE(server.paths.empty());
}

TEST_F(Http, OnlyWebAddressesAndRepliesOfBearableSizeGetThrough) {
    const std::pair<std::string, std::string> cases[] = {
        {url("/moved"), "no form"}, {url("/elsewhere"), "error 1"},    {url("/to-file"), "error 1"},
        {url("/huge"), "error 1"},  {"file:///etc/passwd", "error 2"},
    };
    for (const auto& [address, outcome] : cases) {
        outcomes.clear();
        get(address);
        EXPECT_TRUE(outcomes.empty()) << "no notice from inside the call";
        ASSERT_TRUE(awaitOutcomes(1));
        EXPECT_EQ(outcomes.front(), outcome) << address;
    }
}

// A reply is broken off as soon as more of it has come than any reply may hold: one that never ends fills no memory,
// and one that ends is not read to its end before it is refused. The client hangs up while the server still streams.
TEST_F(Http, AReplyIsBrokenOffAsItOutgrowsAnyReply) {
    get(url("/endless"));
    ASSERT_TRUE(awaitOutcomes(1));
    EXPECT_EQ(outcomes.front(), "error 1");
    EXPECT_GT(streamed, MAX_HTTP_REPLY_BYTES);
    EXPECT_LE(streamed, ENDLESS_BYTES) << "the server hung up first, as the client read on";
}

// Whatever decides whom the client talks to keeps to its server, though it may step up to https there; pictures and
// sounds may come from another host, as from a content network, within five hops and never down to http. A POST
// follows only the step up, and only where the answer says that the form was not taken: it then reaches the https
// address once.
TEST_F(Http, ARedirectLeadsOnlyWhereItsRequestAllows) {
    using enum HttpRequest::Method;
    using enum HttpRequest::Redirects;
    using Paths = std::vector<std::string>;
    const auto trusted = UntrustedServer::trust();
    secureServer.downTo = url("/echo");
    const std::string secure = fmt::format("https://127.0.0.1:{}", secureServer.serverPort());
    const auto redirect = [&](int status, const std::string& to) {
        return url(fmt::format("/redirect/{}?to={}", status, percentEncode(to)));
    };
    const std::tuple<HttpRequest::Method, std::string, HttpRequest::Redirects, std::string, Paths> cases[] = {
        {Get, redirect(302, secure + "/echo"), SameServer, "ok", {"/echo"}},
        {Get, url("/elsewhere"), SameServer, "error 1", {}},
        {Get, url("/elsewhere"), AnyHost, "no form", {}},
        {Get, url("/more/2"), SameServer, "no form", {}},
        {Get, url("/hops/5"), AnyHost, "no form", {}},
        {Get, url("/hops/6"), AnyHost, "error 1", {}},
        {Get, secure + "/down", AnyHost, "error 1", {"/down"}},
        {Get, url("/to-file"), AnyHost, "error 1", {}},
        {Post, redirect(308, secure + "/echo"), SameServer, "1+1 & é%", {"/echo"}},
        {Post, redirect(307, secure + "/echo"), SameServer, "1+1 & é%", {"/echo"}},
        {Post, redirect(301, secure + "/echo"), SameServer, "1+1 & é%", {"/echo"}},
        {Post, redirect(302, secure + "/echo"), SameServer, "error 1", {}},
        {Post, redirect(303, secure + "/echo"), SameServer, "error 1", {}},
        {Post, redirect(307, secure + "/on"), SameServer, "error 1", {"/on"}},
        {Post, redirect(307, url("/echo")), SameServer, "error 1", {}},
        {Post, redirect(307, elsewhere("/echo")), SameServer, "error 1", {}},
    };
    for (const auto& [method, address, redirects, outcome, securePaths] : cases) {
        outcomes.clear();
        paths.clear();
        secureServer.paths.clear();
        method == Get ? get(address, redirects) : httpPost(address, {{"request", "1+1 & é%"}}, noteBody(), noteError());
        ASSERT_TRUE(awaitOutcomes(1));
        EXPECT_EQ(outcomes.front(), outcome) << address;
        EXPECT_EQ(secureServer.paths, securePaths) << address;
        EXPECT_EQ(std::set(paths.begin(), paths.end()).size(), paths.size()) << address << " was asked twice";
    }
}

} // namespace
} // namespace vq
