/*
 * Plays the whole tutorial by tapping, on several screen sizes and both layouts, and checks at
 * each stop that the hints can be read, point at the right thing and let nothing else be tapped.
 * The path runs from the practice trade through the level-up and the lobby hints to the board
 * hints, and the helpers must be called in that order because each starts from the state in which
 * the one before ends. A second test taps at random to show that no step can be skipped. Both
 * finish by checking which requests reached the server.
 */
#include "board/forms/TradeObjectTimerWidget.h"
#include "board/panel/TradeObjectView.h"
#include "data/model/Model.h"
#include "data/model/TutorialModel.h"
#include "lobby/game/BottomStrip.h"
#include "runtime/text/TextField.h"
#include "store/rewards/LevelUpPopupSection.h"
#include "support/TutorialTest.h"
#include "tutorial/layer/TutorialBG.h"
#include "ui/popups/PopupManager.h"
#include "ui/views/DesignSize.h"
#include "ui/widgets/TutorialPointer.h"
#include "ui/widgets/TutorialSBButton.h"

#include <set>

namespace vq {
namespace {

using testing::ElementsAre;

struct Screen {
    const char* name;
    Layout layout;
    Size size;
};

/// A newcomer's first minutes, by taps alone.
class TutorialPlaythrough : public TutorialTest, public testing::WithParamInterface<Screen> {
protected:
    // The size is set before arrive(), so the game starts on the screen under test. GetParam() may
    // be used here because googletest sets the parameter before it constructs the fixture.
    TutorialPlaythrough() {
        setScreenSize(GetParam().size);
        arrive(GetParam().layout);
    }

    // The reference outlives the list made by findAll() only because the stage holds the panel, so
    // do not keep it across a change of screen. Without a panel, at() throws.
    TradeObjectView& firstPanel() { return *findAll<TradeObjectView>(stage()).at(0); }

    void expectTextsToFit() {
        for (const auto& field : findAll<TextField>(layer()))
            EXPECT_TRUE(field->textFits()) << field->text();
    }

    // Compares in the layer's units: the pointer's position is its tip, which may lie up to 16
    // outside the view's bounds on any side.
    void expectPointerAt(DisplayObject& view) {
        constexpr double REACH = 16;
        const Point tip = find<TutorialPointer>(layer())->position();
        EXPECT_TRUE(view.boundsIn(layer()).inflated(REACH, REACH).contains(tip)) << tip.x << ", " << tip.y;
    }

    /// The pointer touches what it shows and covers none of it nor of `neighbour`, and the whole of it is on the
    /// screen. Of a text that stands at the left of its box, the text counts.
    void expectPointerBeside(DisplayObject& view, DisplayObject* neighbour = nullptr) {
        constexpr double REACH = 8;
        // These bounds are in stage units, so the text's own width has to be multiplied by the
        // field's global stretch. A text 80 wide at a stretch of 1.5 counts as 120, plus the
        // stretched gutter.
        Rect shown = view.boundsIn(stage());
        if (const auto field = dynamic_cast<TextField*>(&view))
            shown.width = (TextField::GUTTER + field->textWidth()) * field->globalMatrix().stretchX();
        const Rect pointer = find<TutorialPointer>(layer())->boundsIn(stage());
        EXPECT_FALSE(pointer.intersects(shown)) << view.name();
        EXPECT_FALSE(neighbour && pointer.intersects(neighbour->boundsIn(stage()))) << view.name();
        // Together with the first check this bounds the gap: the pointer may not overlap the shown
        // part, but must overlap it once it is grown by 8 on every side.
        EXPECT_TRUE(shown.inflated(REACH, REACH).intersects(pointer)) << view.name();
        // The pointer may stand over the edge of the screen by at most one unit.
        const Rect screen = Rect{0, 0, GetParam().size.width, GetParam().size.height}.inflated(1, 1);
        EXPECT_TRUE(screen.contains(pointer.topLeft()) && screen.contains(pointer.bottomRight())) << view.name();
    }

    /// The map hint's pointer meets the first island's name where its lettering begins, and on the device the bubble's
    /// button stands clear of the bottom bar.
    void expectMapHintToFitTheMap() {
        constexpr double LETTERING_INSET = 8;
        constexpr double CLEARANCE = 6;
        const Rect lettering = findText(stage(), "SPEED TRADING")->boundsIn(layer());
        const Point tip = find<TutorialPointer>(layer())->position();
        EXPECT_GE(tip.x, lettering.left());
        EXPECT_LE(tip.x, lettering.left() + LETTERING_INSET);
        EXPECT_GT(tip.y, lettering.top());
        EXPECT_LT(tip.y, lettering.bottom());
        if (GetParam().layout == Layout::Device) {
            const Ref<BottomStrip> bar = find<BottomStrip>(stage());
            // The bar's origin goes through stage coordinates into the layer's units, in which the
            // button's bottom is measured too. The clearance of 6 is therefore in layer units on
            // every device.
            EXPECT_LE(find<TutorialSBButton>(layer())->boundsIn(layer()).bottom() + CLEARANCE,
                      layer().globalToLocal(bar->localToGlobal({0, 0})).y);
        }
    }

    /// Taps a button of the first panel, which must lie in the hole and take taps from its top to its bottom.
    void tapInHole(const char* name) {
        const Ref<DisplayObject> button = findNamed(firstPanel(), name);
        // Taking 2 off every side keeps the probes off the very edge. At the top and at the bottom
        // the button itself must be the view found, so neither the dimming nor a widget may cover
        // part of it.
        const Rect face = button->boundsIn(stage()).inflated(-2, -2);
        const Point middle = face.center();
        for (const double y : {face.top(), face.bottom()})
            EXPECT_EQ(stage().viewAt({middle.x, y}), button.get()) << name << " at " << y;
        EXPECT_FALSE(layer().background().hitTestPoint(middle));
        tap(middle);
    }

    /// Taps all over the dimmed part of the screen, from edge to edge, around the hole over the first panel (which
    /// the device stretches with the dimming).
    void expectDimmingToSwallowTaps() {
        constexpr Rect AROUND_THE_HOLE{8, 103, 174, 464};
        const int state = stateOf(Intro::KEY);
        const Size size = GetParam().size;
        // Starting at 4, this gives 24 rows of 30 points. On the 800 by 480 screen, for example,
        // the rows are 20 apart and run from 4 to 464.
        for (double y = 4; y < size.height; y += size.height / 24) {
            for (double x = 4; x < size.width; x += size.width / 30) {
                // The point is converted to the background's own units, so one rectangle serves
                // all the screen sizes.
                if (AROUND_THE_HOLE.contains(layer().background().globalToLocal({x, y})))
                    continue;
                ASSERT_TRUE(layer().background().hitTestPoint({x, y})) << x << ", " << y;
                const InteractiveObject* target = stage().viewAt({x, y});
                ASSERT_TRUE(layer().contains(target)) << x << ", " << y;
                // A deeper target is part of a widget, such as the button of a bubble, and tapping
                // it could move the script on. Such points are checked but not tapped.
                if (target->parent() == &layer())
                    tap({x, y});
            }
        }
        // Gives a late reaction to one of the taps time to show before the state is compared.
        advance(1100ms);
        EXPECT_EQ(stateOf(Intro::KEY), state);
        EXPECT_EQ(PopupManager::count(), 0);
    }

    // The practice trade must stay on the client: no purchase or sale is sent, and the completion
    // is sent exactly once.
    void expectOnlyTheCompletionOnTheWire() {
        EXPECT_EQ(server.count(REQUEST_TYPE_BUY_TA), 0);
        EXPECT_EQ(server.count(REQUEST_TYPE_SELL_TA), 0);
        EXPECT_EQ(server.count(REQUEST_TYPE_TUTORIAL_COMPLETE), 1);
    }

    void playPracticeTrade() {
        expectTextsToFit();
        expectDimmingToSwallowTaps();
        followIntroTo(Intro::BUY);
        expectDimmingToSwallowTaps();
        tapInHole("buyBtn");

        followIntroTo(Intro::LOSING);
        advance(5s);
        // The same panel must show a loss first and, once the script has come to SELL, a gain.
        EXPECT_TRUE(shows(firstPanel(), "-$"));
        followIntroTo(Intro::WINNING);
        awaitState(Intro::KEY, Intro::SELL);
        EXPECT_TRUE(shows(firstPanel(), "+$"));
        expectDimmingToSwallowTaps();
        tapInHole("sellBtn");
        awaitState(Intro::KEY, Intro::LEVEL_UP);
    }

    void followLobbyHints() {
        followIntroTo(Intro::WORLD_MAP);
        // The map hint has to wait for the player, so three idle seconds must not move it on.
        advance(3s);
        ASSERT_EQ(stateOf(Intro::KEY), Intro::WORLD_MAP);
        expectPointerAt(*findText(stage(), "SPEED TRADING"));
        expectMapHintToFitTheMap();
        tapFirstWorld();
        for (const int hint : {Navigation::MARKETS, Navigation::CATEGORIES}) {
            awaitState(Navigation::KEY, hint);
            tapBubble();
        }
        tapFirstCategory();
    }

    void followBoardHints() {
        awaitState(BoardHints::KEY, BoardHints::TIMER);
        expectPointerAt(*find<TradeObjectTimerWidget>(firstPanel()));
        expectPointerBeside(*findNamed(firstPanel(), "clockBox"));
        tapBubble();
        awaitState(BoardHints::KEY, BoardHints::POWER_PLAY);
        expectPointerAt(*findNamed(firstPanel(), "leverageButtons"));
        // The second view is the button of "preset3", which the pointer must leave uncovered as
        // well.
        expectPointerBeside(*findNamed(firstPanel(), "leverageCaption"),
                            findNamed(*findNamed(firstPanel(), "preset3"), "btn").get());
        tapBubble();
        awaitState(BoardHints::KEY, BoardHints::TOTAL_ASSETS);
        expectPointerBeside(*findNamed(stage(), "balanceTF"));
        // Each tap closes the hint before the one awaited: the first closes TOTAL_ASSETS and
        // brings CASH, the second closes CASH and brings START_TRADING. The tap after the loop
        // closes that last hint.
        for (const int hint : {BoardHints::CASH, BoardHints::START_TRADING}) {
            tapBubble();
            awaitState(BoardHints::KEY, hint);
        }
        // Checked while the last hint is still open, since a mission is expected once the tutorial
        // is over.
        EXPECT_FALSE(findNamed(stage(), "missionsTab"));
        tapBubble();
        advance(1s);
    }
};

TEST_P(TutorialPlaythrough, LeadsFromTheWelcomeCardToTheFirstRealTrade) {
    playPracticeTrade();
    followLobbyHints();
    followBoardHints();

    EXPECT_EQ(TutorialModel::instance().state(), TutorialModel::STATE_INACTIVE);
    // The order is exact and not ascending: 5 is reported before 4, and 17 is not reported at all.
    EXPECT_THAT(reportedSteps(), ElementsAre(1, 2, 3, 5, 4, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 18, 19, 20));
    // Other sections may be recorded as well; these four have to be among them.
    EXPECT_THAT(analytics().all(Service::Recorder, "Section"),
                testing::IsSupersetOf({Value("Tutorial/Start"), Value("Tutorial/step 1 - intro"),
                                       Value("Tutorial/Half complete"), Value("Tutorial/Complete")}));
    EXPECT_THAT(analytics().all(Service::Recorder, "Action"), testing::Contains(Value("Tutorial Complete")));
    expectOnlyTheCompletionOnTheWire();

    EXPECT_TRUE(shows(stage(), "New mission!"));
    tap(stage(), "missionActionBtn");
    tap(firstPanel(), "buyUpBtn");
    advance(1s);
    EXPECT_EQ(positions().size(), 1u);

    // The finished tutorial must not start again for a player who comes back.
    restartClient();
    play();
    EXPECT_EQ(stateOf(Intro::KEY), TutorialMediator::NOT_STARTED);
}

TEST_P(TutorialPlaythrough, FranticTappingSkipsNeitherTheBuyNorTheSaleNorTheLevelUp) {
    std::set<int> modelStates;
    bool heldPosition = false;
    // Both loops ask this before each tap, so tapping stops as soon as the level-up is reached.
    // The test relies on the intro's states being numbered in playing order. Should the script get
    // stuck, the limit of 1000 rounds ends the loop after 50 seconds of game time.
    const auto mayTap = [&] { return stateOf(Intro::KEY) < Intro::LEVEL_UP; };
    for (int round = 0; round < 1000 && mayTap(); ++round) {
        for (int taps = 0; taps < 12 && mayTap(); ++taps) {
            // Even taps stay within the left 190 units, which include the hole over the first
            // panel, while odd ones go anywhere. Without that bias the buttons in the hole would
            // be hit far less often.
            tap(onScreen({randomBetween(0, taps % 2 ? DESIGN_WIDTH : 190), randomBetween(0, DESIGN_HEIGHT)}));
            modelStates.insert(TutorialModel::instance().state());
        }
        advance(50ms);
        heldPosition = heldPosition || findNamed(stage(), "sellBtn");
    }

    // The set is sorted, so this proves that each of the states 1 to 6 was seen and no other, but
    // not in which order.
    EXPECT_THAT(modelStates, ElementsAre(1, 2, 3, 4, 5, 6));
    EXPECT_TRUE(heldPosition);
    // Reactions still due from the tapping get time to arrive, and must leave a single level-up
    // and no further step.
    advance(5s);
    EXPECT_EQ(stateOf(Intro::KEY), Intro::LEVEL_UP);
    EXPECT_EQ(findAll<LevelUpPopupSection>(stage()).size(), 1u);

    // The point is taken once, beforehand, because the text may be gone after the first tap. The
    // other nine taps fall on whatever follows and must not carry the player beyond the map hint.
    const Point next = aimAt(*findText(stage(), "Next"));
    for (int taps = 0; taps < 10; ++taps) {
        tap(next);
        advance(100ms);
    }
    awaitState(Intro::KEY, Intro::WORLD_MAP);
    EXPECT_EQ(Model::shared().getGameSectionState(), Model::GAME_SECTION_STATE_WORLDS);
    expectOnlyTheCompletionOnTheWire();
}

// The name of each row becomes the suffix of its test, so it must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(On, TutorialPlaythrough,
                         testing::Values(Screen{"SmallPhone", Layout::Device, {800, 480}},
                                         Screen{"SquarePhone", Layout::Device, {1024, 768}},
                                         Screen{"LargePhone", Layout::Device, {1920, 1080}},
                                         Screen{"TallWindow", Layout::Web, {600, 560}},
                                         Screen{"WideWindow", Layout::Web, {1920, 1080}}),
                         [](const auto& info) { return info.param.name; });

} // namespace
} // namespace vq
