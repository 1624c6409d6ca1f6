/*
 * Fills a trade object from its server record, then passes later rows on to the parts that change:
 * the volatile figures, the day's graph and the exchange. Those parts are updated in place, so
 * whoever holds the object or its figures sees the new values.
 */
#include "data/model/TradeObjectVO.h"

#include "core/config/Config.h"
#include "data/model/Records.h"

#include <algorithm>
#include <fmt/format.h>

namespace vq {

TradeObjectVO::TradeObjectVO(const Value& record) {
    if (!hasEntityType(record, ENTITY_TYPE))
        return;
    readField(record, "id", id);
    readField(record, "categoryId", categoryId);
    readField(record, "worldId", worldId);
    readField(record, "geolocationId", geolocationId);
    readField(record, "imgRegular", imgRegular);
    readField(record, "isActive", isActive);
    readField(record, "name", name);
    readField(record, "displayOrder", displayOrder);
    imgPath = Config::assetUrl(record["imgPath"].toText());
    // The exchange's values lie among the trade object's own, under other keys. They are repacked
    // as an exchange record so that the one update() serves here and in populateExchangeData().
    exchangeData->update(Value::record({{"entityType", ExchangeVO::ENTITY_TYPE},
                                        {"id", record["exchangeId"]},
                                        {"status", record["exchStatus"]},
                                        {"nextStatus", record["nextStatusChangeLeftTime"]}}));
}

void TradeObjectVO::populateVolyntileData(const Value& record) {
    m_volytileData->update(record);
    m_volytileData->isBest = false;
    m_volytileData->isWorst = false;
}

void TradeObjectVO::populateGraphData(const Value& record) {
    const Value series = record["series"];
    // Returns before the clearing below, so a reply without a usable series leaves the earlier
    // graph standing. A lone number counts as a series of one point.
    if (!series || !(series.isText() || series.isNumber()))
        return;
    const std::string text = series.toText();
    graphData.clear();
    // "1.5,,2" is cut into "1.5", "" and "2", and the empty piece is skipped, leaving 1.5 and 2.
    // Without a further comma the end is the text's size, so the next start lies past it and the
    // loop stops.
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find(',', start), text.size());
        if (const Value point = text.substr(start, end - start); readsAsNumber(point))
            graphData.push_back(point.toNumber());
        start = end + 1;
    }
}

void TradeObjectVO::populateExchangeData(const Value& record) {
    exchangeData->update(record);
}

std::string TradeObjectVO::toString() const {
    return fmt::format("[TradeObjectVO{}, {}]", id, categoryId);
}

} // namespace vq
