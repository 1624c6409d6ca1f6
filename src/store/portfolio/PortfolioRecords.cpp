/*
 * Turns a portfolio reply into the records that the table lists, looking up names and logos in the
 * Universe by id, and writes coin amounts as dollar text.
 */
#include "store/portfolio/PortfolioRecords.h"

#include "core/text/CurrencyFormater.h"
#include "data/model/GameBoardModel.h"
#include "data/model/Universe.h"

namespace vq {

std::vector<Value> portfolioRecordsOf(const Value& reply) {
    std::vector<Value> records;
    for (const Value& record : reply.items()) {
        // Rows of another game type are dropped before any lookup.
        if (record["gameType"].toInt() != GameBoardModel::GAME_TYPE_GENERIC)
            continue;
        const Value tradeObject = Universe::shared().getElement(Universe::ITEM_TYPE_TRADING_OBJECT, record["id"]);
        record.set("name", tradeObject["name"]);
        record.set("logo", tradeObject["imgPath"]);
        records.push_back(record);
    }
    return records;
}

std::string moneyText(double coins) {
    return CurrencyFormater::format(coins, "$");
}

} // namespace vq
