/*
 * Checks what the player is shown for progress: the level-up card, the daily bonus and the
 * celebration after a profitable sale. Each fixture builds its own input, namely a level compared
 * with the one before it, a bonus set on a chosen weekday, or a position with a chosen profit. The
 * tests then read back captions, popups, requests or animations. All three draw on shared models
 * that a login fills, so logIn() or play() has to come before the helpers.
 */
#include "core/config/Config.h"
#include "data/model/EvolutionModel.h"
#include "data/model/GameBoardModel.h"
#include "data/model/Model.h"
#include "data/model/TradeObjectVO.h"
#include "data/model/Universe.h"
#include "effects/bigwin/BigWinAnimation.h"
#include "effects/coins/CoinAnimated.h"
#include "runtime/base/Loop.h"
#include "runtime/text/TextField.h"
#include "store/StoreCommands.h"
#include "store/rewards/DailyBonusPopup.h"
#include "store/rewards/LevelUpPopupSection.h"
#include "support/StoreTest.h"
#include "ui/animation/FXManager.h"

#include <ctime>

namespace vq {
namespace {

using Names = std::vector<std::string>;

class LevelUpCard : public StoreTest {
protected:
    /// A level that raises nothing over the one before it.
    static Ref<EvolutionVO> plainLevel() {
        // Copies the limits of level 1, so that only the coins count as a reward. Changes to level
        // 1 must be made before this call, or the copy keeps the old limits and a difference
        // appears.
        const auto previous = EvolutionModel::instance().getEvolutionByLevelId(1);
        const auto level = make<EvolutionVO>();
        level->number = 2;
        level->cashValue = 50'000;
        level->isBuyDown = previous->isBuyDown;
        level->maxLeverage = previous->maxLeverage;
        level->maxInvestment = previous->maxInvestment;
        return level;
    }

    // Writes each reward as caption, first value and link mark. "Power play|2.5" has a value and
    // no link; "B\nis open||link" has a link and no value.
    static Names rewardsOf(const EvolutionVO& level) {
        Names rewards;
        for (const LevelReward& reward : collectLevelRewards(level))
            rewards.push_back(reward.caption + "|" + (reward.value.empty() ? "" : reward.value.front()) +
                              (reward.visit ? "|link" : ""));
        return rewards;
    }
};

TEST_F(LevelUpCard, ListsTheFirstThreeRewards) {
    logIn(Player{});
    // Level 1 is fixed at known limits first, so the rewards expected below do not depend on the
    // loaded configuration.
    const auto firstLevel = EvolutionModel::instance().getEvolutionByLevelId(1);
    firstLevel->isBuyDown = false;
    firstLevel->maxLeverage = 100;
    EXPECT_EQ(rewardsOf(*plainLevel()), Names{"Coins|50000"});

    auto level = plainLevel();
    level->cashValue = 150'000;
    level->maxInvestment = 2'000'000;
    EXPECT_EQ(rewardsOf(*level), (Names{"Coins|$150K", "Top bid|$2M"}));
    // Four things are now better than in level 1, but only three are listed. Buy DOWN and the
    // power play go before the top bid, which drops out. A leverage of 250 reads as 2.5.
    level->isBuyDown = true;
    level->maxLeverage = 250;
    EXPECT_EQ(rewardsOf(*level), (Names{"Coins|$150K", "Buy DOWN|", "Power play|2.5"}));

    level = plainLevel();
    // Coins take the first place and two worlds fill the rest. The world with id 9 is left out,
    // and of the two listed only B has a link.
    level->newWorlds = json(R"([{"id": 9, "name": "No art", "levelId": 8}, {"id": 1, "name": "A", "levelId": 7},
                                {"id": 2, "name": "B", "levelId": 8}])");
    EXPECT_EQ(rewardsOf(*level), (Names{"Coins|50000", "A\nis open|", "B\nis open||link"}));

    level = plainLevel();
    // The category with id 15 is skipped although it comes before id 7, so B still gets the third
    // place. Here both categories have a link.
    level->newCategories = json(R"([{"id": 5, "name": "A"}, {"id": 15, "name": "Same art"}, {"id": 7, "name": "B"}])");
    EXPECT_EQ(rewardsOf(*level), (Names{"Coins|50000", "A\nis open||link", "B\nis open||link"}));
}

TEST_F(LevelUpCard, OpensAtANewLevelAndSharesWithoutAReport) {
    play({.level = 11, .settings = {abTest("AB_TEST_LEVEL_UP_BUTTON", false)}});
    // The level is raised on the server while the client is running, and the card has to open
    // without a new login.
    controls().setLevel(accountId(), 12);
    advance(3s);
    ASSERT_EQ(openPopups(), Names{"LevelUpPopupSection"});
    // A caption that names a world stands on one line, and its pill as high as the others.
    const Ref<TextField> opened = findText(top(), "is open").as<TextField>(),
                         coins = findText(top(), "Coins").as<TextField>();
    // as<TextField>() gives null for any other kind of object, so both are checked before they are
    // used.
    ASSERT_TRUE(opened && coins);
    EXPECT_EQ(opened->numLines(), 1);
    EXPECT_EQ(opened->height(), coins->height());

    tapText(top(), "Share");
    advance(1s);
    EXPECT_TRUE(shows(stage().overlay(), "I have just reached level 12. Can you catch up?"));
    answerSheet("confirm");
    EXPECT_EQ(server.count(REQUEST_TYPE_REPORT_SOCIAL_ACTIONS), 0);

    // The caption of an opened world works as a link: it closes the card and leads to the game
    // board.
    tapText(top(), "is open");
    advance(2s);
    EXPECT_TRUE(openPopups().empty());
    EXPECT_EQ(Model::shared().getGameSectionState(), Model::GAME_SECTION_STATE_GAME_BOARD);
}

// With a callback, the card does not close itself. It calls back once, some time after the tap,
// and stays open until the caller removes it.
TEST_F(LevelUpCard, ACloseCallbackRunsOnceAndLeavesTheCardToItsCaller) {
    play({.layout = Layout::Web});
    int calls = 0;
    run([&] {
        openPopup(make<LevelUpPopupSection>(plainLevel(), detached([&calls] { ++calls; }), TutorialMode::Yes),
                  Capture::Yes);
    });
    tapText(top(), "Next");
    advance(1400ms);
    tap(top(), "closeBtn");
    EXPECT_EQ(calls, 0);
    advance(3s);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(openPopups(), Names{"LevelUpPopupSection"});
}

TEST_F(LevelUpCard, ItsCoinsLandOnTheToolbarAtAnyScale) {
    // The screen size is set before the login, so the whole stage is laid out at this scale.
    setScreenSize({1920, 1080});
    play(Player{});
    run([] { openPopup(make<LevelUpPopupSection>(plainLevel()), Capture::Yes); });
    tap(top(), "closeBtn");
    // The coin and its layer are taken right after the tap, while the coins are in flight; once it
    // has landed, the coin may no longer have a parent to ask.
    const Ref<CoinAnimated> firstCoin = findAll<CoinAnimated>(top()).at(0);
    const Ref<Sprite> layer = firstCoin->parent();
    advance(1100ms);

    const auto mainView = Config::Instance().getValueFor(Config::KEY_MAIN_VIEW).as<DisplayObject>();
    // The coin's position is relative to its layer, so it goes through global coordinates into
    // those of the main view, where the toolbar's place is the same at any scale.
    const Point landing = mainView->globalToLocal(layer->localToGlobal(firstCoin->position()));
    EXPECT_NEAR(landing.x, 225, 0.01);
    EXPECT_NEAR(landing.y, 30, 0.01);
}

class DailyBonus : public StoreTest {
protected:
    // Opens the popup as it looks on the given weekday, counted from Sunday as 0, with today as
    // the index of the day in the row.
    void showOn(int weekday, int today) {
        constexpr double DAY = 24 * 60 * 60 * 1000;
        const auto now = static_cast<std::time_t>(wallClockMilliseconds() / 1000);
        std::tm local{};
        localtime_r(&now, &local);
        // Moves the clock forward to the weekday, by 0 to 6 days. From Saturday (6) to Monday (1)
        // it is (1 - 6 + 7) % 7 = 2 days; without the 7 the difference could be negative and turn
        // the clock back.
        loop().setWallClock(wallClockMilliseconds() + (weekday - local.tm_wday + 7) % 7 * DAY);

        // The rewards are out of order and one has no amount, so the popup has to sort them and
        // leave out the last.
        const Value bonus = json(R"({"rewards": [{"order": 4, "amount": 5000}, {"order": 0, "amount": 1},
            {"order": 2, "amount": 3}, {"order": 1, "amount": 2}, {"order": 3, "amount": 4}, {"order": 7}]})");
        bonus.set("order", today);
        run([&] {
            PopupManager::clear();
            Universe::shared().data().set("dailyBonusData", bonus);
            openPopup(make<DailyBonusPopup>(bonus));
        });
    }

    // Skips the first text and takes the next ten, an amount and a day for each of five columns.
    // The popup must show at least eleven texts.
    Names columnTexts() {
        const Names texts = shownTexts(top());
        return {texts.begin() + 1, texts.begin() + 11};
    }
};

TEST_F(DailyBonus, NamesTheDaysAroundTodayAndCollectingSendsNothing) {
    play({.settings = {R"(DISABLE_PROMOTIONS="1")"}});
    // On a Saturday, the first day: Sunday reads "Tomorrow" and the names go on from Monday. The
    // Monday below is the fifth day, so the row starts four days back, on Thursday.
    showOn(6, 0);
    EXPECT_EQ(columnTexts(),
              (Names{"$1", "Today", "$2", "Tomorrow", "$3", "Monday", "$4", "Tuesday", "$5000", "Wednesday"}));
    showOn(1, 4);
    EXPECT_EQ(columnTexts(),
              (Names{"$1", "Thursday", "$2", "Friday", "$3", "Saturday", "$4", "Yesterday", "$5000", "Today"}));

    server.clearLog();
    tapText(top(), "Collect");
    EXPECT_TRUE(openPopups().empty());
    // Collecting clears the stored bonus on the client alone, without a request to the server.
    EXPECT_TRUE(Universe::shared().data()["dailyBonusData"].isNull());
    EXPECT_TRUE(server.types().empty());
}

class PostSell : public StoreTest {
protected:
    // Sells position 1, bought for 1000, at the given profit. Creating the command is enough to
    // run it. The result is null when no celebration is on the stage.
    Ref<BigWinAnimation> sellWith(double profit, bool fromBoard = true) {
        loop().runTurn([=] {
            const auto position = GameBoardModel::instance().getTradeObjectById(1)->volytileData();
            position->investment = 1000;
            position->profit = profit;
            make<LocalActionTestAndShowPostSell>(1, fromBoard);
        });
        return find<BigWinAnimation>(stage());
    }
};

TEST_F(PostSell, CelebratesHalfTheBidAndMoreUntilAClickOrSixSeconds) {
    play({.layout = Layout::Web});
    // The limit is half the bid: 499 on 1000 shows nothing and 500 is a big win. A sale made
    // elsewhere than on the board shows nothing even at 1000.
    EXPECT_FALSE(sellWith(499));
    EXPECT_FALSE(sellWith(1000, false));

    EXPECT_EQ(sellWith(500)->getType(), "BigWin");
    advance(500ms);
    tap(Point{500, 400});
    EXPECT_FALSE(FXManager::blocked());

    // A profit as large as the bid makes a jackpot. The amount is bid plus profit, 2000.9, with
    // the fraction cut off rather than rounded up to 2001.
    const auto jackpot = sellWith(1000.9);
    EXPECT_EQ(jackpot->getType(), "Jackpot");
    EXPECT_EQ(jackpot->getAmount(), "2000");
    // Without a click the celebration still blocks at 5.9 s and has ended by 6.1 s.
    advance(5900ms);
    EXPECT_TRUE(FXManager::blocked());
    advance(200ms);
    EXPECT_FALSE(FXManager::blocked());
}

TEST_F(PostSell, NeverShowsOnTheDevice) {
    play(Player{});
    // Five times the bid would be far more than a jackpot needs on the web.
    EXPECT_FALSE(sellWith(5000));
}

} // namespace
} // namespace vq
