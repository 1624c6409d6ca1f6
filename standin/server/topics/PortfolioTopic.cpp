/*
 * Lists the positions of a player as full rows, short state rows, quotes or mission rows. Handlers
 * first gather positions through filtered, which applies the optional game filters of the request,
 * and then turn them into JSON through rowsOf with a row function of their choice. The three
 * whole-portfolio handlers serve the account that the request names, while those for a category or
 * a list of instruments serve the caller alone. Nothing here changes a position.
 */
#include "standin/server/topics/Rows.h"
#include "standin/server/topics/Topics.h"
#include <algorithm>

namespace vq::standin {
namespace {

/// The client looks for its bonus games in replies to the filter for ordinary games.
bool passesFilters(const Position& position, int gameType, int sideGameType) {
    // The exception works one way: a filter for ordinary games also lets bonus games through, but
    // a filter for bonus games lets no ordinary ones through.
    const bool isBonusAmongOrdinary = gameType == ORDINARY_GAME && position.gameType == BONUS_GAME;
    if (gameType != 0 && gameType != position.gameType && !isBonusAmongOrdinary)
        return false;
    const SideGame* game = findSideGame(position.sideGameId);
    // The side game filter can only reject a position that belongs to a known side game, so an
    // ordinary position passes it whatever type was asked for.
    return sideGameType == 0 || !game || game->type == sideGameType;
}

std::vector<Position> filtered(const Call& call, const Account& owner) {
    // Zero means no filter, which is also what a request without the argument gets.
    const int gameType = call.arguments.integerOr("gameType", 0);
    const int sideGameType = call.arguments.integerOr("sideGameType", 0);
    std::vector<Position> positions = call.positionsOf(owner);
    std::erase_if(positions, [&](const Position& held) { return !passesFilters(held, gameType, sideGameType); });
    return positions;
}

// Narrows the caller's filtered positions to the given instruments. An empty list of ids leaves no
// positions at all.
std::vector<Position> ownOnInstruments(const Call& call, const std::vector<int>& ids) {
    std::vector<Position> positions = filtered(call, call.account);
    std::erase_if(positions, [&](const Position& held) {
        return std::find(ids.begin(), ids.end(), held.instrumentId) == ids.end();
    });
    return positions;
}

// The row function is a plain function pointer, so a new kind of row needs a free function with
// this signature. Starting from an array makes an empty portfolio answer with [] and not null.
Json rowsOf(const Call& call, const std::vector<Position>& positions, Json (*toRow)(const Call&, const Position&)) {
    Json rows = Json::array();
    for (const Position& position : positions)
        rows.push_back(toRow(call, position));
    return rows;
}

/// It has no "entityType", since the client copies its fields over those of the position's row.
Json stateRow(const Call& call, const Position& position) {
    // The price is taken once, so the state price and the percentage in a row cannot disagree.
    const double price = position.priceAt(call.game.prices, call.now);
    Json row = {
        {"id", position.id},
        {"tradingObjectId", position.instrumentId},
        {"gameType", position.gameType},
        {"state", position.state},
        {"statePrice", rounded(price)},
        {"statePercentChange", rounded(position.changeAt(price))},
    };
    if (const SideGame* game = findSideGame(position.sideGameId))
        row["sideGameType"] = game->type;
    return row;
}

// Adapts quoteRow, which takes an instrument, to the signature that rowsOf expects.
Json quoteRowOfPosition(const Call& call, const Position& position) {
    return quoteRow(call, position.instrument());
}

/// The missions take only rows without an entity type for their own records.
Json missionRow(const Call& call, const Position& position) {
    Json row = positionRow(call, position);
    row.erase("entityType");
    return row;
}

Json allPositions(Call& call) {
    return rowsOf(call, filtered(call, call.namedAccount()), positionRow);
}

Json allStates(Call& call) {
    return rowsOf(call, filtered(call, call.namedAccount()), stateRow);
}

Json portfolioQuotes(Call& call) {
    return rowsOf(call, filtered(call, call.namedAccount()), quoteRowOfPosition);
}

Json statesOfCategory(Call& call) {
    const int categoryId = call.arguments.integer("id");
    // An unknown category is refused, whereas a known one in which the caller holds nothing gives
    // an empty list.
    if (!findCategory(categoryId))
        throw Refusal(PROCESSING_FAILED, "There is no such category.");
    return rowsOf(call, ownOnInstruments(call, instrumentIdsOf(categoryId)), stateRow);
}

/// The boards and the missions both send this type. Only the boards name a game type.
Json positionsByInstrument(Call& call) {
    std::vector<Position> positions = ownOnInstruments(call, call.arguments.integers("toIds"));
    // A game type in the request has already been applied by filtered, so these positions are
    // final. Without one, all game types have come through, and the step below keeps just the
    // ordinary ones, dropping bonus games too.
    if (call.arguments.mentions("gameType"))
        return rowsOf(call, positions, positionRow);
    std::erase_if(positions, [](const Position& held) { return held.gameType != ORDINARY_GAME; });
    return rowsOf(call, positions, missionRow);
}

} // namespace

void addPortfolioTopic(Game& game) {
    game.handlers[POSITIONS] = allPositions;
    game.handlers[POSITION_STATES] = allStates;
    game.handlers[PORTFOLIO_QUOTES] = portfolioQuotes;
    game.handlers[POSITION_STATES_OF_CATEGORY] = statesOfCategory;
    game.handlers[POSITIONS_BY_INSTRUMENT] = positionsByInstrument;
}

} // namespace vq::standin
