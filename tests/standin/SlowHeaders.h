#pragma once

#include <arpa/inet.h>
#include <chrono>
#include <condition_variable>
#include <gtest/gtest.h>
#include <mutex>
#include <poll.h>
#include <string_view>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace vq {

/// Connections to a port of 127.0.0.1 that each begin a request and then send one more header line every two seconds,
/// which no limit on the time between two reads ends. The lines stop by themselves after `LIFETIME`.
class SlowHeaderFlood {
public:
    static constexpr auto INTERVAL = std::chrono::seconds(2);
    static constexpr int LINES = 10;
    static constexpr auto LIFETIME = INTERVAL * LINES;

    SlowHeaderFlood(int port, int count) {
        sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<uint16_t>(port)), .sin_addr = {}};
        inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
        for (int made = 0; made < count; ++made) {
            const int descriptor = ::socket(AF_INET, SOCK_STREAM, 0);
            m_sockets.push_back(descriptor);
            EXPECT_EQ(::connect(descriptor, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
            send(descriptor, "GET /static/images/apple.png HTTP/1.1\r\n");
        }
        m_lines = std::jthread([this](const std::stop_token& stop) { sendLines(stop); });
    }

    ~SlowHeaderFlood() {
        m_lines = {};
        for (const int descriptor : m_sockets)
            ::close(descriptor);
    }

    SlowHeaderFlood(const SlowHeaderFlood&) = delete;
    SlowHeaderFlood& operator=(const SlowHeaderFlood&) = delete;

    /// Whether the server closes every connection within the limit.
    bool awaitAllClosed(std::chrono::seconds limit) {
        const auto end = std::chrono::steady_clock::now() + limit;
        std::vector<pollfd> watched;
        for (const int descriptor : m_sockets)
            watched.push_back({.fd = descriptor, .events = POLLIN, .revents = 0});
        while (!watched.empty() && std::chrono::steady_clock::now() < end) {
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
            ::poll(watched.data(), watched.size(), static_cast<int>(left.count()));
            std::erase_if(watched, [](const pollfd& each) { return each.revents != 0 && isClosed(each.fd); });
        }
        return watched.empty();
    }

private:
    static void send(int descriptor, std::string_view text) {
        ::send(descriptor, text.data(), text.size(), MSG_NOSIGNAL);
    }

    /// Reads what the server said, if anything, and answers whether it has closed the connection.
    static bool isClosed(int descriptor) {
        char said[512];
        ssize_t count = 0;
        while ((count = ::recv(descriptor, said, sizeof said, MSG_DONTWAIT)) > 0) {
        }
        return count == 0 || (errno != EAGAIN && errno != EWOULDBLOCK);
    }

    void sendLines(const std::stop_token& stop) {
        std::mutex mutex;
        std::condition_variable_any wake;
        std::unique_lock lock(mutex);
        for (int line = 0; line < LINES; ++line) {
            wake.wait_for(lock, stop, INTERVAL, [] { return false; });
            if (stop.stop_requested())
                return;
            for (const int descriptor : m_sockets)
                send(descriptor, "X-Slowly: 1\r\n");
        }
    }

    std::vector<int> m_sockets;
    std::jthread m_lines;
};

} // namespace vq
