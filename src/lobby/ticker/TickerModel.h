#pragma once

#include "lobby/ticker/TickerRecords.h"
#include "runtime/base/EventDispatcher.h"

#include <map>

namespace vq {

class SrvBaseAction;

/// The types of the events of `TickerModel`: one for each part of a refresh, and one for the whole.
struct TickerEvent {
    static constexpr const char* TICKER_UPDATE = "tickerUpdate";
    static constexpr const char* NEWS_UPDATE = "gameNewsUpdate";
    static constexpr const char* GAME_FEED_UPDATE = "gameFeedUpdate";
    static constexpr const char* GAME_FEED_AGGREGATED_UPDATE = "gameFeedAggregatedUpdate";
    static constexpr const char* PORTFOLIO_UPDATE = "portfolioUpdate";
    static constexpr const char* PROMOTIONS_UPDATE = "promotionsUpdate";
};

struct TickerParts {
    bool news = true;
    bool gameFeed = true;
    bool gameFeedAggregated = true;
    bool portfolio = true;
    /// Nothing fills this part, so a refresh that asks for it never closes.
    bool promotions = false;
};

/// Gathers what the web layout's ticker shows. A part that fails is logged, and its refresh never closes.
class TickerModel : public EventDispatcher {
public:
    static constexpr const char* FILTER_TYPE_ALL = "0";
    static constexpr const char* FILTER_TYPE_WORLD = "1";
    static constexpr const char* FILTER_TYPE_CATEGORY = "2";
    static constexpr const char* INTERVAL_TYPE_ALL = "0";
    static constexpr const char* INTERVAL_TYPE_10_MIN = "1";
    static constexpr const char* INTERVAL_TYPE_1_HOUR = "2";
    static constexpr const char* INTERVAL_TYPE_12_HOUR = "3";

    struct Filter {
        std::string filterType = FILTER_TYPE_ALL;
        std::string criteria; ///< The id of the world or category.
        std::string intervalType = INTERVAL_TYPE_ALL;

        bool operator==(const Filter&) const = default;
    };

    static TickerModel& instance();

    const Filter& filter() const { return m_filter; }
    void init(const Filter& filter) { m_filter = filter; }

    const std::vector<Ref<NewsVO>>& newsItems() const { return m_newsItems; }
    /// Newest first.
    const std::vector<Ref<GameFeedVO>>& gameFeeds() const { return m_gameFeeds; }
    /// Those of the last 10 minutes, then those of the last hour.
    const std::vector<Ref<GameFeedAggregatedVO>>& gameFeedsAggregated() const { return m_gameFeedsAggregated; }
    const std::vector<Ref<TradeObjectVO>>& portfolioItems() const { return m_portfolioItems; }
    Ref<GameFeedVO> getGameFeed(int id) const;
    Ref<GameFeedAggregatedVO> getGameFeedAggregated(int id) const;

    /// Opens a refresh, and forgets one that is still open.
    void updateData(const TickerParts& parts = {});
    void updateNews();
    void updateGameFeed();
    void updateGameFeedAgregated();
    void updatePortfolio();
    /// Drops the open refresh and its requests, so that no follow-up request is sent after a logout.
    void cancelRequests();

private:
    friend struct Maker;
    TickerModel() = default;

    void handleNews(const std::string& xml);
    void handleGameFeed(const Value& rows);
    Ref<UserProfile> profileOf(const std::string& intId);
    void handleAccount(const std::string& intId, const Value& account);
    void stopWaitingFor(const std::string& intId);
    void requestAggregated(const char* intervalType, const Callback& success);
    void handleTenMinutes(const Value& rows);
    void handleHour(const Value& rows);
    void addAggregated(const Value& rows);
    void handlePortfolio(const Value& rows);
    void finishPart(std::string_view type);

    Filter m_filter;
    std::vector<Ref<NewsVO>> m_newsItems;
    std::vector<Ref<GameFeedVO>> m_gameFeeds;
    std::vector<Ref<GameFeedAggregatedVO>> m_gameFeedsAggregated;
    std::vector<Ref<TradeObjectVO>> m_portfolioItems;
    std::map<std::string, Ref<UserProfile>> m_knownPlayers;
    std::map<std::string, Ref<UserProfile>> m_pendingPlayers;
    std::vector<std::string_view> m_outstandingParts;
    Ref<SrvBaseAction> m_feedRequest;
    Ref<SrvBaseAction> m_aggregatedRequest;
    Ref<SrvBaseAction> m_portfolioRequest;
    int m_lastFeedId = 0;
    int m_lastAggregatedId = 0;
};

} // namespace vq
