/*
 * Describes the worlds, markets and categories and derives the instruments and side games from
 * them. The first call of boards() walks the categories in order and, by world, makes a trading
 * board, up-or-down games or a race from the assets of the category's theme. Numbers are given out
 * by counting, so the same tables yield the same numbers in each run. The finished lists no longer
 * change, and the find functions return pointers into them, or null for an unknown id.
 */
#include "standin/content/World.h"

#include <algorithm>

namespace vq::standin {
namespace {

constexpr double UP_DOWN_RETURN_WIN = 0.8;
constexpr double UP_DOWN_RETURN_LOSE = 0.1;
constexpr double RACE_RETURN_LOSE = 0.15;
// One duration for each of a theme's four assets, in their order: Euro 30, Pound 45, Yen 60, Franc
// 120.
constexpr int UP_DOWN_SECONDS[] = {30, 45, 60, 120};
constexpr int BONUS_GAME_SECONDS = 30;
// Speed Trading's Tech board, whose instruments each get a bonus game as well.
constexpr int BONUS_GAME_CATEGORY = 2;

struct Race {
    int categoryId;
    int seconds;
    double returnWin;
};

// A category of the race world needs its row here, as addRace() counts on finding it.
constexpr Race RACES[] = {{25, 30, 0.75}, {26, 60, 0.8}, {27, 45, 0.8}, {28, 120, 0.9}};

template <typename Record>
const Record* findById(const std::vector<Record>& records, int id) {
    const auto found = std::find_if(records.begin(), records.end(), [id](const Record& r) { return r.id == id; });
    return found == records.end() ? nullptr : &*found;
}

// Several categories can share a theme, and each makes instruments of its own from it: Pluckbot is
// 1, 49, 85 and 93.
std::vector<const Asset*> assetsOf(const Category& category) {
    std::vector<const Asset*> found;
    for (const Asset& asset : assets()) {
        if (asset.theme == category.theme)
            found.push_back(&asset);
    }
    return found;
}

/// Instruments and side games are numbered in the order of the categories. Stored positions hold
/// those numbers, so a new category goes at the end of the table.
struct Boards {
    std::vector<Instrument> instruments;
    std::vector<SideGame> sideGames;

    // Runs inside the first call of boards(), so nothing called from here may use instruments(),
    // sideGames() or the functions that search them.
    Boards() {
        for (const Category& category : categories()) {
            if (category.worldId == UP_DOWN_WORLD)
                addUpDownGames(category);
            else if (category.worldId == PAIR_RACE_WORLD)
                addRace(category);
            else
                addTradingBoard(category);
        }
    }

    int addInstrument(const Asset* asset, const Category& category) {
        // Taken before the push, so the first is 1 and instrument n stands at index n - 1.
        const int id = static_cast<int>(instruments.size()) + 1;
        // Instruments of the global market carry no category. Their side game names it instead,
        // and instrumentIdsOf() looks there.
        const int categoryId = category.marketId == GLOBAL_MARKET ? 0 : category.id;
        instruments.push_back({id, asset, categoryId, category.worldId, category.marketId});
        return id;
    }

    int nextGameId() const { return static_cast<int>(sideGames.size()) + 1; }

    void addTradingBoard(const Category& category) {
        for (const Asset* asset : assetsOf(category)) {
            const int id = addInstrument(asset, category);
            if (category.id == BONUS_GAME_CATEGORY) {
                // The game's category is 0 because it shares the board's instrument, which
                // instrumentIdsOf() would otherwise list twice.
                sideGames.push_back({nextGameId(),
                                     UP_DOWN_GAME,
                                     asset->name + " Bonus",
                                     0,
                                     BONUS_GAME_SECONDS,
                                     UP_DOWN_RETURN_WIN,
                                     UP_DOWN_RETURN_LOSE,
                                     {id}});
            }
        }
    }

    void addUpDownGames(const Category& category) {
        const int* seconds = UP_DOWN_SECONDS;
        for (const Asset* asset : assetsOf(category)) {
            sideGames.push_back({nextGameId(),
                                 UP_DOWN_GAME,
                                 asset->name,
                                 category.id,
                                 *seconds++,
                                 UP_DOWN_RETURN_WIN,
                                 UP_DOWN_RETURN_LOSE,
                                 {addInstrument(asset, category)}});
        }
    }

    void addRace(const Category& category) {
        const Race& race = *std::find_if(std::begin(RACES), std::end(RACES),
                                         [&](const Race& r) { return r.categoryId == category.id; });
        const std::vector<const Asset*> rivals = assetsOf(category);
        // The order inside braces is fixed, left to right, so the first rival gets the lower id:
        // in Tech Derby Pluckbot is 93 and Puffstack 94. The theme must have at least two assets.
        sideGames.push_back({nextGameId(),
                             PAIR_RACE,
                             category.name,
                             category.id,
                             race.seconds,
                             race.returnWin,
                             RACE_RETURN_LOSE,
                             {addInstrument(rivals[0], category), addInstrument(rivals[1], category)}});
    }
};

const Boards& boards() {
    static const Boards all;
    return all;
}

} // namespace

const std::vector<World>& worlds() {
    static const std::vector<World> all = {
        {SPEED_WORLD, "Speed Trading", 1, "0xFF7A6B", "world_speed.png"},
        {LONG_WORLD, "Long Term", 3, "0x5CC4FF", "world_long.png"},
        {PAIR_RACE_WORLD, "Pair Race", 6, "0xC79BFF", "world_race.png"},
        {UP_DOWN_WORLD, "Up or Down", 4, "0x7CE04A", "world_updown.png"},
    };
    return all;
}

// No two markets are closed at once, and each has a category of level 1: a newcomer can always trade.
const std::vector<Market>& markets() {
    static const std::vector<Market> all = {
        {US_MARKET, "US", "0x7FDAFF", 3, 6, 2},
        {EUROPE_MARKET, "EUROPE", "0xFCE640", 1, 0, 4},
        {ASIA_MARKET, "ASIA", "0xFF9080", 2, 16, 4},
        {GLOBAL_MARKET, "GLOBAL", "0xFFFFFF", 4, 0, 0},
    };
    return all;
}

// The client has a level-up picture for each id that a level above 1 opens; ids that share a picture share a theme.
const std::vector<Category>& categories() {
    // The order gives the numbers. The 19 trading boards take instruments 1 to 76, the up-or-down
    // boards 77 to 92 and the races 93 to 100, so a category added at the end starts at 101.
    static const std::vector<Category> all = {
        {2, "Tech", "tech", SPEED_WORLD, US_MARKET, 1},
        {7, "Food", "food", SPEED_WORLD, US_MARKET, 2},
        {10, "Resources", "resources", SPEED_WORLD, US_MARKET, 5},
        {5, "Banks", "banks", SPEED_WORLD, US_MARKET, 7},
        {8, "Media", "media", SPEED_WORLD, US_MARKET, 9},
        {13, "Travel", "travel", SPEED_WORLD, US_MARKET, 12},
        {14, "Health", "health", SPEED_WORLD, US_MARKET, 16},
        {1, "Energy", "energy", SPEED_WORLD, EUROPE_MARKET, 1},
        {3, "Currencies", "currencies", SPEED_WORLD, EUROPE_MARKET, 3},
        {12, "Fashion", "fashion", SPEED_WORLD, EUROPE_MARKET, 10},
        {4, "Gadgets", "gadgets", SPEED_WORLD, ASIA_MARKET, 1},
        {9, "Motors", "motors", SPEED_WORLD, ASIA_MARKET, 4},

        {6, "Tech", "tech", LONG_WORLD, US_MARKET, 1},
        {20, "Resources", "resources", LONG_WORLD, US_MARKET, 8},
        {15, "Banks", "banks", LONG_WORLD, US_MARKET, 14},
        {11, "Energy", "energy", LONG_WORLD, EUROPE_MARKET, 1},
        {19, "Currencies", "currencies", LONG_WORLD, EUROPE_MARKET, 11},
        {17, "Gadgets", "gadgets", LONG_WORLD, ASIA_MARKET, 1},
        {22, "Motors", "motors", LONG_WORLD, ASIA_MARKET, 13},

        {18, "Currencies", "currencies", UP_DOWN_WORLD, GLOBAL_MARKET, 1},
        {23, "Resources", "resources", UP_DOWN_WORLD, GLOBAL_MARKET, 1},
        {24, "Tech", "tech", UP_DOWN_WORLD, GLOBAL_MARKET, 1},
        {29, "Food", "food", UP_DOWN_WORLD, GLOBAL_MARKET, 1},

        {25, "Tech Derby", "tech", PAIR_RACE_WORLD, GLOBAL_MARKET, 1},
        {26, "Gold Rush", "resources", PAIR_RACE_WORLD, GLOBAL_MARKET, 1},
        {27, "Road Rivals", "motors", PAIR_RACE_WORLD, GLOBAL_MARKET, 1},
        {28, "Sky Chase", "travel", PAIR_RACE_WORLD, GLOBAL_MARKET, 1},
    };
    return all;
}

const std::vector<Instrument>& instruments() {
    return boards().instruments;
}

const std::vector<SideGame>& sideGames() {
    return boards().sideGames;
}

const Market* findMarket(int id) {
    return findById(markets(), id);
}

const Category* findCategory(int id) {
    return findById(categories(), id);
}

const Instrument* findInstrument(int id) {
    return findById(instruments(), id);
}

const SideGame* findSideGame(int id) {
    return findById(sideGames(), id);
}

std::vector<int> instrumentIdsOf(int categoryId) {
    std::vector<int> ids;
    // 0 is no category but marks global instruments and bonus games, so without this check it
    // would collect all of them.
    if (!findCategory(categoryId))
        return ids;
    for (const Instrument& instrument : instruments()) {
        if (instrument.categoryId == categoryId)
            ids.push_back(instrument.id);
    }
    // Finds the ids of the up-or-down and race boards: category 18 gets none from the loop above,
    // but its four games give 77 to 80.
    for (const SideGame& game : sideGames()) {
        if (game.categoryId == categoryId)
            ids.insert(ids.end(), game.instrumentIds.begin(), game.instrumentIds.end());
    }
    return ids;
}

} // namespace vq::standin
