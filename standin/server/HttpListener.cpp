#include "standin/server/HttpListener.h"

#include "standin/server/StandinServer.h"

#include <chrono>
#include <httplib.h>
#include <stdexcept>
#include <thread>

namespace vq::standin {
namespace {

constexpr const char* HOST = "127.0.0.1";
/// More than a screenful of pictures, so that a buy always finds a free worker.
constexpr size_t WORKERS = 40;
constexpr int BACKLOG = 128;
constexpr size_t LARGEST_BODY = 1 << 20;
constexpr time_t IDLE_SECONDS = 1;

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
        new_task_queue = [] { return new httplib::ThreadPool(WORKERS); };
        // An idle connection that is kept alive would hold a worker.
        set_keep_alive_max_count(1);
        set_keep_alive_timeout(IDLE_SECONDS);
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
