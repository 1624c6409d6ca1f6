#include "standin/WireTest.h"
#include "standin/content/Levels.h"

namespace vq::standin {
namespace {

using Rewards = WireTest;

TEST_F(Rewards, TheTutorialRaisesToLevelTwoOnce) {
    ask(TUTORIAL_COMPLETE);
    ask(TUTORIAL_COMPLETE);
    EXPECT_EQ(ask(FIGURES)["levelId"], 2);
    EXPECT_EQ(coins(), 5000 + levelNumber(2).reward);
}

TEST_F(Rewards, AReceiptPaysOnceAndOnlyForItsOwnPurchase) {
    const auto receipt = [](const char* product) {
        return Json{{"productId", product},
                    {"transactionId", "order-1"},
                    {"receipt", R"({"purchases": [{"itemId": "coins_1", "orderId": "order-1"}]})"}};
    };
    EXPECT_EQ(attempt(PLAY_STORE_RECEIPT, receipt("coins_6")), PROCESSING_FAILED);
    ask(PLAY_STORE_RECEIPT, receipt("coins_1"));
    ask(PLAY_STORE_RECEIPT, receipt("coins_1"));
    ask(APP_STORE_RECEIPT, {{"ticket", receipt("coins_1").dump()}});
    EXPECT_EQ(coins(), 9200);
    EXPECT_EQ(ask(ACCOUNT_DETAILS)["hasDeposited"], true);
}

TEST_F(Rewards, BoughtPowerPlayOutlastsTheRecharge) {
    const Json pack = {{"srcExtId", "device"}, {"dstExtId", "device"}, {"transactionType", 2}, {"entityId", "1"}};
    ask(BUY, order(1, 100, UP, 300));
    ask(PLACE_ORDER, pack);
    now += HOUR;
    controls().setCoins(accountId, 99);
    EXPECT_EQ(attempt(PLACE_ORDER, pack), NOT_ENOUGH_COINS);
    EXPECT_EQ(ask(FIGURES)["currentLeverage"], 2700);
}

TEST_F(Rewards, TheHourlyBonusComesOnceAnHour) {
    ask(HOURLY_BONUS, {{"type", 1}});
    now += HOUR - 1;
    EXPECT_EQ(ask(HOURLY_BONUS, {{"type", 2}}), Json({{"status", 2}, {"timeLeft", 1}, {"amount", 500}}));
    EXPECT_EQ(attempt(HOURLY_BONUS, {{"type", 1}}), ALREADY_COLLECTED);
    now += 1;
    ask(HOURLY_BONUS, {{"type", 1}});
    EXPECT_EQ(coins(), 6000);
}

TEST_F(Rewards, TheDailyLadderClimbsWrapsAndStartsOverAfterAMissedDay) {
    EXPECT_EQ(ask(DAILY_BONUS), Json::array()) << "a beginner would not get to see it";
    controls().setLevel(accountId, 5);
    const std::pair<int, int> daysAndSteps[] = {{0, 0}, {1, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 0}, {1, 1}, {2, 0}};
    for (const auto& [days, step] : daysAndSteps) {
        now += days * DAY;
        const int64_t before = coins();
        const Json event = ask(DAILY_BONUS).at(0)["eventData"];
        EXPECT_EQ(event["order"], step);
        EXPECT_EQ(ask(DAILY_BONUS), Json::array());
        EXPECT_EQ(coins() - before, event["rewards"][step]["amount"]);
        EXPECT_EQ(ask(PROMOTIONS).size(), 1u);
        EXPECT_EQ(ask(PROMOTIONS).size(), 0u);
    }
}

TEST_F(Rewards, TheLastSessionReportsThePositionsAsTheyWereLeft) {
    controls().setPrice(1, 100);
    ask(BUY, order(1, 500));
    logInByDevice();
    EXPECT_EQ(ask(LAST_SESSION), nullptr);
    now += DAY;
    controls().setPrice(1, 150);
    logInByDevice();
    EXPECT_EQ(ask(LAST_SESSION), Json({{"logoutTotalAssets", 500}, {"logoutTimestamp", START}}));
}

TEST_F(Rewards, GiftsMoveThroughTheirStatusesAndPayOnce) {
    logInSocially();
    const Json gifts = ask(RECEIVED_GIFTS);
    ASSERT_EQ(gifts.size(), 5u);
    EXPECT_EQ(gifts[0]["status"], 7);
    struct Step {
        int gift;
        int action;
        int status; ///< 0 for a refusal.
    };
    const Step steps[] = {{0, 2, 0}, {0, 1, 4}, {0, 1, 0}, {1, 1, 2}, {1, 1, 0}, {1, 2, 4},
                          {2, 2, 3}, {2, 2, 0}, {2, 1, 4}, {3, 3, 5}, {3, 1, 0}};
    for (const Step& step : steps) {
        const Json data = {{"giftId", gifts[step.gift]["giftId"]}, {"action", step.action}};
        if (step.status == 0)
            EXPECT_NE(attempt(GIFT_ACTION, data), ACCEPTED) << data;
        else
            EXPECT_EQ(ask(GIFT_ACTION, data)["status"], step.status) << data;
    }
    EXPECT_EQ(coins(), 5500);
    EXPECT_EQ(ask(FIGURES)["currentLeverage"], 2500);
    EXPECT_EQ(ask(RECEIVED_GIFTS).size(), 1u);

    const std::string friendId = cast().back().socialId;
    EXPECT_EQ(ask(SEND_GIFT, {{"packageId", 2}, {"recipients", {friendId}}})[0]["recipientExtId"], friendId);
    logInByDevice();
    EXPECT_EQ(attempt(GIFT_ACTION, {{"giftId", gifts[4]["giftId"]}, {"action", 1}}), PROCESSING_FAILED);
}

} // namespace
} // namespace vq::standin
