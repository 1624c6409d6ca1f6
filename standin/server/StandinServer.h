#pragma once

#include "runtime/net/HttpMessage.h"
#include "standin/server/Controls.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace vq::standin {

struct Game;

/// Where the client folders lie on the stand-in: the client's "SERVER_CLIENTS_FOLDER".
inline constexpr const char* CLIENTS_PATH = "/clients";
inline constexpr const char* GATEWAY_PATH = "/frontend/backend";
inline constexpr const char* IMAGES_PATH = "/static/images/";

struct ServerOptions {
    /// The directory of the database, made when it is missing. With none, everything stays in memory.
    std::string dataDirectory;
    /// Scheme, host and port, as written into the environment file and the picture addresses.
    /// `HttpListener` fills in its own address when this is empty.
    std::string publicUrl;
    /// Serves the environment without "MOBILE", which gives the web layout.
    bool web = false;
    /// "KEY=JSON" for each key of the environment to replace. null removes the key; what is no JSON counts as text.
    std::vector<std::string> settings;
    /// Decides the prices and the doings of the cast.
    uint64_t seed = 1;
};

/// Whether the text has the form of an entry of `ServerOptions::settings`.
bool isSetting(const std::string& text);

/// Stands in for the game server, the client folder, the image server and the lead form's addresses.
/// It has no socket and no clock: `HttpListener` gives it both, and tests call it directly.
class StandinServer {
public:
    /// Throws `std::runtime_error` when the database cannot be opened or a setting has no "=".
    explicit StandinServer(ServerOptions options);
    ~StandinServer();

    /// Answers one exchange at `now`, in milliseconds since 1970. Any thread may call it, and it never throws.
    HttpReply handle(const HttpRequest& request, int64_t now);

    /// What tests use to arrange and inspect the game, as of `now`.
    Controls controls(int64_t now);

    /// Its address, layout and settings may be changed, though only while no other thread is being served.
    ServerOptions& options();

private:
    HttpReply route(const HttpRequest& request, int64_t now);

    std::unique_ptr<Game> m_game;
};

} // namespace vq::standin
