#pragma once

/// A topic is a family of request types. Its one public function puts its handlers into `Game::handlers`, creates
/// its tables and adds its trade observers; the constructor of `Game` calls them all. A table's account column
/// should be `REFERENCES accounts ON DELETE CASCADE`, since a merge can remove an account.
namespace vq::standin {

struct Game;

void addSessionTopic(Game& game);
void addWorldTopic(Game& game);
void addPlayerTopic(Game& game);
void addQuoteTopic(Game& game);
void addTradingTopic(Game& game);
void addPortfolioTopic(Game& game);
void addSideGameTopic(Game& game);
void addShopTopic(Game& game);
void addBonusTopic(Game& game);
void addLeaderboardTopic(Game& game);
void addGiftTopic(Game& game);
void addFeedTopic(Game& game);
void addMissionTopic(Game& game);

} // namespace vq::standin
