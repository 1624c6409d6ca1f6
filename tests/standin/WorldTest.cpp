#include "runtime/base/Resources.h"
#include "standin/WireTest.h"
#include "standin/server/rules/MarketHours.h"
#include "standin/server/rules/Prices.h"

#include <QImage>
#include <set>

namespace vq::standin {
namespace {

using ServedWorld = WireTest;

TEST_F(ServedWorld, BoardsHaveTheShapeThatTheClientCountsOn) {
    // The categories above level 1 must be among these; a category of level 1 passes without being
    // listed.
    const std::set<int> withLevelUpPicture = {3, 5, 7, 8, 9, 10, 12, 13, 14, 15, 16, 19, 20, 21, 22};
    for (const Category& category : categories()) {
        EXPECT_EQ(instrumentIdsOf(category.id).size(), category.worldId == PAIR_RACE_WORLD ? 2u : 4u) << category.id;
        EXPECT_TRUE(category.level == 1 || withLevelUpPicture.contains(category.id)) << category.id;
    }
    const Json first = ask(INSTRUMENT_LIST, {{"id", 1}})[0];
    EXPECT_EQ(std::tuple(first["id"], first["categoryId"], first["exchangeId"], first["imgPath"]),
              std::tuple(1, 2, 3, "apple.png"));
    const std::string series = ask(DAY_SERIES, {{"id", 1}})["series"];
    // 719 commas part 720 values.
    EXPECT_EQ(std::ranges::count(series, ','), 719);
}

TEST_F(ServedWorld, LevelsWorldsAndLocationsAreThoseThatTheClientNames) {
    // Asks anew at each call and takes one key from every row, in the order served. A row without
    // the key throws.
    const auto column = [&](int type, const char* key) {
        std::vector<Json> values;
        for (const Json& row : ask(type))
            values.push_back(row.at(key));
        return values;
    };
    const Json levels = ask(LEVEL_LIST);
    ASSERT_EQ(levels.size(), 80u);
    EXPECT_EQ(column(LEVEL_LIST, "id"), column(LEVEL_LIST, "number"));
    EXPECT_EQ(std::tuple(levels[0]["xpValue"], levels[0]["maxLeverageBalance"]), std::tuple(30, 2000));
    // These figures may stay the same from one level to the next but never fall, and the last must
    // exceed the first: 1, 1, 2 would pass, while 1, 1, 1 is sorted and yet fails.
    for (const char* key : {"xpValue", "lgId", "isBuyDown", "lgShowBidSelector", "lgShowGraphs", "lgShowPrices"}) {
        const std::vector<Json> values = column(LEVEL_LIST, key);
        EXPECT_TRUE(std::is_sorted(values.begin(), values.end()) && values.front() < values.back()) << key;
    }

    // World 2 must come first; the order of the others is free.
    EXPECT_EQ(column(WORLD_LIST, "id").front(), 2);
    EXPECT_THAT(column(WORLD_LIST, "id"), testing::UnorderedElementsAre(1, 2, 3, 5));
    EXPECT_THAT(column(LOCATION_LIST, "name"), testing::ElementsAre("US", "EUROPE", "ASIA", testing::_));
}

// Pictures are looked up as resources, while logos are fetched from the server and decoded, since
// their size in pixels counts.
TEST_F(ServedWorld, EveryPictureThatIsNamedExistsAndEveryLogoFitsItsHeader) {
    std::set<std::string> names = {socialPlayer().avatar, "avatar_guest.png"};
    for (const World& world : worlds())
        names.insert(world.picture);
    for (const Category& category : categories())
        names.insert({category.picture(), category.hoverPicture()});
    for (const Person& person : cast())
        names.insert(person.avatar);
    // The content names a PNG but the resource is an SVG, so the last three letters are exchanged:
    // "avatar_guest.png" is looked up as "avatar_guest.svg".
    for (const std::string& name : names)
        EXPECT_TRUE(findResource("standin/content/images/" + name.substr(0, name.size() - 3) + "svg")) << name;

    for (const Asset& asset : assets()) {
        const QImage logo = QImage::fromData(QByteArray::fromStdString(get("/static/images/" + asset.logo).body));
        // The limit is 450 by 135 pixels, three times 150 by 45. Bytes that are no image give a
        // null `QImage` and fail here too.
        EXPECT_TRUE(!logo.isNull() && logo.width() <= 150 * 3 && logo.height() <= 45 * 3) << asset.logo;
    }
}

TEST_F(ServedWorld, MarketsChangeWhenTheySayAndANewcomerCanAlwaysTrade) {
    const MarketHours hours;
    // Steps of 17 minutes over a week take in nights and the weekend. The odd 1234 ms keep every
    // sample off the whole second.
    for (int64_t time = START + 1234; time < START + 7 * DAY; time += 17 * MINUTE) {
        const auto isOpenToNewcomers = [&](const Category& category) {
            return category.worldId == SPEED_WORLD && category.level == 1 &&
                   hours.stateOf(*findMarket(category.marketId), time).isOpen;
        };
        // At every moment some category of the speed world must be both open and within reach of
        // level 1.
        ASSERT_TRUE(std::ranges::any_of(categories(), isOpenToNewcomers));
        for (const int id : {US_MARKET, EUROPE_MARKET, ASIA_MARKET}) {
            const auto [isOpen, seconds] = hours.stateOf(*findMarket(id), time);
            // The state must hold until one second before the announced change and be reversed at
            // it, so the seconds have to be rounded up. If a change is 10.766 s away, the answer
            // must be 11: 10 s later nothing has changed yet, 11 s later it has.
            ASSERT_EQ(hours.stateOf(*findMarket(id), time + (seconds - 1) * SECOND).isOpen, isOpen);
            ASSERT_NE(hours.stateOf(*findMarket(id), time + seconds * SECOND).isOpen, isOpen);
        }
    }
}

TEST_F(ServedWorld, LocationsAndExchangesAgreeWithTheMarketsThatTakeBuys) {
    // The loop moves the fixture's own clock, so both requests of a round see the same moment.
    for (now = START; now < START + 7 * DAY; now += 5 * HOUR + 7 * MINUTE) {
        const Json locations = ask(LOCATION_STATES);
        const Json exchanges = ask(EXCHANGE_STATES);
        ASSERT_TRUE(locations.is_object() && exchanges.is_array());
        for (const Market& market : markets()) {
            // Locations are an object keyed by the market's id as text, exchanges an array of rows
            // with an `id`; each market must have an entry in both, with the same status and
            // countdown.
            const Json& location = locations.at(std::to_string(market.id));
            const auto exchange =
                std::ranges::find(exchanges, Json(market.exchangeId), [](const Json& row) { return row.at("id"); });
            ASSERT_NE(exchange, exchanges.end()) << market.name;
            EXPECT_TRUE(location["status"] == 0 || location["status"] == 1) << location;
            EXPECT_GE(location["nextStatus"], 1);
            EXPECT_EQ(std::tuple((*exchange)["status"], (*exchange)["nextStatus"]),
                      std::tuple(location["status"], location["nextStatus"]));
        }
    }

    now = START + 10 * HOUR; // Europe closes at midnight.
    const int european = instrumentIdsOf(1).front();
    const Json europe = ask(LOCATION_STATES)[std::to_string(EUROPE_MARKET)];
    ASSERT_EQ(europe["status"], 0);
    EXPECT_EQ(attempt(BUY, order(european, 100)), MARKET_CLOSED);
    // Goes to the last second before the opening, where a buy is still refused; one second later
    // it must pass.
    now += (europe["nextStatus"].get<int64_t>() - 1) * SECOND;
    EXPECT_EQ(attempt(BUY, order(european, 100)), MARKET_CLOSED);
    now += SECOND;
    EXPECT_EQ(ask(LOCATION_STATES)[std::to_string(EUROPE_MARKET)]["status"], 1);
    EXPECT_EQ(attempt(BUY, order(european, 100)), ACCEPTED);
}

TEST_F(ServedWorld, PricesDependOnTheSeedAloneAndAMinuteMatters) {
    const Instrument& instrument = instruments().front();
    const Prices prices(1);
    // The fixture gives the server no seed, and its prices must be those of seed 1.
    EXPECT_EQ(prices.at(instrument, START), controls().price(instrument.id));
    EXPECT_NE(prices.at(instrument, START), Prices(2).at(instrument, START));

    constexpr int MINUTES = 1000;
    double moved = 0;
    int rises = 0;
    // Over 1000 minutes the mean move, up or down, must lie between 3 and 5 percent, and 400 to
    // 600 of the minutes must rise. A minute without change counts as no rise.
    for (int64_t time = START; time < START + MINUTES * MINUTE; time += MINUTE) {
        const double change = percentChange(prices.at(instrument, time), prices.at(instrument, time + MINUTE));
        moved += std::abs(change);
        rises += change > 0;
    }
    EXPECT_NEAR(moved / MINUTES, 4, 1) << "percent a minute";
    EXPECT_NEAR(rises, MINUTES / 2, MINUTES / 10);
}

TEST_F(ServedWorld, TheCastAgreesAcrossLeaderboardsPortfoliosAndFeeds) {
    // A device login has no friends; the social login that follows has, and `accountId` is then
    // that player's.
    EXPECT_EQ(ask(FRIENDS_LEADERBOARD), Json::array());
    logInSocially();
    EXPECT_EQ(ask(FRIENDS_LEADERBOARD).size(), 15u);
    for (const int type : {OVERALL_LEADERBOARD, TODAYS_LEADERBOARD, YESTERDAYS_LEADERBOARD, WEEKLY_LEADERBOARD}) {
        const Json rows = ask(type);
        ASSERT_EQ(rows.size(), 25u);
        EXPECT_GT(rows[0]["xpAccumulated"], rows[12]["xpAccumulated"]);
        EXPECT_EQ(rows.back()["accountId"], accountId);

        const Json who = {{"id", rows[0]["accountId"]}};
        // Coins plus the value of each position must give the total on the leaderboard. The clock
        // stands still between these requests, so no price moves in the meantime.
        int64_t assets = ask(FIGURES, who)["coins"];
        for (const Json& position : ask(POSITIONS, who))
            assets += position["value"].get<int>();
        EXPECT_EQ(rows[0]["totalAssets"], assets);
        EXPECT_EQ(ask(ACCOUNT_DETAILS, who)["firstname"], findPerson(rows[0]["extId"].get<std::string>())->firstName);
        EXPECT_GT(ask(STATISTICS, who)["lastMonthInvestment"], 0);
    }

    const Json trades = ask(GAME_FEED, {{"filter_type", "1"}, {"criteria", "1"}});
    ASSERT_FALSE(trades.empty());
    for (const Json& trade : trades) {
        EXPECT_EQ(findInstrument(trade["toId"])->worldId, LONG_WORLD);
        // The call is the check: `ask` fails the test if the trader's account can't be opened.
        ask(ACCOUNT_DETAILS, {{"id", trade["intId"]}});
    }
    EXPECT_EQ(ask(AGGREGATED_FEED, {{"filterType", "0"}, {"criteria", ""}, {"intervalType", "2"}}).size(), 4u);
    EXPECT_EQ(ask(AGGREGATED_FEED, {{"filterType", "1"}, {"criteria", "3"}, {"intervalType", "1"}}), Json::array());
}

} // namespace
} // namespace vq::standin
