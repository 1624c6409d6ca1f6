#include "standin/server/StandinServer.h"

#include "standin/server/ClientFolder.h"
#include "standin/server/Game.h"
#include "standin/server/Gateway.h"
#include "standin/server/Pictures.h"

#include <algorithm>
#include <stdexcept>

namespace vq::standin {
namespace {

/// The lead form posts to these. They keep nothing.
constexpr std::string_view LEAD_PATHS[] = {"/modules/Webforms/capture.php", "/aff_c", "/GLg"};

ServerOptions checked(ServerOptions options) {
    for (const std::string& setting : options.settings) {
        if (setting.find('=') == std::string::npos || setting.front() == '=')
            throw std::runtime_error("A setting must read KEY=JSON: " + setting);
    }
    while (options.publicUrl.ends_with('/'))
        options.publicUrl.pop_back();
    return options;
}

/// Takes the prefix off the path when it begins with it.
bool skip(std::string_view& path, std::string_view prefix) {
    if (!path.starts_with(prefix))
        return false;
    path.remove_prefix(prefix.size());
    return true;
}

} // namespace

StandinServer::StandinServer(ServerOptions options) : m_game(std::make_unique<Game>(checked(std::move(options)))) {}

StandinServer::~StandinServer() = default;

Reply StandinServer::handle(const Request& request, int64_t now) {
    try {
        return route(request, now);
    } catch (const std::exception& error) {
        return {500, "text/plain", error.what()};
    }
}

Reply StandinServer::route(const Request& request, int64_t now) {
    std::string_view path = std::string_view(request.target).substr(0, request.target.find('?'));
    if (request.method == "POST" && path == GATEWAY_PATH)
        return {200, "application/json", answerGateway(*m_game, request.body, now)};
    if (std::find(std::begin(LEAD_PATHS), std::end(LEAD_PATHS), path) != std::end(LEAD_PATHS))
        return {200, "text/plain", "OK"};

    // Files take no lock, so drawing a picture never holds up a trade.
    std::optional<Reply> file;
    if (request.method == "GET" && skip(path, IMAGES_PATH))
        file = picture(path);
    else if (request.method == "GET" && skip(path, CLIENTS_PATH) && skip(path, "/"))
        file = clientFile(m_game->options, path);
    return file.value_or(Reply{404, "text/plain", "Not found"});
}

Controls StandinServer::controls(int64_t now) {
    return {*m_game, now};
}

ServerOptions& StandinServer::options() {
    return m_game->options;
}

} // namespace vq::standin
