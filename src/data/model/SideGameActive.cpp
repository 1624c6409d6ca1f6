/*
 * Copies a position row into the running game. Keys that the row lacks keep their last value, so
 * the same object can be updated poll after poll. The three coin amounts are made whole on the
 * way.
 */
#include "data/model/SideGameActive.h"

#include "data/model/Records.h"

namespace vq {

void SideGameActive::update(const Value& row) {
    readField(row, "toId", toId);
    readField(row, "change", change);
    readField(row, "state", state);
    readField(row, "price", price);
    readField(row, "gameType", gameType);
    readField(row, "sideGameId", sideGameId);
    readField(row, "sideGameType", sideGameType);
    readField(row, "interval", interval);
    readField(row, "isMaster", isMaster);
    readField(row, "timeLeft", timeLeft);
    readField(row, "win", win);
    readWholeCoins(row, "value", value);
    readWholeCoins(row, "profit", profit);
    readWholeCoins(row, "investment", investment);
}

} // namespace vq
