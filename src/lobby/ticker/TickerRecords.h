#pragma once

#include "runtime/base/Value.h"

// The records behind the ticker's items.
namespace vq {

class TradeObjectVO;
class UserProfile;

class tickerBaseVO : public Object {
public:
    int id = 0;
};

/// A news item or, with only a link and an image, a promotion.
class NewsVO : public tickerBaseVO {
public:
    std::string title;
    std::string body; ///< HTML.
    std::string link;
    std::string image;
    bool isPromotion = false;
};

/// One trade of one player.
class GameFeedVO : public tickerBaseVO {
public:
    static constexpr int ENTITY_TYPE = 55;

    explicit GameFeedVO(const Value& record);

    double timestamp = 0;
    std::string intId; ///< The trader's.
    int tradeUpdateType = 0;
    int toId = 0;
    double amount = 0;
    int worldId = 0;
    int categoryId = 0;
    Ref<TradeObjectVO> tradeObject; ///< Null when the game has none of that id.
    Ref<UserProfile> user;
};

/// One statistic of one trade object.
class GameFeedAggregatedVO : public tickerBaseVO {
public:
    static constexpr int METIC_MOST_ACTIVE = 1;
    static constexpr int METIC_MOST_MONEY_INVESTEDE = 2;
    static constexpr int METIC_MOST_PROFITABLE = 3;
    static constexpr int METIC_MOST_LOSING = 4;

    explicit GameFeedAggregatedVO(const Value& record);

    int toId = 0;
    double amount = 0;
    int metric = 0;
    std::string intervalType;
    Ref<TradeObjectVO> tradeObject; ///< Null when the game has none of that id.
};

/// One item of the strip.
struct TickerItemVO {
    static constexpr int TICKER_TYPE_ALL = 0;
    static constexpr int TICKER_TYPE_NEWS = 1;
    static constexpr int TICKER_TYPE_SOCIAL_USER = 2;
    static constexpr int TICKER_TYPE_SOCIAL_TO = 3;
    static constexpr int TICKER_TYPE_PORTFOLIO = 4;
    static constexpr int TICKER_TYPE_PROMOTION = 5;

    int id = -1;
    int type = TICKER_TYPE_ALL;
    std::string body = {}; ///< HTML.
    std::string iconPath = {};
    Ref<Object> data = {}; ///< The record that it was made from.
    /// The body with its figure in ever shorter forms, the fullest first, where it holds one.
    std::vector<std::string> bodyForms = {};
};

} // namespace vq
