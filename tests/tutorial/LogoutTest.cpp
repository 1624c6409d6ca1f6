/*
 * Logs the player out at each waiting step of the three tutorial scripts and checks that the next
 * session starts with no trace of the tutorial. A parameter names a script and a state; reach()
 * brings the game there, through the intro itself or by starting the hint scripts directly. The
 * test then goes to the background, prepares a different player, returns and looks for leftovers
 * on the stage and in the models.
 */
#include "data/model/GameBoardModel.h"
#include "data/model/TutorialModel.h"
#include "runtime/base/Loop.h"
#include "store/rewards/LevelUpPopupSection.h"
#include "support/TutorialTest.h"
#include "tutorial/layer/TutorialBG.h"
#include "tutorial/widgets/TutorialSoundButton.h"

#include <fmt/format.h>

namespace vq {
namespace {

using testing::IsEmpty;

struct Step {
    std::string script;
    int state;
};

/// Every state in which a script waits.
std::vector<Step> everyStep() {
    using Intro = TutorialIntroMediator;
    std::vector<Step> steps;
    // Relies on the states being consecutive numbers, so a state added between the bounds becomes
    // a case by itself. One in which the script does not wait has to be excluded here, as reach()
    // could not stop at it.
    for (int state = Intro::WELCOME; state <= Intro::WORLD_MAP; ++state) {
        if (state != Intro::OPEN_BOARD && state != Intro::SET_BID && state != Intro::AFTER_LEVEL_UP)
            steps.push_back({Intro::KEY, state});
    }
    for (int state = 0; state <= TutorialNavigationMediator::CATEGORIES; ++state)
        steps.push_back({TutorialNavigationMediator::KEY, state});
    for (int state = 0; state <= TutorialGameBoardMediator::START_TRADING; ++state) {
        if (state != TutorialGameBoardMediator::PORTFOLIO)
            steps.push_back({TutorialGameBoardMediator::KEY, state});
    }
    return steps;
}

class TutorialLogout : public TutorialTest, public testing::WithParamInterface<Step> {
protected:
    static int modelState() { return TutorialModel::instance().state(); }

    void reach(const Step& step) {
        if (step.script == Intro::KEY) {
            arrive(Layout::Web);
            followIntroTo(step.state);
            if (step.state == Intro::SELL)
                tapBubble(); // The coins fly and the level-up is due.
        } else {
            reachHint(step);
        }
        ASSERT_EQ(stateOf(step.script.c_str()), step.state);
    }

private:
    /// Starts the hint scripts as the intro does, without playing through it.
    void reachHint(const Step& step) {
        // Both hint scripts are started in one turn. A board hint then needs the board open, and a
        // navigation step other than AWAIT_CATEGORIES needs the first world entered, before the
        // loop advances the script to the wanted state. The loop ends only if advance() raises the
        // state number.
        play({.layout = Layout::Web, .level = 2});
        loop().runTurn([] {
            TutorialModel::instance().addTutorial(make<Navigation>())->advance();
            TutorialModel::instance().addTutorial(make<BoardHints>())->advance();
        });
        if (step.script == BoardHints::KEY)
            openBoard(TECH);
        else if (step.state != Navigation::AWAIT_CATEGORIES)
            tapFirstWorld();
        while (stateOf(step.script.c_str()) < step.state)
            loop().runTurn([&] { TutorialModel::instance().getTutorial(step.script)->advance(); });
    }
};

TEST_P(TutorialLogout, LeavesNothingBehind) {
    reach(GetParam());
    advance(40ms);
    // Weak references do not keep the layer and the script alive, so both turn empty only if the
    // logout really destroys them.
    const Weak<TutorialLayerView> oldLayer = &layer();
    const Weak<TutorialMediator> oldScript = TutorialModel::instance().getTutorial(GetParam().script);
    const std::vector<int> steps = reportedSteps();

    goToBackground();
    EXPECT_FALSE(oldLayer || oldScript);
    EXPECT_EQ(modelState(), TutorialModel::STATE_INACTIVE);
    // The second player differs in level and coins, so "$777" at the end can only come from the
    // new session's data.
    prepare({.layout = Layout::Web, .level = 3, .coins = 777});
    returnToForeground();
    awaitLobby();
    openBoard(TECH);
    advance(10s); // The longest wait of any step.

    EXPECT_EQ(modelState(), TutorialModel::STATE_INACTIVE);
    // The list still equals the one taken before the logout, so no step was reported by a script
    // living on.
    EXPECT_EQ(reportedSteps(), steps);
    EXPECT_THAT(layer().getWidgets(), IsEmpty());
    EXPECT_FALSE(find<TutorialBG>(stage()) || find<TutorialSoundButton>(stage()) || layer().mouseSafezone());
    EXPECT_FALSE(find<LevelUpPopupSection>(stage()));
    EXPECT_FALSE(GameBoardModel::instance().activeTradigObjects().front()->isMocked());
    EXPECT_TRUE(shows(stage(), "$777"));
}

// The script's key becomes part of the test name, for which googletest wants letters, digits and
// underscores, and each pair of key and state must be unique.
INSTANTIATE_TEST_SUITE_P(AtStep, TutorialLogout, testing::ValuesIn(everyStep()),
                         [](const auto& info) { return fmt::format("{}_{}", info.param.script, info.param.state); });

} // namespace
} // namespace vq
