#pragma once

#include <memory>
#include <string>

namespace vq::standin {

class StandinServer;

/// Serves a stand-in server on 127.0.0.1, on threads of its own and by the real clock, for as long as it lives.
/// Pictures are drawn on those threads, so a `QGuiApplication` must outlive it.
class HttpListener {
public:
    /// Port 0 takes a free one. Throws `std::runtime_error` when the port cannot be had.
    explicit HttpListener(StandinServer& server, int port = 0);
    ~HttpListener();

    int port() const { return m_port; }
    /// "http://127.0.0.1:" and the port: the client's "SERVER".
    std::string url() const;

private:
    struct Socket;

    std::unique_ptr<Socket> m_socket;
    int m_port;
};

} // namespace vq::standin
