/*
 * Collects the ticker's records from several requests and announces them part by part.
 * `updateData` notes the parts it asks for in `m_outstandingParts`; each answer rebuilds its own
 * list and ends in `finishPart`, which sends `TICKER_UPDATE` when the last noted part is in. Two
 * parts take more than one step: the game feed waits for the accounts of players it does not know
 * yet, and the statistics are fetched for ten minutes and then for one hour. Trade objects are
 * looked up in `GameBoardModel` and may be null in the feeds.
 */
#include "lobby/ticker/TickerModel.h"

#include "core/Logger.h"
#include "core/config/Config.h"
#include "data/actions/LobbyRequests.h"
#include "data/actions/PortfolioRequests.h"
#include "data/actions/SessionRequests.h"
#include "data/model/GameBoardModel.h"
#include "data/model/TradeObjectVO.h"
#include "data/model/UserModel.h"
#include "data/model/UserProfile.h"
#include "runtime/base/Clock.h"
#include "runtime/base/Globals.h"
#include "runtime/base/Xml.h"
#include "runtime/net/Http.h"

#include <algorithm>

namespace vq {

namespace {

constexpr int FEED_TIMEOUT_SECONDS = 2000;

ErrorCallback logsFailureOf(const char* part) {
    // The callback runs later and keeps `part` as a bare pointer, so pass text that lives long
    // enough, such as a literal.
    return detached([part](const Error& error) { Logger::error(error.message(), std::string("Ticker ") + part); });
}

void drop(Ref<SrvBaseAction>& request) {
    if (request)
        std::exchange(request, nullptr)->dispose();
}

template <class Record>
Ref<Record> withId(const std::vector<Ref<Record>>& records, int id) {
    const auto found = std::ranges::find_if(records, [id](const Ref<Record>& record) { return record->id == id; });
    // Null when no record has this id.
    return found == records.end() ? nullptr : *found;
}

std::vector<XmlElement> entriesOf(const XmlElement& file, std::string_view section) {
    const XmlElement* element = file.child(section);
    // A missing section counts as an empty one, so the file may leave out either.
    return element ? element->children : std::vector<XmlElement>();
}

Ref<NewsVO> readNews(const XmlElement& entry, bool isPromotion) {
    auto news = make<NewsVO>();
    news->link = entry.childText("link");
    news->image = entry.childText("image");
    news->isPromotion = isPromotion;
    // For a promotion only the link and the picture are read.
    if (!isPromotion) {
        news->title = entry.childText("title");
        news->body = entry.childText("body");
    }
    return news;
}

} // namespace

TickerModel& TickerModel::instance() {
    return global<TickerModel>();
}

// Searches the latest feed only: each answer replaces the list and hands out new ids.
Ref<GameFeedVO> TickerModel::getGameFeed(int id) const {
    return withId(m_gameFeeds, id);
}

Ref<GameFeedAggregatedVO> TickerModel::getGameFeedAggregated(int id) const {
    return withId(m_gameFeedsAggregated, id);
}

void TickerModel::updateData(const TickerParts& parts) {
    // A new round forgets what the last one was still waiting for.
    m_outstandingParts.clear();
    // Notes the part before its request goes out, then returns the flag so that the call can serve
    // as the condition.
    const auto awaits = [this](bool isAsked, const char* type) {
        if (isAsked)
            m_outstandingParts.emplace_back(type);
        return isAsked;
    };
    if (awaits(parts.news, TickerEvent::NEWS_UPDATE))
        updateNews();
    if (awaits(parts.gameFeed, TickerEvent::GAME_FEED_UPDATE))
        updateGameFeed();
    if (awaits(parts.gameFeedAggregated, TickerEvent::GAME_FEED_AGGREGATED_UPDATE))
        updateGameFeedAgregated();
    if (awaits(parts.portfolio, TickerEvent::PORTFOLIO_UPDATE))
        updatePortfolio();
    awaits(parts.promotions, TickerEvent::PROMOTIONS_UPDATE);
}

void TickerModel::cancelRequests() {
    // With no part noted, an answer that still arrives sends its own event but no `TICKER_UPDATE`.
    m_outstandingParts.clear();
    drop(m_feedRequest);
    drop(m_aggregatedRequest);
    drop(m_portfolioRequest);
}

void TickerModel::finishPart(std::string_view type) {
    dispatchEvent(Event(type));
    // With news and portfolio noted, the news answer sends only its own event, as one part
    // remains; the portfolio answer then empties the list and sends `TICKER_UPDATE` too. A part
    // that was not noted never triggers it.
    if (std::erase(m_outstandingParts, type) > 0 && m_outstandingParts.empty())
        dispatchEvent(Event(TickerEvent::TICKER_UPDATE));
}

void TickerModel::updateNews() {
    // The random number keeps any cache from answering.
    const std::string folder = Config::Instance().getValueFor(Config::KEY_CLIENT_FOLDER_URL).toText();
    // Nothing is put between the folder and the path, so the configured address has to end in a
    // slash.
    httpGet(folder + "news/Ticker.xml?" + numberToText(randomFraction()), {this, &TickerModel::handleNews},
            logsFailureOf("news"));
}

void TickerModel::handleNews(const std::string& xml) {
    const auto file = parseXml(xml);
    // A malformed file leaves the previous items in place.
    if (!file)
        return logsFailureOf("news")(Error("The file is not well-formed"));
    // News and promotions share one list, with the news first.
    m_newsItems.clear();
    for (const XmlElement& entry : entriesOf(*file, "breakingNews"))
        m_newsItems.push_back(readNews(entry, false));
    for (const XmlElement& entry : entriesOf(*file, "promotions"))
        m_newsItems.push_back(readNews(entry, true));
    finishPart(TickerEvent::NEWS_UPDATE);
}

void TickerModel::updateGameFeed() {
    // One feed request is held at a time; an earlier one, perhaps with another filter, is disposed
    // of first.
    drop(m_feedRequest);
    m_feedRequest =
        make<SrvActionGetGameFeed>(m_filter.filterType, m_filter.criteria, Callback{this, &TickerModel::handleGameFeed},
                                   logsFailureOf("game feed"), FEED_TIMEOUT_SECONDS);
}

void TickerModel::handleGameFeed(const Value& rows) {
    m_gameFeeds.clear();
    for (const Value& row : rows.items()) {
        const auto trade = m_gameFeeds.emplace_back(make<GameFeedVO>(row));
        // Ids come from a running counter, so a new feed does not reuse those of the last. They
        // are given before the sort and so follow the order of the answer, not of time.
        trade->id = ++m_lastFeedId;
        trade->tradeObject = GameBoardModel::instance().getTradeObjectById(trade->toId);
    }
    // Largest timestamp first, and equal ones keep their order: 10, 30a, 30b becomes 30a, 30b, 10.
    std::ranges::stable_sort(m_gameFeeds, std::greater(),
                             [](const Ref<GameFeedVO>& trade) { return trade->timestamp; });
    for (const Ref<GameFeedVO>& trade : m_gameFeeds)
        trade->user = profileOf(trade->intId);
    // When all players are known no account answer will follow, so the part is finished here.
    // Otherwise `stopWaitingFor` does it after the last account.
    if (m_pendingPlayers.empty())
        finishPart(TickerEvent::GAME_FEED_UPDATE);
}

Ref<UserProfile> TickerModel::profileOf(const std::string& intId) {
    // A player whose account has been read is not asked for again.
    if (m_knownPlayers.contains(intId))
        return m_knownPlayers[intId];
    // Makes an empty slot if there is none. A filled one means that the request is under way, so
    // three trades by one new player share one profile and one request.
    Ref<UserProfile>& profile = m_pendingPlayers[intId];
    if (profile)
        return profile;
    profile = make<UserProfile>();
    profile->intId = intId;
    make<SrvActionGetUserAccount>(intId, Callback{this, [this, intId](const Value& row) { handleAccount(intId, row); }},
                                  ErrorCallback{this, [this, intId](const Error& error) {
                                                    // A failure ends the wait too, or one player would
                                                    // hold back the whole feed. The player does not
                                                    // become known, so a later feed asks again.
                                                    logsFailureOf("account")(error);
                                                    stopWaitingFor(intId);
                                                }});
    return profile;
}

void TickerModel::handleAccount(const std::string& intId, const Value& account) {
    // The same object goes from pending to known, so trades that already hold it see the fields
    // set below. They are set before `stopWaitingFor`, which may announce the feed.
    const Ref<UserProfile> profile = m_knownPlayers[intId] = m_pendingPlayers.at(intId);
    profile->profileImg = account["avatar"].toText();
    profile->extId = account["extId"].toText();
    profile->firstName = account["firstname"].toText();
    profile->lastName = account["lastname"].toText();
    stopWaitingFor(intId);
}

void TickerModel::stopWaitingFor(const std::string& intId) {
    m_pendingPlayers.erase(intId);
    if (m_pendingPlayers.empty())
        finishPart(TickerEvent::GAME_FEED_UPDATE);
}

void TickerModel::updateGameFeedAgregated() {
    // Starts a chain of two: `handleTenMinutes` asks for the hour, and `handleHour` finishes the
    // part.
    requestAggregated(INTERVAL_TYPE_10_MIN, {this, &TickerModel::handleTenMinutes});
}

void TickerModel::requestAggregated(const char* intervalType, const Callback& success) {
    // Both steps share one slot, so the request for the hour replaces the one just answered.
    drop(m_aggregatedRequest);
    m_aggregatedRequest =
        make<SrvActionGetGameFeedAggregated>(m_filter.filterType, m_filter.criteria, intervalType, success,
                                             logsFailureOf("statistics"), FEED_TIMEOUT_SECONDS);
}

void TickerModel::handleTenMinutes(const Value& rows) {
    // Cleared in the first step only, since `handleHour` adds to the same list.
    m_gameFeedsAggregated.clear();
    addAggregated(rows);
    requestAggregated(INTERVAL_TYPE_1_HOUR, {this, &TickerModel::handleHour});
}

void TickerModel::handleHour(const Value& rows) {
    addAggregated(rows);
    finishPart(TickerEvent::GAME_FEED_AGGREGATED_UPDATE);
}

void TickerModel::addAggregated(const Value& rows) {
    for (const Value& row : rows.items()) {
        const auto statistic = m_gameFeedsAggregated.emplace_back(make<GameFeedAggregatedVO>(row));
        // The counter runs on through both steps, so their ids do not clash.
        statistic->id = ++m_lastAggregatedId;
        statistic->tradeObject = GameBoardModel::instance().getTradeObjectById(statistic->toId);
    }
}

void TickerModel::updatePortfolio() {
    drop(m_portfolioRequest);
    // The player's id is held as text and is turned into an integer for this request.
    m_portfolioRequest =
        make<SrvActionUpdatePortfolio>(toInt(textToNumber(UserModel::current()->intId)), false,
                                       Callback{this, &TickerModel::handlePortfolio}, logsFailureOf("portfolio"));
}

void TickerModel::handlePortfolio(const Value& rows) {
    m_portfolioItems.clear();
    for (const Value& row : rows.items()) {
        const Ref<TradeObjectVO> tradeObject = GameBoardModel::instance().getTradeObjectById(row["toId"].toInt());
        // Without a trade object there is nowhere to put the row's figures, so the row is left
        // out.
        if (!tradeObject)
            continue;
        // The figures are written into the object that `GameBoardModel` returned, and the list
        // below holds that same object, so the ticker keeps no separate record of them.
        TradingObjectVolytileDataVO& live = *tradeObject->volytileData();
        live.value = row["value"].toNumber();
        live.change = row["change"].toNumber();
        live.dailyChange = row["dailyChange"].toNumber();
        live.price = row["price"].toNumber();
        live.profit = row["profit"].toNumber();
        m_portfolioItems.push_back(tradeObject);
    }
    finishPart(TickerEvent::PORTFOLIO_UPDATE);
}

} // namespace vq
