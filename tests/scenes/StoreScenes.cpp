/*
 * Shoots the stores, promotions, level-ups and portfolios, in both layouts except for the two
 * jackpot pictures. A test first describes the player with enter, then adds offers, positions or
 * prices through the controls, and starts the game with play, so that the game finds all of it on
 * arrival. Faults and delays for single requests are set later, right before the step that sends
 * them. The device's own purchase sheet lies on the stage's overlay, so its buttons are tapped
 * there and not in the top popup.
 */
#include "data/model/EvolutionModel.h"
#include "data/model/GameBoardModel.h"
#include "data/model/TradeObjectVO.h"
#include "store/StoreCommands.h"
#include "store/rewards/LevelUpPopupSection.h"
#include "store/shop/PromotionBuyCoinsBestPopup.h"
#include "support/StoreTest.h"

#include <fmt/format.h>

namespace vq {
namespace {

class StoreScene : public StoreTest, public testing::WithParamInterface<Layout> {
protected:
    // Takes the player by value to fill in the layout, and stops short of play so that a test can
    // still arrange offers and positions.
    void enter(Player player = {}) {
        player.layout = GetParam();
        prepare(player);
    }
    void take(const std::string& name) {
        shoot(fmt::format("store-{}-{}", name, GetParam() == Layout::Device ? "device" : "web"));
    }
    // Clears the popups first, so each call shows one level-up by itself. The lambda refers to the
    // parameters, which is why it must have run before this method returns.
    void showLevelUp(int level, TutorialMode mode = TutorialMode::No) {
        run([&] {
            PopupManager::clear();
            const auto record = EvolutionModel::instance().getEvolutionByLevelId(level);
            openPopup(make<LevelUpPopupSection>(record, Task{}, mode), Capture::Yes);
        });
        advance(2s);
    }
};

/// Each variant of the stores shows one half of a list that is too long.
Value withTwiceThePacks(const Value& packs) {
    // Factor 1 keeps a pack as it is; factor 2 adds 10 to its id and doubles its coins, so id 3
    // with 500 coins also yields id 13 with 1000. The ids stay distinct as long as no two of the
    // originals differ by 10. Cloning for each factor keeps the changes of one pass away from the
    // other and from the list passed in.
    const Value doubled = Value::list();
    for (const int factor : {1, 2}) {
        for (const Value& pack : packs.clone().items()) {
            pack.set("id", pack["id"].toInt() + 10 * (factor - 1));
            pack.set("coins", pack["coins"].toNumber() * factor);
            doubled.push(pack);
        }
    }
    return doubled;
}

TEST_P(StoreScene, TheStores) {
    enter({.coins = 300});
    play();
    open("buyCoinsButton");
    take("coins");
    closeTop();
    open("buyLeverageButton");
    take("power-play");
    tap(top(), "buyBtn");
    advance(1s);
    take("power-play-refused");
}

// Buy closes the store at once; the device's store asks, and says itself why it did not sell.
TEST_P(StoreScene, APurchaseThatTheStoreRefusesAndOneThatWaitsForTheServer) {
    enter();
    play();
    open("buyCoinsButton");
    tap(top(), "buyBtn");
    advance(1200ms);
    take("coins-sheet");
    tap(stage().overlay(), "cancel");
    advance(1200ms);
    take("coins-refused");
    // This confirm answers the message about the refusal, which would otherwise lie in the way of
    // the second purchase.
    tap(stage().overlay(), "confirm");
    advance(1200ms);

    // Loses one receipt request and lets later ones through: the purchase is still waiting after
    // 1.2 seconds and credited 4 seconds after that.
    server.dropNext(REQUEST_TYPE_PROCESS_GOOGLE_PLAY_RECEIPT);
    open("buyCoinsButton");
    tap(top(), "buyBtn");
    advance(1200ms);
    tap(stage().overlay(), "confirm");
    advance(1200ms);
    take("coins-waiting");
    advance(4s);
    take("coins-credited");
}

TEST_P(StoreScene, TheStoresInTheirSecondVariant) {
    enter({.settings = {abTest("AB_TEST_BUY_CONINS", true), abTest("AB_TEST_BUY_LEVERAGE", true)}});
    play();
    server.rewrite(REQUEST_TYPE_GET_BUY_COINS_DATA, withTwiceThePacks);
    server.rewrite(REQUEST_TYPE_GET_LEVERAGE_BUY_DETAILS, withTwiceThePacks);
    open("buyCoinsButton");
    take("coins-variant");
    closeTop();
    open("buyLeverageButton");
    take("power-play-variant");
}

TEST_P(StoreScene, ThePromotionChain) {
    enter({.settings = {abTest("AB_TEST_LAST_SESSION_POPUP", true)}});
    givePositions(7);
    controls().offerPromotions({"buy_coins", "buy_coins_promo"});
    controls().offerDailyBonus(2);
    controls().offerLastSession(2500);
    play();
    advance(3s);
    // Closing one popup brings up the next, so the names must stand in the order in which the
    // chain shows them.
    for (const char* name : {"offer", "best-offer", "daily-bonus", "last-session"}) {
        take(name);
        closeTop();
    }
}

TEST_P(StoreScene, ARefusedBestOffer) {
    enter();
    controls().offerPromotions({"buy_coins_promo"});
    play();
    advance(3s);
    tap(top(), "buyBtn");
    advance(1200ms);
    tap(stage().overlay(), "cancel");
    advance(1200ms);
    take("best-offer-refused");
    tap(stage().overlay(), "confirm");
    advance(1200ms);

    // The offer's own reason, in two lines: the pack list broke off on its way.
    run([] { openPopup(make<PromotionBuyCoinsBestPopup>()); });
    // Set once the popup is open, so that the loss hits the pack list that the purchase asks for.
    server.dropNext(REQUEST_TYPE_GET_BUY_COINS_DATA);
    tap(top(), "buyBtn");
    advance(1200ms);
    take("best-offer-unavailable");
}

TEST_P(StoreScene, TheOtherDaysOfTheDailyBonus) {
    // Day 2 is missing here because the promotion chain shoots it. Every day needs a restarted
    // client, as the bonus is offered on arrival.
    for (const int day : {0, 1, 3, 4}) {
        restartClient();
        enter();
        controls().offerDailyBonus(day);
        play();
        advance(3s);
        take(fmt::format("daily-bonus-{}", day));
    }
}

TEST_P(StoreScene, LevelUps) {
    enter({.settings = {abTest("AB_TEST_LEVEL_UP_BUTTON", false)}});
    play();
    showLevelUp(2, TutorialMode::Yes);
    take("level-up-tutorial");
    for (const int level : {3, 5, 12, 37}) {
        showLevelUp(level);
        take(fmt::format("level-up-{}", level));
    }
}

TEST_P(StoreScene, TheLevelUpThatGoesOn) {
    enter({.settings = {abTest("AB_TEST_LEVEL_UP_BUTTON", true)}});
    play();
    showLevelUp(8);
    tapText(top(), "Next");
    advance(900ms);
    take("level-up-variant");
}

TEST_P(StoreScene, Portfolios) {
    enter({.level = 12, .settings = {abTest("AB_TEST_PORTFOLIO_SELL_RESTART", false)}});
    const std::vector<int> ids = givePositions(10);
    controls().movePrice(ids[1], -60);
    play();
    // The portfolio draws on both requests. Each is held for the 2 seconds that pass after the
    // loading picture.
    server.delayNext(REQUEST_TYPE_GET_USER_GAME_STATS, 2s);
    server.delayNext(REQUEST_TYPE_VOLITILE_PORTFOLIO_LIST, 2s);
    open("portfolioButton");
    take("portfolio-loading");
    advance(2s);
    tapText(top(), "Investment");
    advance(1s);
    take("portfolio");
    server.failNext(REQUEST_TYPE_SELL_TA, 721, "This market is closed right now.");
    tapText(top(), "SELL");
    advance(500ms);
    take("portfolio-refused");
    advance(3s);
    tapText(top(), "Buy Coins!");
    advance(1500ms);
    take("portfolio-under-the-store");
    // Opens a rival's portfolio while the store is still up from the step before.
    run([this] { make<LocalActionShowPortfolio>(makeRival()); });
    take("portfolio-friend");
}

TEST_P(StoreScene, ThePortfolioThatOnlyViews) {
    enter({.login = Login::Anonymous, .settings = {abTest("AB_TEST_PORTFOLIO_SELL_RESTART", true)}});
    givePositions(3);
    play();
    open("portfolioButton");
    take("portfolio-variant");
}

/// Figures far too wide for their fields take a shorter form, or shrink, and stay on their cards.
TEST_P(StoreScene, HugeFigures) {
    // Stands in for enter, so the layout has to be given here.
    prepareHugeFigures({.layout = GetParam(), .level = 12});
    play();
    advance(3s);
    take("huge-last-session");
    closeTop();
    open("portfolioButton");
    take("huge-portfolio");
    closeTop();
    open("buyCoinsButton");
    take("huge-coins");
    closeTop();
    open("leaderboardBtn");
    take("huge-leaderboard");
}

INSTANTIATE_TEST_SUITE_P(Layouts, StoreScene, testing::Values(Layout::Device, Layout::Web));

using JackpotScene = StoreTest;

TEST_F(JackpotScene, BigWinAndJackpot) {
    play({.layout = Layout::Web});
    // On an investment of 1000, a profit of 640 is a gain of 64 percent and 1200 one of 120
    // percent, which separates the big win from the jackpot.
    for (const auto& [profit, name] : {std::pair{640, "store-big-win"}, {1200, "store-jackpot"}}) {
        run([profit = profit] {
            // Rewrites the figures of position 1 in the model itself, before the command that
            // shows its result reads them.
            const auto position = GameBoardModel::instance().getTradeObjectById(1)->volytileData();
            position->investment = 1000;
            position->profit = profit;
            make<LocalActionTestAndShowPostSell>(1, true);
        });
        advance(3s);
        shoot(name);
        // Lets the first celebration end before the next one starts.
        advance(3s);
    }
}

} // namespace
} // namespace vq
