#pragma once

#include "data/model/ExchangeVO.h"
#include "data/model/TradingObjectVolytileDataVO.h"

#include <string>
#include <vector>

namespace vq {

/// One tradable instrument. Every screen shares the same record, which the board model updates in place.
class TradeObjectVO : public Object {
public:
    static constexpr int ENTITY_TYPE = 5;

    /// A record of another entity type leaves every field at its default.
    explicit TradeObjectVO(const Value& record = {});

    /// Never null.
    virtual const Ref<TradingObjectVolytileDataVO>& volytileData() { return m_volytileData; }

    /// Whether this is the tutorial's scripted instrument.
    virtual bool isMocked() const { return false; }

    /// Hands a polled row to the volatile data and clears its best and worst marks.
    void populateVolyntileData(const Value& record);
    /// Takes the comma-separated "series" of a day-series reply, unless it is empty.
    void populateGraphData(const Value& record);
    void populateExchangeData(const Value& record);

    std::string toString() const;

    int id = -1;
    int categoryId = -1;
    int worldId = -1; ///< -1 when it stands in no category.
    int geolocationId = -1;
    std::string imgPath;    ///< The full address of the logo.
    std::string imgRegular; ///< A file name on the asset server.
    bool isActive = false;
    std::string name;
    int displayOrder = -1;
    std::vector<double> graphData; ///< The day's series, oldest first.
    const Ref<ExchangeVO> exchangeData = make<ExchangeVO>();

private:
    const Ref<TradingObjectVolytileDataVO> m_volytileData = make<TradingObjectVolytileDataVO>();
};

using TradeObjectList = std::vector<Ref<TradeObjectVO>>;

} // namespace vq
