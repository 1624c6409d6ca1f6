/*
 * Turns rows of position data into figures, and fills in the descriptive fields from the board
 * model when the id changes.
 */
#include "missions/model/MissionTradeObjectVO.h"

#include "data/model/GameBoardModel.h"
#include "data/model/Records.h"

namespace vq {

MissionTradeObjectVO::MissionTradeObjectVO(const Value& record) {
    update(record);
}

void MissionTradeObjectVO::setId(int id) {
    if (std::exchange(m_id, id) == id)
        return;
    if (const Ref<TradeObjectVO> tradeObject = GameBoardModel::instance().getTradeObjectById(id)) {
        categoryId = tradeObject->categoryId;
        worldId = tradeObject->worldId;
        imgPath = tradeObject->imgPath;
        name = tradeObject->name;
    }
}

void MissionTradeObjectVO::update(const Value& row) {
    if (!hasEntityType(row, ENTITY_TYPE))
        return;
    setId(row["toId"].toInt());
    change = row["change"].numberOr(NOT_A_NUMBER);
    profit = row["profit"].numberOr(NOT_A_NUMBER);
    value = row["value"].numberOr(NOT_A_NUMBER);
    state = row["state"].toInt();
    // A value of 120 with a profit of 20 means 100 invested and a share of 0.2. If either figure
    // is missing, NaN carries through to both results.
    investment = value - profit;
    // With nothing invested there is no share to compute, so the earlier one stays.
    if (investment != 0)
        profitRelative = profit / investment;
}

} // namespace vq
