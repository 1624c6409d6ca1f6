#pragma once

#include <string>
#include <vector>

/// The fixed game world that the stand-in serves: worlds, markets, categories, instruments and side games.
namespace vq::standin {

/// A world's id is also its kind of game.
enum WorldId { LONG_WORLD = 1, SPEED_WORLD = 2, PAIR_RACE_WORLD = 3, UP_DOWN_WORLD = 5 };
enum MarketId { US_MARKET = 1, EUROPE_MARKET = 2, ASIA_MARKET = 3, GLOBAL_MARKET = 4 };
enum SideGameType { UP_DOWN_GAME = 1, PAIR_RACE = 2 };

struct World {
    int id;
    std::string name;
    int level;
    std::string color;
    std::string picture;
};

/// A geo location and its one exchange. It closes once a day, at hours given in UTC.
struct Market {
    int id;
    std::string name;
    std::string color;
    int exchangeId;
    int closingHour;
    int closedHours;
};

struct Category {
    int id;
    std::string name;
    std::string theme; ///< Names its pictures, and the four assets of a trading category.
    int worldId;
    int marketId;
    int level;

    std::string picture() const { return "category_" + theme + ".png"; }
    std::string hoverPicture() const { return "category_" + theme + "_over.png"; }
};

/// A company, currency or commodity. It has one price, on however many boards it stands.
struct Asset {
    std::string theme;
    std::string name;
    std::string logo;
    double typicalPrice;
    std::string description;
};

/// An asset on one board: what the protocol calls a trading object.
struct Instrument {
    int id;
    const Asset* asset;
    int categoryId; ///< 0 for the instruments of side games.
    int worldId;
    int marketId;
};

struct SideGame {
    int id;
    SideGameType type;
    std::string name;
    int categoryId; ///< 0 for a bonus game, which runs on an instrument of a trading board.
    int seconds;
    double returnWin;  ///< The share of the bid that a win pays on top of it.
    double returnLose; ///< The share of the bid that a loss gives back.
    std::vector<int> instrumentIds;
};

const std::vector<World>& worlds();
const std::vector<Market>& markets();
const std::vector<Category>& categories();
const std::vector<Asset>& assets();
const std::vector<Instrument>& instruments();
const std::vector<SideGame>& sideGames();

/// Each answers null for an unknown id.
const Market* findMarket(int id);
const Category* findCategory(int id);
const Instrument* findInstrument(int id);
const SideGame* findSideGame(int id);

/// The instruments that a category's board shows, those of its side games included, in board order.
std::vector<int> instrumentIdsOf(int categoryId);

} // namespace vq::standin
