#include "standin/server/Game.h"

#include "standin/server/topics/Topics.h"

#include <filesystem>

namespace vq::standin {
namespace {

std::string databasePath(const std::string& directory) {
    if (directory.empty())
        return ":memory:";
    std::filesystem::create_directories(directory);
    return std::filesystem::absolute(directory) / "standin.sqlite";
}

} // namespace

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
