/*
 * Plays the intro from the welcome card to the map, and checks that its script, the practice trade
 * and the game around it stay in step. Most tests start the whole game with arrive and follow the
 * offered way to the state in question. There they do something out of turn, such as tapping
 * early, selling early or having a request refused. Some fire the board's events themselves,
 * others press the real buttons. The last tests compare the figures on the trade card with the
 * investment kept in TutorialModel.
 */
#include "board/forms/TradeObjectSellView.h"
#include "board/panel/TradeObjectView.h"
#include "core/events/AppEventBus.h"
#include "data/model/GameBoardModel.h"
#include "data/model/TutorialModel.h"
#include "data/model/UserModel.h"
#include "effects/coins/CoinsAnimation.h"
#include "runtime/audio/Mixer.h"
#include "runtime/audio/SoundChannel.h"
#include "runtime/base/Loop.h"
#include "store/rewards/LevelUpPopupSection.h"
#include "support/TutorialTest.h"
#include "tutorial/layer/TutorialBG.h"
#include "tutorial/widgets/TutorialSoundButton.h"
#include "ui/animation/FXOverlay.h"

#include <algorithm>

namespace vq {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// In design pixels, so it has to go through onScreen before a tap.
constexpr Point IN_THE_HOLE{95, 300};

class TutorialIntro : public TutorialTest {
protected:
    static int modelState() { return TutorialModel::instance().state(); }
    // Taken from the mixer's history, so a sound that has already ended still counts.
    static int saleSounds() { return std::ranges::count(Mixer::shared().history(), "Sound_SellGain"); }

    /// Starts the intro with none of the game's screens beneath it.
    void startWithoutScreens() {
        // Without play there is no game to bring in the layer, so it is added here. The wait
        // matches the one in arrive, after which the welcome card is at rest.
        stage().addChild(&layer());
        loop().runTurn([] { TutorialModel::instance().addTutorial(make<Intro>())->advance(); });
        advance(1100ms);
    }
};

TEST_F(TutorialIntro, IsOnlyForNewcomersAndCanBeSwitchedOff) {
    // Level 1 would get the intro, so only the setting can keep it away here. The second half
    // turns this round: no setting, but level 2.
    play({.level = 1, .settings = {R"(DISABLE_TUTORIAL="1")"}});
    EXPECT_EQ(modelState(), TutorialModel::STATE_INACTIVE);

    restartClient();
    play({.level = 2});
    EXPECT_EQ(modelState(), TutorialModel::STATE_INACTIVE);
}

TEST_F(TutorialIntro, GreetsThePlayerByAnyNameAndGoesOnWithoutABoard) {
    logIn({.level = 1, .coins = 4321});
    // A tag and an ampersand in the name must show as typed and not be read as markup. The name is
    // set before the script starts, so that the greeting finds it.
    UserModel::current()->firstName = "<b>Al & Co";
    startWithoutScreens();
    EXPECT_TRUE(shows(layer(), "Hello <b>Al & Co!"));
    EXPECT_TRUE(shows(layer(), "4321"));
    EXPECT_FALSE(find<TutorialSoundButton>(layer()));

    followIntroTo(Intro::SELL);
    // No position exists that could be sold, and the script must reach the level-up all the same.
    ASSERT_THAT(GameBoardModel::instance().activeTradigObjects(), IsEmpty());
    followIntroTo(Intro::LEVEL_UP);
    EXPECT_EQ(modelState(), TutorialModel::STATE_MOCKED_DATA_LEVEL_2);
}

TEST_F(TutorialIntro, DropsTheWaitOfAStepThatWasLeftEarly) {
    arrive();
    followIntroTo(Intro::PRICE_GRAPH);
    tapBubble();
    // This tap leaves the step early. If its wait went on running, it would push the script past
    // BUY during the next 3 s.
    tap(onScreen(IN_THE_HOLE));
    advance(3s);
    ASSERT_EQ(stateOf(Intro::KEY), Intro::BUY);

    tapBubble();
    // The event carries 123, yet the investment checked below is 500: the practice trade does not
    // take its bid from this number.
    loop().runTurn([] { AppEventBus::fire(AppEventBus::BUY_CLICK, 123); });
    advance(3s);
    ASSERT_EQ(stateOf(Intro::KEY), Intro::CHECK_TRADE);
    EXPECT_EQ(TutorialModel::instance().investment, 500);

    // The extra taps hurry the script along, but must not leave waits behind that would carry it
    // past WINNING.
    for (int taps = 0; taps < 4; ++taps)
        tap(onScreen(IN_THE_HOLE));
    advance(7900ms);
    EXPECT_EQ(stateOf(Intro::KEY), Intro::WINNING);
    advance(30s);
    EXPECT_EQ(stateOf(Intro::KEY), Intro::SELL);
}

TEST_F(TutorialIntro, SellsOnceEvenBeforeTheSellButtonIsMarked) {
    // A wide screen, set before the game starts, puts the layer's mapping to the stage to the
    // test: the coins must still start at the right place.
    setScreenSize({1520, 625});
    arrive();
    followIntroTo(Intro::ASK_TO_SELL);
    advance(300ms);
    // Taps directly, because tapBubble would first wait 900 ms and miss the early moment that is
    // tested.
    tap(*find<TutorialSB>(layer()));
    ASSERT_EQ(stateOf(Intro::KEY), Intro::ASK_TO_SELL);
    const Point firstCoin = find<CoinsAnimation>(FXOverlay::shared())->getChildAt(0)->localToGlobal({});
    EXPECT_LT((firstCoin - Point{184, 496}).length(), 15);

    advance(1s);
    // The sale comes while the script is still asking for it. The hints must vanish at once, and
    // the single sale sound shows that the sale is not played a second time when the script
    // catches up.
    loop().runTurn([] { AppEventBus::fire(AppEventBus::SELL_CLICK); });
    EXPECT_THAT(layer().getWidgets(), IsEmpty());
    advance(1490ms);
    EXPECT_EQ(stateOf(Intro::KEY), Intro::SELL);
    advance(10s);
    EXPECT_EQ(stateOf(Intro::KEY), Intro::LEVEL_UP);
    EXPECT_EQ(saleSounds(), 1);
}

TEST_F(TutorialIntro, KeepsMusicOffThatItsSoundButtonSwitchedOff) {
    arrive(Layout::Web);
    // Here the button is sought in the tutorial's layer. Further down it is sought in the whole
    // stage, where the game's own button has to have taken over the choice.
    tap(layer(), "settingsBtn");
    tap(layer(), "musicOn");
    followIntroTo(Intro::WORLD_MAP);
    advance(2s);

    EXPECT_FALSE(find<TutorialSoundButton>(stage()));
    for (const auto& playback : Mixer::shared().playbacks())
        EXPECT_TRUE(playback->repeatsLeft() == 0 || playback->soundTransform().volume == 0);
    tap(stage(), "settingsBtn");
    EXPECT_TRUE(findNamed(stage(), "musicOff"));
}

TEST_F(TutorialIntro, GoesOnWhenItsCompletionIsRefusedAndComesBackAtTheNextLogin) {
    arrive();
    // Has to be set before the intro reports its completion, which happens on the way to
    // WORLD_MAP. Only that one request fails.
    server.failNext(REQUEST_TYPE_TUTORIAL_COMPLETE, 504);
    followIntroTo(Intro::WORLD_MAP);
    tapBubble();
    advance(3s);
    // The refusal does not hold the player up: the next script already waits for the categories,
    // and no hint is left over.
    EXPECT_EQ(stateOf(Navigation::KEY), Navigation::AWAIT_CATEGORIES);
    EXPECT_THAT(layer().getWidgets(), IsEmpty());

    goToBackground();
    returnToForeground();
    awaitLobby();
    // The completion was never accepted, so the new login starts the intro from its first card.
    EXPECT_EQ(stateOf(Intro::KEY), Intro::WELCOME);
}

TEST_F(TutorialIntro, LeavesOutTheMapHintWhenThePlayerHasLeftTheMap) {
    arrive();
    followIntroTo(Intro::BACK_TO_MAP);
    // Opens the island before the hint about the map is due, so the hint would now point at a
    // screen that is gone.
    tapFirstWorld();
    EXPECT_THAT(layer().getWidgets(), IsEmpty());
    EXPECT_EQ(stateOf(BoardHints::KEY), BoardHints::AWAIT_BOARD);
}

/// The change in percent and the profit that a card shows; not a number for what it does not show.
struct CardFigures {
    // Comparisons with not-a-number are false. A card that does not show a figure yet therefore
    // fails agreeOn and the checks of its sign, and a wait on them simply goes on.
    double percent = NOT_A_NUMBER;
    double profit = NOT_A_NUMBER;

    /// Whether the profit is what the change makes of the bid, to the coin that the card rounds to.
    bool agreeOn(double bid) const { return std::abs(profit - bid * percent / 100) <= 1; }
};

// Reads the figures from the visible texts alone, as a player would. If several texts have the
// same form, the one painted last counts.
CardFigures figuresOf(TradeObjectView& panel) {
    CardFigures figures;
    for (std::string text : shownTexts(panel)) {
        const bool isProfit = text.starts_with("+$") || text.starts_with("-$");
        if (!isProfit && !text.ends_with("%"))
            continue;
        // "+$1,250" becomes 1250. The comma has to go because stod would stop at it and return 1,
        // while the minus stays to keep the sign of a loss.
        std::erase_if(text, [](char c) { return c == '$' || c == ',' || c == '%' || c == '+'; });
        (isProfit ? figures.profit : figures.percent) = std::stod(text);
    }
    return figures;
}

TEST_F(TutorialIntro, TellsOneStoryWithThePracticeTradesFigures) {
    arrive();
    followIntroTo(Intro::TRADE_FLOOR);
    // The same card is watched from here to the end, through the buy, the sale and the new offer.
    TradeObjectView& card = *findAll<TradeObjectView>(stage()).at(0);
    const auto expectTheCardToAgree = [&](const char* phase) {
        // Polls for up to 2 s instead of checking once, as the figures change while the phase is
        // under way.
        EXPECT_TRUE(advanceUntil([&] { return figuresOf(card).agreeOn(TutorialModel::instance().investment); }, 2s))
            << phase << " " << figuresOf(card).percent << "% " << figuresOf(card).profit;
    };

    // Each phase starts from where the last one ended, and the next poll shows it under way.
    followIntroTo(Intro::LOSING);
    EXPECT_TRUE(advanceUntil([&] { return figuresOf(card).profit < 0; }, 5s)) << "The price is falling";
    expectTheCardToAgree("losing");
    followIntroTo(Intro::WINNING);
    EXPECT_TRUE(advanceUntil([&] { return figuresOf(card).profit > 0; }, 5s)) << "The price is rising";
    expectTheCardToAgree("winning");
    awaitState(Intro::KEY, Intro::SELL);
    expectTheCardToAgree("selling");

    // The day's change goes on from the one at the buy, by the rise since, and does not grow at every read.
    tap(card, "sellBtn");
    awaitState(Intro::KEY, Intro::LEVEL_UP);
    advance(5s);
    const double dailyChange = figuresOf(card).percent;
    // The practice trade itself ends 200 percent up, so a value in this range can only be the
    // day's change and not the trade's.
    EXPECT_GT(dailyChange, 3.5);
    EXPECT_LT(dailyChange, 4.75);
    advance(10s);
    EXPECT_EQ(figuresOf(card).percent, dailyChange);
    EXPECT_TRUE(std::isnan(figuresOf(card).profit)) << "The card offers a new buy";
}

// The practice falls to a tenth of the bid and ends at three times it, with the strongest banners of a loss and of a
// gain, and the card's percent says the same move as its value.
TEST_F(TutorialIntro, ThePracticeTradeFallsToATenthOfTheBidAndEndsAtThreeTimesIt) {
    arrive();
    followIntroTo(Intro::LOSING);
    TradeObjectView& card = *findAll<TradeObjectView>(stage()).at(0);
    const double bid = TutorialModel::instance().investment;
    const auto expectTheCardAt = [&](double share, const char* phase) {
        // Another form on the card gives not-a-number, which equals nothing, so the wait goes on
        // until the sell form shows the value.
        const auto valueOnShow = [&] {
            const auto form = card.formView().as<TradeObjectSellView>();
            return form ? form->currentValueValue() : NOT_A_NUMBER;
        };
        EXPECT_TRUE(advanceUntil([&] { return valueOnShow() == bid * share; }, 8s)) << phase << " " << valueOnShow();
        // With a bid of 500 a share of 0.1 means a value of 50, a profit of -450 and -90 percent.
        // A share of 3 means 1500, +1000 and +200 percent. These checks are exact, without the one
        // coin of tolerance that agreeOn allows.
        EXPECT_EQ(figuresOf(card).profit, bid * (share - 1)) << phase;
        EXPECT_EQ(figuresOf(card).percent, (share - 1) * 100) << phase;
        const auto form = card.formView().as<TradeObjectSellView>();
        EXPECT_EQ(form->status(), TradeObjectSellView::STATUS_3) << phase << ": the strongest banner";
        EXPECT_EQ(form->profit(), share > 1) << phase;
    };
    // The value falls step by step, so it gets 10 s before the check, which then waits up to 8 s
    // more.
    advance(10s);
    expectTheCardAt(0.1, "losing");

    followIntroTo(Intro::WINNING);
    awaitState(Intro::KEY, Intro::SELL);
    expectTheCardAt(3, "winning");
}

TEST_F(TutorialIntro, OffersThePracticeTradeWhileTheMarketIsClosed) {
    // Closed before the game starts, so that the player never sees an open market.
    controls().setMarketOpen(standin::US_MARKET, false);
    arrive();
    followIntroTo(Intro::BUY);
    // Presses on the screen, not events fired by hand, so the card itself has to accept the buy
    // and later the sale.
    tap(onScreen({95, 470}));
    followIntroTo(Intro::SELL);
    tap(onScreen({95, 525}));
    // awaitState taps nothing, whereas followIntroTo would tap a bubble if one showed and could
    // move the script on without the sale.
    awaitState(Intro::KEY, Intro::LEVEL_UP);
}

} // namespace
} // namespace vq
