#include "standin/server/HttpListener.h"

#include "standin/server/StandinServer.h"

#include <arpa/inet.h>
#include <array>
#include <cerrno>
#include <chrono>
#include <httplib.h>
#include <poll.h>
#include <stdexcept>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace vq::standin {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr const char* HOST = "127.0.0.1";
/// More than a screenful of pictures, so that a buy always finds a free worker.
constexpr size_t WORKERS = 40;
constexpr int BACKLOG = 128;
constexpr size_t LARGEST_BODY = 1 << 20;
constexpr size_t READ_BUFFER = 4096;
/// A connection that sends nothing this long after it was accepted is closed.
constexpr auto IDLE_LIMIT = 1s;
/// The whole request, from the request line to the end of the form, arrives within this time of the connection's
/// acceptance, however steadily it trickles; the library's own time-out counts from each read only.
constexpr auto REQUEST_LIMIT = 3s;
/// For each piece of the reply, as the library does.
constexpr auto WRITE_LIMIT = 5s;

/// When the connection that this worker is taking up was accepted.
thread_local Clock::time_point t_acceptedAt;

/// The library's workers, noting when each connection came. Counting from the moment a worker takes it up, a queue
/// of slow connections would hold every worker for the full time, one after another.
class Workers : public httplib::TaskQueue {
public:
    void enqueue(std::function<void()> serve) override {
        m_pool.enqueue([serve = std::move(serve), acceptedAt = Clock::now()] {
            t_acceptedAt = acceptedAt;
            serve();
        });
    }
    void shutdown() override { m_pool.shutdown(); }

private:
    httplib::ThreadPool m_pool{WORKERS};
};

bool awaitSocket(int descriptor, short events, Clock::time_point until) {
    pollfd watched{.fd = descriptor, .events = events, .revents = 0};
    for (;;) {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(until - Clock::now()).count();
        const int ready = ::poll(&watched, 1, static_cast<int>(std::max<int64_t>(0, left)));
        if (ready >= 0 || errno != EINTR)
            return ready > 0;
    }
}

std::pair<std::string, int> addressOf(int descriptor, decltype(::getpeername) name) {
    sockaddr_in address{};
    socklen_t size = sizeof address;
    char text[INET_ADDRSTRLEN] = "";
    if (name(descriptor, reinterpret_cast<sockaddr*>(&address), &size) != 0 ||
        !inet_ntop(AF_INET, &address.sin_addr, text, sizeof text))
        return {"", 0};
    return {text, ntohs(address.sin_port)};
}

/// One connection, read against a deadline rather than a time-out for each read. What has already arrived is still
/// read after the deadline, so that a request that waited in the queue behind slow ones is served whole.
class DeadlineStream : public httplib::Stream {
public:
    DeadlineStream(int descriptor, Clock::time_point deadline) : m_descriptor(descriptor), m_deadline(deadline) {}

    bool is_readable() const override { return m_next < m_end || awaitSocket(m_descriptor, POLLIN, m_deadline); }
    bool is_writable() const override { return awaitSocket(m_descriptor, POLLOUT, Clock::now() + WRITE_LIMIT); }

    ssize_t read(char* data, size_t size) override {
        if (m_next == m_end) {
            if (!awaitSocket(m_descriptor, POLLIN, m_deadline))
                return -1;
            const ssize_t count = ::recv(m_descriptor, m_buffer.data(), m_buffer.size(), 0);
            if (count <= 0)
                return count;
            m_next = 0;
            m_end = static_cast<size_t>(count);
        }
        const size_t count = std::min(size, m_end - m_next);
        std::copy_n(m_buffer.data() + m_next, count, data);
        m_next += count;
        return static_cast<ssize_t>(count);
    }

    ssize_t write(const char* data, size_t size) override {
        return is_writable() ? ::send(m_descriptor, data, size, MSG_NOSIGNAL) : -1;
    }

    void get_remote_ip_and_port(std::string& ip, int& port) const override {
        std::tie(ip, port) = addressOf(m_descriptor, ::getpeername);
    }
    void get_local_ip_and_port(std::string& ip, int& port) const override {
        std::tie(ip, port) = addressOf(m_descriptor, ::getsockname);
    }
    socket_t socket() const override { return m_descriptor; }

private:
    int m_descriptor;
    Clock::time_point m_deadline;
    std::array<char, READ_BUFFER> m_buffer{};
    size_t m_next = 0;
    size_t m_end = 0;
};

int64_t wallClock() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

void answer(StandinServer& server, const httplib::Request& request, std::string body, httplib::Response& response) {
    const auto method = request.method == "POST" ? HttpRequest::Method::Post : HttpRequest::Method::Get;
    const std::string url = std::string("http://") + HOST + request.target;
    const HttpReply reply = server.handle({method, url, std::move(body)}, wallClock());
    response.status = reply.status;
    response.set_content(reply.body, reply.contentType.c_str());
}

} // namespace

struct HttpListener::Socket : httplib::Server {
    std::thread thread;

    explicit Socket(StandinServer& server) {
        new_task_queue = [] { return new Workers; };
        set_payload_max_length(LARGEST_BODY);
        set_tcp_nodelay(true);
        // The library's own choice would let a second server share the port unnoticed.
        set_socket_options([](int descriptor) {
            const int yes = 1;
            setsockopt(descriptor, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        });
        Get(".*", [&server](const httplib::Request& request, httplib::Response& response) {
            answer(server, request, "", response);
        });
        // Read by hand, since the library refuses a form of more than 8 KB.
        Post(".*", [&server](const httplib::Request& request, httplib::Response& response,
                             const httplib::ContentReader& read) {
            std::string body;
            const auto append = [&body](const char* data, size_t size) {
                return body.append(data, size).size() <= LARGEST_BODY;
            };
            if (!request.is_multipart_form_data() && read(append))
                answer(server, request, std::move(body), response);
            else
                response.status = 400;
        });
    }

    /// Answers the port, or -1.
    int bind(int port) {
        if (port == 0)
            port = bind_to_any_port(HOST);
        else if (!bind_to_port(HOST, port))
            port = -1;
        // The library's backlog of 5 makes a burst of connections wait a second for their retries.
        if (port > 0)
            ::listen(svr_sock_, BACKLOG);
        return port;
    }

private:
    /// In place of the library's keep-alive loop: one request a connection, since a connection that is kept alive
    /// holds a worker while it idles, and every read bounded by the connection's deadline.
    bool process_and_close_socket(socket_t descriptor) override {
        const Clock::time_point acceptedAt = t_acceptedAt;
        DeadlineStream stream(descriptor, acceptedAt + REQUEST_LIMIT);
        bool isServed = false;
        if (svr_sock_ != INVALID_SOCKET && awaitSocket(descriptor, POLLIN, acceptedAt + IDLE_LIMIT)) {
            bool isClosedByPeer = false;
            isServed = process_request(stream, true, isClosedByPeer, nullptr);
        }
        ::shutdown(descriptor, SHUT_RDWR);
        ::close(descriptor);
        return isServed;
    }
};

HttpListener::HttpListener(StandinServer& server, int port)
    : m_socket(std::make_unique<Socket>(server)), m_port(m_socket->bind(port)) {
    if (m_port <= 0)
        throw std::runtime_error("Cannot listen on port " + std::to_string(port));
    if (server.options().publicUrl.empty())
        server.options().publicUrl = url();
    m_socket->thread = std::thread([socket = m_socket.get()] { socket->listen_after_bind(); });
    // A server that is told to stop before it runs never does.
    while (!m_socket->is_running())
        std::this_thread::yield();
}

HttpListener::~HttpListener() {
    m_socket->stop();
    m_socket->thread.join();
}

std::string HttpListener::url() const {
    return std::string("http://") + HOST + ":" + std::to_string(m_port);
}

} // namespace vq::standin
