/*
 * Reads a side game's definition from a record and answers questions about the running game from
 * its linked trade objects. The constructor does not link them, so until that is done the getters
 * give their values for no game.
 */
#include "data/model/SideGameVO.h"

#include "data/model/Records.h"

#include <fmt/format.h>

namespace vq {

SideGameVO::SideGameVO(const Value& record) {
    if (!hasEntityType(record, ENTITY_TYPE))
        return;
    readField(record, "id", id);
    readField(record, "name", name);
    readField(record, "type", type);
    readField(record, "isActive", isActive);
    readField(record, "duration", duration);
    readField(record, "returnWin", returnWin);
    readField(record, "returnLose", returnLose);
    readField(record, "categoryId", categoryId);
}

int SideGameVO::state() const {
    // Read through volytileData() at each call and not stored, so the answer follows the trade
    // object's latest figures.
    return tradingObjects.empty() ? TradingObjectVolytileDataVO::STATE_PENDING
                                  : tradingObjects.front()->volytileData()->state;
}

int SideGameVO::timeLeft() const {
    return tradingObjects.empty() ? 0 : tradingObjects.front()->volytileData()->timeLeft();
}

double SideGameVO::investment() const {
    return tradingObjects.empty() ? -1 : tradingObjects.front()->volytileData()->investment;
}

int SideGameVO::masterTradeObjectIndex() const {
    // The size check comes first because an up/down game has one trade object and an unlinked game
    // none. If both were master, the first would win.
    for (int index : {0, 1}) {
        if (index < std::ssize(tradingObjects) && tradingObjects[index]->volytileData()->isMaster)
            return index;
    }
    return -1;
}

std::string SideGameVO::toString() const {
    return fmt::format("{{[SIDE_GAME] ID:{}, TOID:{}}}", id, tradingObjects.empty() ? -1 : tradingObjects.front()->id);
}

} // namespace vq
