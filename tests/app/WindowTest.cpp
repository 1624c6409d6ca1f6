/*
 * Runs the built game as a process of its own in a virtual display and checks that it reaches
 * polling over a real socket. An HTTP server on a free local port passes the game's requests to
 * the in-process server and counts the polls. The test clicks through an external tool until the
 * first poll arrives, waits for two more, and then checks that the game still runs and has logged
 * no errors.
 */
#include "core/protocol/Protocol.h"
#include "standin/server/StandinServer.h"
#include "support/VirtualDisplay.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <atomic>
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <thread>

namespace vq {
namespace {

constexpr int PATIENCE_MS = 120'000;

/// The stand-in behind a real socket, counting the batches that poll the player's figures.
class CountingServer {
public:
    CountingServer() {
        // Binding comes before listening, so the port is known and can go into the public address
        // before the first request is served.
        url = fmt::format("http://127.0.0.1:{}", m_socket.bind_to_any_port("127.0.0.1"));
        m_standin.options().publicUrl = url;
        const auto answer = [this](const httplib::Request& in, httplib::Response& out) {
            const auto method = in.method == "POST" ? HttpRequest::Method::Post : HttpRequest::Method::Get;
            const HttpRequest request{method, url + in.target, in.body};
            // The comma closes the number, so a longer request type that begins with the same
            // digits is not counted.
            const std::string figures = fmt::format("\"requestType\":{},", REQUEST_TYPE_GET_VOLITILE_USER_DETAILS);
            polls += request.field("request").value_or("").find(figures) != std::string::npos;
            const HttpReply reply = m_standin.handle(request, QDateTime::currentMSecsSinceEpoch());
            out.status = reply.status;
            out.set_content(reply.body, reply.contentType);
        };
        m_socket.Get(".*", answer).Post(".*", answer).set_keep_alive_max_count(1);
        m_thread = std::jthread([this] { m_socket.listen_after_bind(); });
    }
    // Stopping makes the listening call return; without it, joining the thread would wait forever.
    ~CountingServer() { m_socket.stop(); }

    std::string url;
    std::atomic<int> polls = 0;

private:
    standin::StandinServer m_standin{{}};
    httplib::Server m_socket;
    // Declared last, the thread is destroyed and joined first, while the socket and the server it
    // uses still exist.
    std::jthread m_thread;
};

// ./test names the optimised program here; without that, the one built beside this test runs.
QString program() {
    return qEnvironmentVariable("VELQUIST_PROGRAM", QCoreApplication::applicationDirPath() + "/velquist");
}

TEST(RealWindow, LaterLeadsToPollingOverARealSocket) {
    const VirtualDisplay display({1024, 768});
    CountingServer server;
    const QTemporaryDir data;
    QProcess game;
    game.setProcessEnvironment(display.environment());
    game.start(program(), {"--server", server.url.c_str(), "--size", "1024x768", "--data-dir", data.path()});
    ASSERT_TRUE(game.waitForStarted()) << program().toStdString();

    QProcess pointer;
    pointer.setProcessEnvironment(display.environment());
    const QDeadlineTimer deadline(PATIENCE_MS);
    // Waiting for the game's end doubles as the pause between rounds, and stops the loop at once
    // if the game exits early.
    while (server.polls < 3 && !deadline.hasExpired() && !game.waitForFinished(300)) {
        // The click is repeated because the window may not be ready for the first one.
        if (server.polls == 0) {
            pointer.start("xdotool", {"mousemove", "658", "632", "click", "1"}); // The Later button.
            pointer.waitForFinished();
        }
    }
    EXPECT_GE(server.polls, 3);
    EXPECT_EQ(game.state(), QProcess::Running);
    const QByteArray errors = game.readAllStandardError();
    EXPECT_FALSE(errors.contains("Unhandled exception") || errors.contains("[ERROR]")) << errors.toStdString();

    game.terminate();
    game.waitForFinished();
}

} // namespace
} // namespace vq
