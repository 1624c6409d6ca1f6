/*
 * Checks when the hints for the categories and for the game board appear, and what makes them go
 * away. The fixture starts both scripts without the intro and fires the events that the screens
 * would send, so each test controls the exact moment of every event. Waits are checked from both
 * sides: just before a hint is due nothing may show, and just after it must. The reported steps
 * then tell which hints were really given.
 */
#include "core/ActivityManager.h"
#include "core/events/AppEventBus.h"
#include "data/model/TutorialModel.h"
#include "runtime/base/Loop.h"
#include "support/TutorialTest.h"
#include "ui/widgets/TutorialPointer.h"

namespace vq {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// The two hint scripts as the intro leaves them, with the test in the place of the screens.
class TutorialHints : public TutorialTest {
protected:
    // The layer is put on the stage by hand, as no game is started here that would do it. It has
    // to be there before the scripts advance and taps look for their bubbles.
    TutorialHints() {
        logIn({});
        stage().addChild(&layer());
        for (const auto& script : {navigation, boardHints})
            TutorialModel::instance().addTutorial(script)->advance();
    }

    void fire(const char* type, const Value& data = {}) {
        loop().runTurn([&] { AppEventBus::fire(type, data); });
    }

    void openBoardFromCategories() {
        // The number is how many markets the world has. The board follows at once, before any hint
        // about the categories is due.
        fire(AppEventBus::CATEGORIES_RESUMED, 3);
        fire(AppEventBus::GAMEBOARD_RESUMED);
    }

    static std::vector<Point> pointerTips() {
        std::vector<Point> tips;
        for (const auto& pointer : findAll<TutorialPointer>(layer()))
            tips.push_back(pointer->position());
        return tips;
    }

    Ref<TutorialMediator> navigation = make<Navigation>();
    Ref<TutorialMediator> boardHints = make<BoardHints>();
};

TEST_F(TutorialHints, ExplainTheMarketsAndThenTheCategories) {
    // A long time without a screen must not use up the wait: the 7 s count from the event that
    // follows.
    advance(60s);
    fire(AppEventBus::CATEGORIES_RESUMED, 3);
    advance(6900ms);
    EXPECT_THAT(layer().getWidgets(), IsEmpty());
    advance(200ms);
    EXPECT_EQ(pointerTips().size(), 3u);

    // Opening the categories again takes the three pointers away, and the next hint follows only
    // after a new wait.
    fire(AppEventBus::CATEGORIES_RESUMED, 1);
    advance(10s);
    EXPECT_THAT(layer().getWidgets(), IsEmpty());
    advance(7s);
    EXPECT_THAT(pointerTips(), ElementsAre(Point{255, 222}));
    advance(10s);
    EXPECT_THAT(layer().getWidgets(), IsEmpty());
    EXPECT_EQ(stateOf(Navigation::KEY), -1);
    EXPECT_THAT(reportedSteps(), ElementsAre(13, 14));
}

TEST_F(TutorialHints, SkipTheMarketsOfAWorldThatHasOnlyOne) {
    fire(AppEventBus::CATEGORIES_RESUMED, 1);
    advance(7100ms);
    EXPECT_THAT(pointerTips(), ElementsAre(Point{217, 215}));
    EXPECT_THAT(reportedSteps(), ElementsAre(14));
    tapBubble();
    EXPECT_EQ(stateOf(Navigation::KEY), -1);
}

TEST_F(TutorialHints, SkipTheMarketsOnceThePlayerHasChangedTheTab) {
    fire(AppEventBus::CATEGORIES_RESUMED, 3);
    advance(5s);
    fire(AppEventBus::CATEGORIES_SECTION_TAB_SELECTED, 1);
    // This is 11.9 s after the categories opened, well past the first 7 s, so the change of tab
    // has started the wait anew.
    advance(6900ms);
    EXPECT_THAT(layer().getWidgets(), IsEmpty());
    advance(200ms);
    EXPECT_THAT(reportedSteps(), ElementsAre(14));
}

TEST_F(TutorialHints, RunThroughTheBoardUnaided) {
    openBoardFromCategories();
    advance(500ms);
    // Half a second after the board opened. The hint still comes about 8 s after the opening,
    // between 7.9 s and 8.1 s.
    ActivityManager::reset();
    advance(7400ms);
    EXPECT_THAT(layer().getWidgets(), IsEmpty()) << "a reset in the first second is no input";
    advance(200ms);
    EXPECT_EQ(stateOf(BoardHints::KEY), BoardHints::TIMER);
    EXPECT_THAT(pointerTips(), IsEmpty()) << "without a board there is no timer to point at";

    advance(49s);
    EXPECT_EQ(stateOf(BoardHints::KEY), BoardHints::START_TRADING);
    advance(1s);
    EXPECT_THAT(reportedSteps(), ElementsAre(15, 16, 18, 19, 20));
    EXPECT_EQ(TutorialModel::instance().state(), TutorialModel::STATE_INACTIVE);
}

TEST_F(TutorialHints, FollowThePlayersClicksOnTheBoard) {
    openBoardFromCategories();
    advance(1100ms);
    // At 1.1 s the same reset does count as input, and the first hint is there 1 s later instead
    // of at 8 s.
    ActivityManager::reset();
    advance(1s);
    EXPECT_EQ(stateOf(BoardHints::KEY), BoardHints::TIMER);

    fire(AppEventBus::WORLDS_RESUMED);
    EXPECT_TRUE(find<TutorialSB>(layer())) << "the finished navigation script must leave the layer alone";

    advance(9500ms);
    // Two quick taps do not switch the hint at once: the state is still TIMER after 0.7 s, and
    // POWER_PLAY after 5.7 s.
    tap({700, 600});
    tap({700, 600});
    advance(700ms);
    EXPECT_EQ(stateOf(BoardHints::KEY), BoardHints::TIMER);
    advance(5s);
    EXPECT_EQ(stateOf(BoardHints::KEY), BoardHints::POWER_PLAY);
}

TEST_F(TutorialHints, StayFinished) {
    openBoardFromCategories();
    advance(500ms);
    // Leaving the board in its first second ends both scripts, before either has reported a step.
    fire(AppEventBus::CATEGORIES_RESUMED, 3);
    EXPECT_EQ(TutorialModel::instance().state(), TutorialModel::STATE_INACTIVE);

    fire(AppEventBus::CATEGORIES_SECTION_TAB_SELECTED, 1);
    advance(1s);
    ActivityManager::reset();
    // The fixture's own references allow a finished script to be pushed directly, which must not
    // bring it back to life.
    navigation->advance();
    boardHints->advance();
    advance(30s);
    EXPECT_THAT(layer().getWidgets(), IsEmpty());
    EXPECT_THAT(reportedSteps(), IsEmpty());
}

} // namespace
} // namespace vq
