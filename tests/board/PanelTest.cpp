/*
 * Drives one trading panel by itself, without a board: the fixture puts a TradeObjectView on the
 * stage, and the tests push states, bids, statuses and form settings into it by hand. Swaps,
 * counts and glows run on played time, so a result is there once a test has advanced far enough,
 * and some tests stop on purpose in the middle. Others look at parts by themselves: the art, the
 * meter and the graph, the last by the colour of single pixels.
 */
#include "board/forms/TradeObjectBombView.h"
#include "board/forms/TradeObjectBuyView.h"
#include "board/forms/TradeObjectSellView.h"
#include "board/panel/DailyGraph.h"
#include "board/panel/EQ.h"
#include "board/panel/TradeObjectView.h"
#include "core/text/FigureForms.h"
#include "core/text/StringUtils.h"
#include "runtime/art/Symbols.h"
#include "runtime/display/BitmapData.h"
#include "runtime/text/TextLayout.h"
#include "support/StandinTest.h"

#include <algorithm>

namespace vq {

namespace {

using Texts = std::vector<std::string>;

/// One panel, and its parts, without a board.
class Panel : public StandinTest {
protected:
    Panel() {
        logIn({.layout = Layout::Web});
        panel = stage().addChild(make<TradeObjectView>());
        panel->init("", 1, TradeObjectView::Effects::Yes, 0);
        panel->updateEvolution({.form = {.isBuyUp = true, .isBuyDown = true}});
    }

    // The buy form must be up, as after enter(TRADE_STATE_BUY): the row of presets is dereferenced
    // without a check.
    Texts bidPresets(double min, double max) {
        panel->updateBuyFormValues({.minBid = min, .maxBid = max, .selectedBid = max});
        return shownTexts(*findNamed(*panel, "bidButtons"));
    }

    // The second played here outlasts the turn of the card, so the form of the new state stands
    // alone when this returns.
    void enter(int state) {
        panel->updateTradeState(state);
        advance(1s);
    }

    Ref<TradeObjectView> panel;
};

TEST_F(Panel, PresetsShowOnlyValuesThatDiffer) {
    enter(TradeObjectView::TRADE_STATE_BUY);
    // The middle preset lies halfway: (100 + 1000) / 2 = 550. Between 100 and 101 it would be
    // 100.5, which gets no button of its own, and a range of one value leaves one button.
    EXPECT_EQ(bidPresets(100, 1000), (Texts{"$100", "$550", "$1K"}));
    EXPECT_EQ(bidPresets(100, 101), (Texts{"$100", "$101"}));
    EXPECT_EQ(bidPresets(2500, 2500), (Texts{"$2.5K"}));
    EXPECT_EQ(find<TradeObjectBuyView>(*panel)->getUserBidValue(), 2500);
}

TEST_F(Panel, ANewRangeOfTheSlidersMayLieAnywhere) {
    panel->updateEvolution({.form = {.showBidSelector = true, .showLeverageSelector = true}});
    enter(TradeObjectView::TRADE_STATE_BUY);
    const auto form = find<TradeObjectBuyView>(*panel);
    // The second range lies wholly above the first, and the third wholly below the second. A
    // slider that held the new choice to its old limits would turn 1500 into 500, and then 10 into
    // 1000.
    for (const BuyRanges& ranges :
         {BuyRanges{100, 500, 500, 1, 4, 4}, BuyRanges{1000, 5000, 1500, 5, 9, 6}, BuyRanges{10, 50, 10, 1, 2, 1}}) {
        panel->updateBuyFormValues(ranges);
        EXPECT_EQ(form->getUserBidValue(), ranges.selectedBid);
        EXPECT_EQ(form->getUserLeverageValue(), ranges.selectedLeverage);
    }
}

TEST_F(Panel, OverlappingSwapsEndWithOnlyTheLastFormAndNeverShowAStaleOne) {
    enter(TradeObjectView::TRADE_STATE_BUY);
    panel->updateTradeState(TradeObjectView::TRADE_STATE_SELL);
    advance(400ms);
    panel->updateTradeState(TradeObjectView::TRADE_STATE_BOMB);
    advance(300ms);
    // The search is by the base type, so it would also find a sell form that turned up late from
    // the swap cut short.
    EXPECT_FALSE(find<TradeObjectForm>(*panel));
    advance(400ms);
    EXPECT_TRUE(find<TradeObjectBombView>(*panel));
    EXPECT_EQ(panel->formView()->parent()->numChildren(), 1);
}

TEST_F(Panel, TheSellFormChangesItsSkinWithTheSignButNotDuringASwap) {
    enter(TradeObjectView::TRADE_STATE_BUY);
    panel->updateTradeState(TradeObjectView::TRADE_STATE_SELL);
    panel->updateBidData({.bid = 100'000});
    // This loss comes while the card still turns to the sell form, which keeps its profit skin
    // through the turn.
    panel->updateTradeStatus({.profit = -0.01});
    advance(1s);
    EXPECT_TRUE(find<TradeObjectSellView>(*panel)->profit());

    // The value rounds to $99,925, and that less the bid of $100,000 is the -$75 on show.
    panel->updateTradeStatus({.value = 99'924.6, .profit = -75.4, .status = 3});
    advance(1s);
    EXPECT_FALSE(find<TradeObjectSellView>(*panel)->profit());
    EXPECT_EQ(shownTexts(*panel->formView()), (Texts{"$100K", "1", "Current Value", "$99,925", "-$75"}));

    const auto sellButton = findNamed(*panel, "sellBtn");
    ASSERT_TRUE(advanceUntil([&] { return !sellButton->filters().empty(); }));
    // The profit stays below zero, so the skin has no cause to change, and the button found before
    // is still the one to ask for its filters.
    panel->updateTradeStatus({.profit = -1, .status = 0});
    advance(1s);
    EXPECT_TRUE(sellButton->filters().empty()) << "The glow goes with its banner";
}

/// The current value and the profit that the sell form shows, or is about to show once its card has turned.
std::pair<double, double> sellFigures(const TradeObjectView& panel) {
    const auto form = panel.formView().as<TradeObjectSellView>();
    return {form->currentValueValue(), form->priceValue()};
}

TEST_F(Panel, TheSellFormCountsOnFromWhatItShowedAndNeverFromNothing) {
    panel->updateBidData({.bid = 500, .leverage = 3});
    panel->updateTradeState(TradeObjectView::TRADE_STATE_SELL, 1);
    panel->updateTradeStatus({.value = 501, .profit = 1});
    EXPECT_EQ(sellFigures(*panel), std::pair(501.0, 1.0)) << "The first figures show at once";
    advance(1s);

    // Across a break-even, and at a new level, every new form goes on from the figures on show.
    const auto watch = [&](const char* moment) {
        // Twenty steps of 50 ms watch one second. The bounds are the two figures between which the
        // count runs. A form that began at zero would give itself away by its value, which may not
        // fall below 497; zero lies inside the bounds of the profit.
        for (int step = 0; step < 20; ++step) {
            advance(50ms);
            const auto [value, profit] = sellFigures(*panel);
            EXPECT_TRUE(value >= 497 && value <= 501) << moment << " " << value;
            EXPECT_TRUE(profit >= -3 && profit <= 1) << moment << " " << profit;
        }
    };
    panel->updateTradeStatus({.value = 497, .profit = -3});
    watch("loss");
    EXPECT_FALSE(find<TradeObjectSellView>(*panel)->profit());
    panel->updateTradeStatus({.value = 501, .profit = 1});
    watch("gain");
    // The time of 60 makes the settings differ, so the form is built anew though the sign of the
    // profit stays.
    panel->updateEvolution({.form = {.isBuyUp = true, .isBuyDown = true, .time = 60}});
    watch("level");
    EXPECT_EQ(sellFigures(*panel), std::pair(501.0, 1.0));

    // A refresh with the same figure leaves the count under way alone.
    panel->updateTradeStatus({.value = 600, .profit = 100});
    advance(400ms);
    panel->updateTradeStatus({.value = 600, .profit = 100});
    // By now 850 ms have gone since the figure first came. Had the repeat started the count again,
    // it would have had just 450 ms.
    advance(450ms);
    EXPECT_EQ(sellFigures(*panel), std::pair(600.0, 100.0));
}

TEST_F(Panel, AFormBuiltAnewByANewLevelKeepsWhatThePanelWasTold) {
    // These figures come before a form that shows them is up, so the panel has to hold them and
    // hand them to the forms it builds.
    panel->updateBidData({.bid = 5000, .leverage = 3, .buyUp = false});
    panel->updateCoinsErrorData(0.99, 4200);
    panel->updateLeverageErrorData(10, 100'000);
    const std::pair<int, Texts> cases[] = {{TradeObjectView::TRADE_STATE_SELL, {"$5,000", "3"}},
                                           {TradeObjectView::TRADE_STATE_BOMB, {"$5,000", "3"}},
                                           {TradeObjectView::TRADE_STATE_ERROR_COINS, {"0.99", "4.2K"}},
                                           {TradeObjectView::TRADE_STATE_ERROR_LEVERAGE, {"100K", "10"}}};
    for (const auto& [state, texts] : cases) {
        // Settings without a time come back at the start of each pass. Otherwise the second case
        // would find the time of 60 already set, and the update after enter() would change
        // nothing.
        panel->updateEvolution({.form = {.isBuyUp = true, .isBuyDown = true}});
        enter(state);
        panel->updateEvolution({.form = {.isBuyUp = true, .isBuyDown = true, .time = 60}});
        advance(1s);
        for (const std::string& text : texts)
            EXPECT_TRUE(shows(*panel->formView(), text)) << state << " " << text;
        if (const auto bidArrow = findNamed(*panel->formView(), "bidArrow").as<MovieClip>()) {
            EXPECT_EQ(bidArrow->currentFrame(), 2) << state;
        }
    }
}

TEST_F(Panel, TheArtHasWhatTheBoardAndTheTutorialRelyOn) {
    std::vector<Ref<TradeObjectForm>> forms;
    // The order matters below: false comes before true and isBuyDown is the inner loop, so
    // forms[2] is the one with isBuyUp alone.
    for (const bool isBuyUp : {false, true}) {
        for (const bool isBuyDown : {false, true})
            forms.push_back(make<TradeObjectBuyView>(FormSwitches{.isBuyUp = isBuyUp, .isBuyDown = isBuyDown}));
    }
    for (const auto skin : {TradeObjectSellView::Skin::Profit, TradeObjectSellView::Skin::Losing}) {
        for (const int time : {0, 60})
            forms.push_back(make<TradeObjectSellView>(skin, time));
    }
    const Rect safeZone{11, 119, 150, 118};
    for (const auto& form : forms) {
        for (const char* name : {"buyBtn", "buyUpBtn", "buyDownBtn", "sellBtn"}) {
            if (const auto button = findNamed(*form, name)) {
                // Joining the button's bounds to the zone leaves the zone as it was just when the
                // button lies wholly inside it: x from 11 to 161, y from 119 to 237.
                EXPECT_EQ(safeZone.united(button->boundsIn(*form)), safeZone) << name;
            }
        }
    }
    EXPECT_TRUE(findNamed(*forms[2], "buyBtn") && findNamed(*forms[2], "buyUpBtn"));

    EXPECT_GE(makeSymbol("Asset_TradingObject_BombForm")->child<MovieClip>("bomb_animation")->totalFrames(), 97);
    EXPECT_EQ(symbolBitmapData("asset_daily_graph_green_pattern")->width(), 3);

    const auto bar = makeSymbol("Asset_TradingObject_Timer")->child("progress");
    const Rect bounds = bar->boundsIn(*bar);
    // The picture starts at the bar's own origin, so its size is the right and bottom edges; the
    // width and height would cut off a bar that starts further in.
    const auto picture = BitmapData::snapshot(*bar, bounds.right(), bounds.bottom());
    EXPECT_EQ(picture->pixelAt(bounds.center()) & 0xFFFFFF, 0xFFFFFFu) << "The timer tints it";
}

TEST_F(Panel, EveryTextOfEveryFormFitsItsBox) {
    panel->updateBuyFormValues({100, 10'000, 10'000, 1, 10, 10});
    for (const int time : {0, 60}) {
        panel->updateEvolution({.form = {.isBuyUp = true, .isBuyDown = true, .time = time}});
        for (const int state : {0, 1, 2, 101, 102, 103}) {
            enter(state);
            for (const auto& text : findAll<TextField>(*panel))
                EXPECT_TRUE(text->textFits()) << text->text();
        }
    }
}

TEST_F(Panel, TheMeterShowsAnArrowForOneRefreshAfterEachMove) {
    const auto meter = find<EQ>(*panel);
    const auto arrow = [&] {
        // The arrow is the topmost child while there is one. Another kind of child on top reads as
        // no arrow.
        const auto clip = dynamic_cast<MovieClip*>(meter->getChildAt(meter->numChildren() - 1));
        return clip ? clip->symbolName() : "";
    };
    meter->update(-1.5, 1.4437);
    EXPECT_EQ(arrow(), "") << "A first reading has not moved";
    meter->update(2.346, 1.4437);
    EXPECT_TRUE(shows(*meter, "+2.35%"));
    EXPECT_EQ(arrow(), "asset_eq_up_arrow");
    advance(2s);
    EXPECT_EQ(meter->getChildAt(meter->numChildren() - 1)->alpha(), 1);

    // 2.346 and 2.35 both read +2.35%, so this move brings no arrow.
    meter->update(2.35, 9);
    EXPECT_EQ(arrow(), "");
    // -0.004 reads 0% without a sign, yet the fall from 2.35 still gets its arrow.
    meter->update(-0.004, 0.5);
    EXPECT_EQ(findText(*meter, "0%")->position(), (Point{30, 25.5}));
    EXPECT_EQ(arrow(), "asset_eq_down_arrow");
    meter->update(NOT_A_NUMBER, NOT_A_NUMBER);
    EXPECT_FALSE(shows(*meter, "%"));
    meter->update(1, 0.5);
    EXPECT_EQ(arrow(), "") << "Nor does the first after a gap";
}

// The meter gives its value a colour, a place and a width after its figure, at every refresh: its forms are shaped
// once each, as far as the one that fits, and not again for each of those.
TEST_F(Panel, TheMeterShapesEachFormOfItsValueOnceARefresh) {
    const auto meter = find<EQ>(*panel);
    constexpr int SIGNS = StringUtils::CURRENCY_SIGN_MINUS | StringUtils::CURRENCY_SIGN_PLUS;
    for (const double value : {1e300, -1e300, 12.5, -4e14}) {
        // The counter runs on from one refresh to the next, so its reading before the update is
        // taken off.
        const uint64_t before = TextLayout::layoutsMade();
        meter->update(value, 10);
        EXPECT_LE(TextLayout::layoutsMade() - before, FigureForms::percent(value, "%", SIGNS, 2).size()) << value;
    }
}

TEST_F(Panel, TheGraphSamplesItsSeriesAndMarksTheBuy) {
    const auto graph = stage().addChild(
        make<DailyGraph>(Size{147, 90}, DailyGraphOptions{.upPattern = make<BitmapData>(3, 3, 0x00FF00, 1)}));
    const auto colorAt = [&](Point point) {
        advance(2100ms);
        return BitmapData::snapshot(*graph, 147, 90)->pixelAt(point) & 0xFFFFFF;
    };
    const std::vector<double> series{2, -1, 0, 0, 0, 1, 0, 0, 0, 0.5};

    graph->update(series, 0.4);
    // The ten values are spread over a larger number of columns, so the leading 2 fills three of
    // them.
    EXPECT_EQ(std::count(graph->columns().begin(), graph->columns().end(), 2), 3);
    EXPECT_EQ(graph->columns().back(), 0.5);
    EXPECT_EQ(colorAt({4, 10}), 0x00FF00u) << "The largest value reaches 36";
    EXPECT_EQ(colorAt({15, 62}), 0xBB0000u);
    // The largest magnitude takes 36 from the zero line at 45, so here 2 ends at 9 and 1 at 27.
    // The buy lies 0.4 of the series before now, at (1 - 0.4) x 9 = 5.4, which picks the value
    // with index 5, a 1.
    EXPECT_EQ(colorAt({120, 27}), 0x00EBE4u) << "The buy's level runs on to now";

    // With nothing but -1 in the series, a magnitude of 1 takes the full 36, downwards: 45 + 36 =
    // 81.
    graph->update(std::vector<double>(10, -1), 0.4);
    EXPECT_EQ(colorAt({120, 81}), 0x00EBE4u) << "A loss's level runs below the zero line";
    const uint32_t eye = colorAt({88, 72});
    EXPECT_TRUE((eye >> 16) < 0x40 && (eye >> 8 & 0xFF) < 0x40) << "and the pin, whose dark eye is here, stands on it";

    graph->update(series, 1.5);
    EXPECT_EQ(colorAt({120, 9}), 0x00EBE4u) << "A buy before the series takes the oldest value";
    graph->update(series, NOT_A_NUMBER);
    EXPECT_NE(colorAt({120, 9}), 0x00EBE4u);

    // A series of zeros has no magnitude to scale by, and an empty one has no value for the buy to
    // take.
    graph->update({0, 0}, 0);
    graph->update({}, std::numeric_limits<double>::infinity());
    EXPECT_TRUE(graph->columns().empty());
    shoot("graph-without-series");
}

TEST_F(Panel, AGraphWithAnItemLimitShowsOnlyTheNewestAndGrowsUpToIt) {
    const auto graph = make<DailyGraph>(Size{100, 90}, DailyGraphOptions{.maxItems = 4});
    graph->update({1, 2});
    // Two values where four may stand take half the width of 100.
    EXPECT_EQ(graph->columns().size(), 50u);
    graph->update({9, 1, 2, 3, 4});
    // Of five values the oldest, 9, drops out, and the other four fill the width.
    EXPECT_EQ(graph->columns().size(), 100u);
    EXPECT_EQ(graph->columns().front(), 1);
    graph->resign();
    EXPECT_TRUE(graph->columns().empty());
}

TEST_F(Panel, ABombedSideGameLooksLikeARunningOne) {
    enter(TradeObjectView::TRADE_STATE_SIDEGAME_UPDOWN_BOMBED);
    panel->updateBidData({.bid = 100});
    panel->updateTradeStatus({.change = -80});
    for (const char* name : {"buyUpBtn", "collectBtn", "backBtn"})
        EXPECT_FALSE(findNamed(*panel, name)) << name;
}

} // namespace

} // namespace vq
