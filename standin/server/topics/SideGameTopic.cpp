/*
 * Runs the games that hold a position on each of their instruments: up-down games and pair races.
 * Starting one opens all its positions together and charges a single bid; collecting it later pays
 * out the master position and closes the rest. The master is the position that the player's stake
 * rides on, so each start handler has to choose it.
 */
#include "standin/server/topics/Bids.h"
#include "standin/server/topics/Rows.h"
#include "standin/server/topics/Topics.h"
#include <algorithm>

namespace vq::standin {
namespace {

// A game without a category is a bonus game. Positions store this type, and the portfolio filters
// go by it.
GameType gameTypeOf(const SideGame& game) {
    return game.categoryId == 0 ? BONUS_GAME : SIDE_GAME;
}

// The game must be of the type that the handler serves, so an up-down request cannot start or
// collect a race. The client's game type must also agree with the derived one.
const SideGame& readGame(const Call& call, SideGameType type) {
    const SideGame* game = findSideGame(call.arguments.integer("gameId"));
    if (!game || game->type != type || call.arguments.integer("gameType") != gameTypeOf(*game))
        throw Refusal(PROCESSING_FAILED, "There is no such game.");
    return *game;
}

// The masterId must be among the game's instruments, or no master row is returned; both callers
// see to that. Every position records the full bid, yet it is charged once: a race of two with a
// bid of 100 opens two positions of 100 and costs 100.
Json start(Call& call, const SideGame& game, int masterId, Direction direction) {
    const int64_t bid = readBid(call);
    Json masterRow;
    for (const int instrumentId : game.instrumentIds) {
        if (call.game.positions.find(call.account.id, instrumentId, call.now))
            call.refuseAsDone(ALREADY_STARTED, "This game has already started.");
        Position position{
            .accountId = call.account.id,
            .instrumentId = instrumentId,
            .gameType = gameTypeOf(game),
            .sideGameId = game.id,
            .isMaster = instrumentId == masterId,
            .direction = direction,
            .bid = bid,
        };
        call.game.hours.requireOpen(position.instrument(), call.now);
        call.game.positions.open(position, call.now);
        if (position.isMaster)
            masterRow = positionRow(call, position);
    }
    chargeBid(call, bid);
    return masterRow;
}

Json collect(Call& call, const SideGame& game) {
    Json reply;
    for (const Position& position : call.game.positions.of(call.account.id, call.now)) {
        if (position.sideGameId != game.id)
            continue;
        // Nothing of a running game can be collected, whether the position is the master or not.
        if (position.state == RUNNING)
            throw Refusal(PROCESSING_FAILED, "This game is still running.");
        if (position.isMaster)
            reply = {{"tradeObjectId", position.instrumentId}, {"value", payOut(call, position)}};
        else
            call.game.positions.close(position);
    }
    // The reply is filled only by the master, so it is still null when the player holds no master
    // of this game.
    if (reply.is_null())
        call.refuseAsDone(ALREADY_COLLECTED, "This game has already been collected.");
    return reply;
}

Json startUpDown(Call& call) {
    const SideGame& game = readGame(call, UP_DOWN_GAME);
    return start(call, game, game.instrumentIds.front(), readDirection(call));
}

Json startRace(Call& call) {
    const SideGame& race = readGame(call, PAIR_RACE);
    const int chosenId = call.arguments.integer("toId");
    if (std::count(race.instrumentIds.begin(), race.instrumentIds.end(), chosenId) == 0)
        throw Refusal(PROCESSING_FAILED, "That instrument is not in this race.");
    // In a race the player picks an instrument and not a direction, so all its positions go up and
    // the choice decides the master.
    return start(call, race, chosenId, UP);
}

Json collectUpDown(Call& call) {
    return collect(call, readGame(call, UP_DOWN_GAME));
}

Json collectRace(Call& call) {
    return collect(call, readGame(call, PAIR_RACE));
}

} // namespace

void addSideGameTopic(Game& game) {
    game.handlers[START_UP_DOWN] = startUpDown;
    game.handlers[COLLECT_UP_DOWN] = collectUpDown;
    game.handlers[START_RACE] = startRace;
    game.handlers[COLLECT_RACE] = collectRace;
}

} // namespace vq::standin
