/*
 * Routes each request by its path to the gateway, the lead form's plain answer, the pictures or
 * the client folder, and answers 404 to the rest. It owns the game, whose options are checked
 * before it is built.
 */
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

// Runs before the game exists, so a bad setting throws before the database is opened. Trailing
// slashes go because the paths appended to the address begin with one; an address set later
// through options() does not pass here and must come without.
ServerOptions checked(ServerOptions options) {
    for (const std::string& setting : options.settings) {
        if (!isSetting(setting))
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

bool isSetting(const std::string& text) {
    // "A=1" passes and "=1" does not. The search comes first, as front() must not be called on an
    // empty text.
    return text.find('=') != std::string::npos && text.front() != '=';
}

StandinServer::StandinServer(ServerOptions options) : m_game(std::make_unique<Game>(checked(std::move(options)))) {}

// Defined here, where Game is a complete type, as the unique_ptr needs in order to delete it.
StandinServer::~StandinServer() = default;

HttpReply StandinServer::handle(const HttpRequest& request, int64_t now) {
    try {
        return route(request, now);
    } catch (const std::exception& error) {
        return {500, error.what(), "text/plain"};
    }
}

HttpReply StandinServer::route(const HttpRequest& request, int64_t now) {
    const bool isPost = request.method == HttpRequest::Method::Post;
    const std::string wholePath = request.path();
    // A view into wholePath, which must live as long as it does; skip() shortens the view only.
    std::string_view path = wholePath;
    if (isPost && path == GATEWAY_PATH)
        return {200, answerGateway(*m_game, request, now), "application/json"};
    if (std::find(std::begin(LEAD_PATHS), std::end(LEAD_PATHS), path) != std::end(LEAD_PATHS))
        return {200, "OK", "text/plain"};

    // Files take no lock, so drawing a picture never holds up a trade.
    std::optional<HttpReply> file;
    // A POST to a file's path ends in 404, as does a GET of the gateway.
    if (!isPost && skip(path, IMAGES_PATH))
        file = picture(path);
    else if (!isPost && skip(path, CLIENTS_PATH) && skip(path, "/"))
        file = clientFile(m_game->options, path);
    return file.value_or(HttpReply{404, "Not found", "text/plain"});
}

Controls StandinServer::controls(int64_t now) {
    return {*m_game, now};
}

ServerOptions& StandinServer::options() {
    return m_game->options;
}

} // namespace vq::standin
