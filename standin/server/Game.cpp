/*
 * Builds the shared game state and fills it with request handlers. The constructor opens the
 * database, hands it to the accounts and positions, then lets each topic register itself on the
 * finished object.
 */
#include "standin/server/Game.h"

#include "standin/server/topics/Topics.h"

#include <fcntl.h>
#include <filesystem>
#include <unistd.h>

namespace vq::standin {
namespace {

std::string databasePath(const std::string& directory) {
    if (directory.empty())
        return ":memory:";
    std::filesystem::create_directories(directory);
    // O_EXCL makes this open fail on an existing file, which is then used as it is.
    const std::filesystem::path path = std::filesystem::absolute(directory) / "standin.sqlite";
    // SQLite would make it readable for all. Its journal files take the rights of this one.
    if (const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL, S_IRUSR | S_IWUSR); file >= 0)
        close(file);
    return path;
}

} // namespace

// Members are initialised in the order the struct declares them, so options must stay ahead of the
// database: its path is read from options, as serverOptions has been moved from.
Game::Game(ServerOptions serverOptions)
    : options(std::move(serverOptions)),
      database(databasePath(options.dataDirectory)),
      prices(options.seed),
      accounts(database),
      positions(database, prices) {
    addSessionTopic(*this);
    addWorldTopic(*this);
    addPlayerTopic(*this);
    addQuoteTopic(*this);
    addTradingTopic(*this);
    addPortfolioTopic(*this);
    addSideGameTopic(*this);
    addShopTopic(*this);
    addBonusTopic(*this);
    addLeaderboardTopic(*this);
    addGiftTopic(*this);
    addFeedTopic(*this);
    addMissionTopic(*this);
}

} // namespace vq::standin
