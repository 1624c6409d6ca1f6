/*
 * Sits between the ticker's model and its view. `refresh` asks the model for new data; when the
 * model reports `TICKER_UPDATE`, `handleUpdate` turns its records into items for the view and
 * starts the timer for the next refresh. A change of lobby screen sets a new filter and refreshes
 * at once. Each item carries its source record, and on a click `handleClick` uses the record's
 * type to choose between a link, a portfolio and a game board. Listeners exist only while a view
 * is attached.
 */
#include "lobby/ticker/TickerMediator.h"

#include "core/events/AppEventDispatcher.h"
#include "core/events/EventWithData.h"
#include "core/text/FigureForms.h"
#include "core/text/Lexicon.h"
#include "core/text/StringUtils.h"
#include "data/model/GameBoardModel.h"
#include "data/model/TradeObjectVO.h"
#include "data/model/UserModel.h"
#include "data/model/UserProfile.h"
#include "lobby/ticker/TickerView.h"
#include "runtime/host/Host.h"
#include "runtime/text/Html.h"
#include "store/StoreCommands.h"
#include "ui/navigation/NavigationCommands.h"

#include <fmt/format.h>

namespace vq {

namespace {

constexpr Milliseconds SHORTEST_REFRESH_DELAY = 60s;
constexpr Milliseconds REFRESH_DELAY_PER_ITEM = 7s;
constexpr int MONEY = StringUtils::CURRENCY_SIGN_MINUS | StringUtils::CURRENCY_USE_COMMA;

/// Fills each placeholder at its first place, in one pass, so that a name that looks like one stays as it is.
std::string fillIn(std::string_view text, std::map<std::string_view, std::string> values) {
    std::string filled;
    while (!text.empty()) {
        // Tries the text up to the next closing brace as a key. In "{name} sold {TOName}" the
        // first try is "{name}", a key; at the "s" it is "sold {TOName}", no key, so one character
        // is copied. With no brace left, `npos + 1` is 0 and the empty text matches no key.
        const auto value = values.find(text.substr(0, text.find('}') + 1));
        if (value == values.end()) {
            filled += text.front();
            text.remove_prefix(1);
        } else {
            // Only the value is escaped; the wording around it is copied as it stands.
            filled += escapeHtml(value->second);
            text.remove_prefix(value->first.size());
            // A used key is dropped, so a second "{name}" in the wording stays as plain text.
            values.erase(value);
        }
    }
    return filled;
}

TickerItemVO itemOf(const Ref<NewsVO>& news) {
    return {news->id, TickerItemVO::TICKER_TYPE_NEWS, news->body, news->image, news};
}

// The change is green whatever its sign.
TickerItemVO itemOf(const Ref<TradeObjectVO>& position) {
    const TradingObjectVolytileDataVO& live = *position->volytileData();
    const std::vector<std::string> bodies =
        FigureForms::pair(FigureForms::currency(live.value, "$", MONEY, StringUtils::ALL_DECIMALS),
                          FigureForms::percent(live.change, "%", StringUtils::CURRENCY_SIGN_MINUS, 2),
                          [&](const std::string& value, const std::string& change) {
                              // The name is escaped because it goes into markup; the two figures
                              // are inserted as `FigureForms` made them.
                              return fmt::format("{}<br/>{} <font color='#34a700'>({})</font>",
                                                 escapeHtml(position->name), value, change);
                          });
    // The first form becomes the body and the whole list goes along with it, so the list must not
    // be empty.
    return {position->id, TickerItemVO::TICKER_TYPE_PORTFOLIO, bodies.front(), position->imgPath, position, bodies};
}

TickerItemVO itemOf(const Ref<GameFeedVO>& trade) {
    // The type picks the wording: type 2 looks up the key that ends in `BODY_UPDATE_TAPE_2`.
    const std::string wording =
        Lexicon::get("Ticker.SocialUser.BODY_UPDATE_TAPE_" + std::to_string(trade->tradeUpdateType));
    const std::vector<std::string> bodies = FigureForms::within(
        FigureForms::currency(trade->amount, "", StringUtils::CURRENCY_SIGN_MINUS, StringUtils::ALL_DECIMALS),
        [&](const std::string& amount) {
            // Reads the trade object without a test, as `itemsOf` passes on only trades that have
            // one.
            return fillIn(
                wording,
                {{"{name}", trade->user->firstName}, {"{amount}", amount}, {"{TOName}", trade->tradeObject->name}});
        });
    return {trade->id, TickerItemVO::TICKER_TYPE_SOCIAL_USER, bodies.front(), trade->user->profileImg, trade, bodies};
}

TickerItemVO itemOf(const Ref<GameFeedAggregatedVO>& statistic) {
    // The interval is a looked-up text too, and is then filled into the wording chosen by the
    // metric.
    const std::string interval =
        Lexicon::get("Ticker.SocialTradeObject.BODY_UPDATE_INTERVAL_" + statistic->intervalType);
    const std::string body =
        fillIn(Lexicon::get("Ticker.SocialTradeObject.BODY_UPDATE_TYPE_" + std::to_string(statistic->metric)),
               {{"{TOName}", statistic->tradeObject->name}, {"{interval}", interval}});
    return {statistic->id, TickerItemVO::TICKER_TYPE_SOCIAL_TO, body, statistic->tradeObject->imgPath, statistic};
}

std::vector<TickerItemVO> itemsOf(const TickerModel& model) {
    // The groups keep a fixed order of news, portfolio, trades and statistics, and within each the
    // order of the model.
    std::vector<TickerItemVO> items;
    for (const Ref<NewsVO>& news : model.newsItems())
        items.push_back(itemOf(news));
    for (const Ref<TradeObjectVO>& position : model.portfolioItems())
        items.push_back(itemOf(position));
    for (const Ref<GameFeedVO>& trade : model.gameFeeds()) {
        // Null when the model found no trade object for the row's id; there is then no name to put
        // in the text.
        if (trade->tradeObject)
            items.push_back(itemOf(trade));
    }
    for (const Ref<GameFeedAggregatedVO>& statistic : model.gameFeedsAggregated()) {
        if (statistic->tradeObject)
            items.push_back(itemOf(statistic));
    }
    return items;
}

void openBoardOf(const Ref<TradeObjectVO>& tradeObject) {
    // Null comes from an id without a trade object, or from a click whose data has none of the
    // expected types.
    if (tradeObject)
        make<LocalActionNavigateToGameBoard>(tradeObject->categoryId);
}

/// A web address, "internal://to.ID" or "internal://category.ID".
void followLink(const std::string& link) {
    // The prefix covers "https" as well.
    if (link.starts_with("http")) {
        Host::current().openLink(link);
        return;
    }
    const auto separator = link.find("://");
    // Accepts exactly one "://": the first and the last have to be the same place.
    if (!link.starts_with("internal") || separator == link.npos || link.rfind("://") != separator)
        return;
    const std::string target = link.substr(separator + 3);
    const auto dot = target.find('.');
    const std::string rest = target.substr(dot + 1);
    const int id = toInt(textToNumber(rest.substr(0, rest.find('.'))));
    if (target.starts_with("to."))
        openBoardOf(GameBoardModel::instance().getTradeObjectById(id));
    else if (target.starts_with("category."))
        make<LocalActionNavigateToGameBoard>(id);
}

void showPortfolioOf(const UserProfile& trader) {
    // The feed holds a `UserProfile` but the action is given a `UserModel`, so the fields are
    // copied into a new one.
    const auto player = make<UserModel>();
    player->intId = trader.intId;
    player->extId = trader.extId;
    player->firstName = trader.firstName;
    player->lastName = trader.lastName;
    player->profileImg = trader.profileImg;
    make<LocalActionShowPortfolio>(player);
}

} // namespace

// The timer fires once per start. `attach` and `handleUpdate` start it, so after an update the
// wait counts from the arrival of the data, not from the request.
TickerMediator::TickerMediator()
    : m_refreshTimer(SHORTEST_REFRESH_DELAY, {this, &TickerMediator::refresh}, Timer::ONCE) {}

void TickerMediator::setView(const Ref<TickerView>& view) {
    // Without this, setting the same view again would destroy it in `detach`.
    if (view == m_view)
        return;
    // Has to run while `m_view` still holds the old view, whose listener it removes and which it
    // destroys.
    if (m_view)
        detach();
    m_view = view;
    if (m_view)
        attach();
}

void TickerMediator::destroy() {
    // The view goes first, so that its listeners are off before the requests are dropped.
    setView(nullptr);
    TickerModel::instance().cancelRequests();
}

void TickerMediator::attach() {
    TickerModel::instance().addEventListener(TickerEvent::TICKER_UPDATE, {this, &TickerMediator::handleUpdate});
    m_view->addEventListener(TickerViewEvent::TICKER_CLICK, {this, &TickerMediator::handleClick});
    AppEventDispatcher::addEventListener(AppEventDispatcher::WORLDS_RESUMED,
                                         {this, &TickerMediator::handleWorldsResumed});
    AppEventDispatcher::addEventListener(AppEventDispatcher::CATEGORIES_RESUMED,
                                         {this, &TickerMediator::handleCategoriesResumed});
    m_refreshTimer.restart();
    // An empty view asks for data at once; one that has items waits for the timer.
    if (m_view->length() == 0)
        refresh();
}

// Mirrors `attach`: a listener added there has to be removed here too.
void TickerMediator::detach() {
    TickerModel::instance().removeEventListener(TickerEvent::TICKER_UPDATE, {this, &TickerMediator::handleUpdate});
    m_view->removeEventListener(TickerViewEvent::TICKER_CLICK, {this, &TickerMediator::handleClick});
    AppEventDispatcher::removeEventListener(AppEventDispatcher::WORLDS_RESUMED,
                                            {this, &TickerMediator::handleWorldsResumed});
    AppEventDispatcher::removeEventListener(AppEventDispatcher::CATEGORIES_RESUMED,
                                            {this, &TickerMediator::handleCategoriesResumed});
    m_refreshTimer.stop();
    m_view->destroy();
}

void TickerMediator::refresh() {
    TickerModel::instance().updateData();
}

void TickerMediator::applyFilter(const TickerModel::Filter& filter) {
    // Coming back to a screen with the same filter keeps the data and leaves the refresh to the
    // timer.
    if (TickerModel::instance().filter() == filter)
        return;
    // The filter comes first, because the feed requests made by `refresh` send it along.
    TickerModel::instance().init(filter);
    refresh();
}

void TickerMediator::handleCategoriesResumed(const EventWithData& event) {
    applyFilter({.filterType = TickerModel::FILTER_TYPE_WORLD, .criteria = event.data["id"].toText()});
}

void TickerMediator::handleUpdate() {
    m_view->initItems(TickerItemVO::TICKER_TYPE_ALL, itemsOf(TickerModel::instance()));
    // The length is read after `initItems`, so it counts the new items. Five items give 35 s,
    // raised to the minimum of 60 s; twenty give 140 s.
    m_refreshTimer.setDelay(std::max<Milliseconds>(REFRESH_DELAY_PER_ITEM * m_view->length(), SHORTEST_REFRESH_DELAY));
    m_refreshTimer.restart();
}

void TickerMediator::handleClick(const TickerViewEvent& event) {
    // The types are tried in turn; a portfolio item, whose record is the trade object itself,
    // reaches the last branch.
    if (const auto news = event.data.as<NewsVO>())
        followLink(news->link);
    else if (const auto trade = event.data.as<GameFeedVO>())
        showPortfolioOf(*trade->user);
    else if (const auto statistic = event.data.as<GameFeedAggregatedVO>())
        openBoardOf(statistic->tradeObject);
    else
        openBoardOf(event.data.as<TradeObjectVO>());
}

} // namespace vq
